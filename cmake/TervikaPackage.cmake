# `cpack -G DEB` in the build directory: tervika_VERSION_ARCH.deb with the
# program alone (install component "tervika"), installed under /usr.
set(TERVIKA_PACKAGE_MAINTAINER "Tervika maintainers <maintainers@tervika.invalid>"
  CACHE STRING "Maintainer line of the .deb")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tervika)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TERVIKA_PACKAGE_MAINTAINER}")
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};tervika;/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TERVIKA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read at run time, so no library dependency names them: the Tahoma-metric
# font of the dialogs, the Times New Roman and Arial metrics, and Qt's Russian
# translations of the standard dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-liberation2 | fonts-liberation, qt6-translations-l10n")
# Opening the workbook and its folder goes through the desktop's handlers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-calc")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "charts and Excel workbooks from temperature logger records
Tervika loads the text files that logger reader programs save, one per
temperature or humidity logger, shows every device in a table where curve
names, colours, markers, linear corrections and smoothing are set, and exports
one Excel workbook with a data sheet and a combined chart of all devices,
optionally with a PDF copy of the chart. The window is in Russian.
.
The command tervika-export makes the same workbook without a window, and
tervika-genlog writes sample logger files.")

include(CPack)
