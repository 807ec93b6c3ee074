# What `cmake --install` puts under the prefix for the program (component
# "tervika"): the two commands and the sample generator, the README, the
# Russian help page the About box opens and the sample logger files. The menu entry, icons, metadata and manual pages are
# installed from data/.
include(GNUInstallDirs)

set(TERVIKA_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tervika)

install(TARGETS tervika tervika-export tervika-genlog
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tervika)
install(FILES README.md data/help/tervika-help.html DESTINATION ${TERVIKA_DOCDIR} COMPONENT tervika)
install(DIRECTORY examples/ DESTINATION ${TERVIKA_DOCDIR}/examples COMPONENT tervika
  FILES_MATCHING PATTERN "*.txt")
