# `cmake --install` of the office library (install component "office", apart from the
# program's): the headers under include/tervika/office, the static libraries, and the CMake
# package TervikaOffice with the imported target Tervika::office.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(OFFICE_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/tervika)
set(OFFICE_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/TervikaOffice)

install(TARGETS office office_bridge EXPORT TervikaOfficeTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT office
  INCLUDES DESTINATION ${OFFICE_INSTALL_INCLUDEDIR})
# Every header of the library but the bridge's own UNO ones, which need the generated headers.
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/ DESTINATION ${OFFICE_INSTALL_INCLUDEDIR}/office
  COMPONENT office
  FILES_MATCHING PATTERN "*.h"
  PATTERN "uno_*.h" EXCLUDE
  PATTERN "object_calls.h" EXCLUDE
  PATTERN "office_link.h" EXCLUDE
  PATTERN "call_watch.h" EXCLUDE
  PATTERN "process_exit.h" EXCLUDE)
install(EXPORT TervikaOfficeTargets NAMESPACE Tervika::
  DESTINATION ${OFFICE_INSTALL_CMAKEDIR} COMPONENT office)

configure_package_config_file(${CMAKE_CURRENT_SOURCE_DIR}/TervikaOfficeConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/TervikaOfficeConfig.cmake
  INSTALL_DESTINATION ${OFFICE_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/TervikaOfficeConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/TervikaOfficeConfig.cmake
  ${CMAKE_CURRENT_BINARY_DIR}/TervikaOfficeConfigVersion.cmake
  DESTINATION ${OFFICE_INSTALL_CMAKEDIR} COMPONENT office)
