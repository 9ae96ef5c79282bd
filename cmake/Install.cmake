# cmake --install build --prefix P lays out a program a desktop finds:
#   P/lib/loamix/                 the program folder, as build/Loamix/ holds it
#   P/bin/loamix                  the launcher (a link to the program)
#   P/share/applications/         the desktop entry
#   P/share/icons/hicolor/        the program's icon at each size
#   P/share/metainfo/             the AppStream metainfo
#   P/share/doc/loamix/           the copyright file and the release notes
#   P/share/man/man1/loamix.1.gz  the launcher's manual page
# The program finds its files beside its executable, wherever the folder is.
set(LOAMIX_PROGRAM_DEST lib/loamix)

get_property(program_targets GLOBAL PROPERTY LOAMIX_PROGRAM_TARGETS)
install(TARGETS ${program_targets}
  RUNTIME DESTINATION ${LOAMIX_PROGRAM_DEST}
  LIBRARY DESTINATION ${LOAMIX_PROGRAM_DEST})
install(TARGETS soilnet LIBRARY DESTINATION ${LOAMIX_PROGRAM_DEST}/DLL)
# The data folders are build outputs: databases, question files, notes, help pages, pictures.
install(DIRECTORY ${LOAMIX_INSTALL_DIR}/Database ${LOAMIX_INSTALL_DIR}/Resources ${LOAMIX_INSTALL_DIR}/Help
  ${LOAMIX_INSTALL_DIR}/pictures
  DESTINATION ${LOAMIX_PROGRAM_DEST})
install(FILES ${LOAMIX_INSTALL_DIR}/QuizTemplate.lxq ${LOAMIX_INSTALL_DIR}/Users.lxu DESTINATION ${LOAMIX_PROGRAM_DEST})

# The launcher: a relative link, so that the tree can be moved whole (DESTDIR, packaging).
file(MAKE_DIRECTORY ${LOAMIX_DESKTOP_DIR})
file(CREATE_LINK ../${LOAMIX_PROGRAM_DEST}/Loamix ${LOAMIX_DESKTOP_DIR}/loamix SYMBOLIC)
install(FILES ${LOAMIX_DESKTOP_DIR}/loamix DESTINATION bin)

# The desktop entry names the launcher by its full path, which only the install knows.
install(CODE "set(LOAMIX_DESKTOP_TEMPLATE \"${CMAKE_SOURCE_DIR}/data/desktop/${LOAMIX_APP_ID}.desktop.in\")
set(LOAMIX_APP_ID ${LOAMIX_APP_ID})")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/DesktopEntry.cmake)
install(DIRECTORY ${LOAMIX_DESKTOP_DIR}/icons/ DESTINATION share/icons)
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/${LOAMIX_APP_ID}.metainfo.xml ${LOAMIX_DESKTOP_DIR}/${LOAMIX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${LOAMIX_DESKTOP_DIR}/${LOAMIX_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The copyright file and the release notes, where Debian looks for them, and the manual page of
# the launcher (the package holds what this install does). Compressed without a name or a
# time, as Debian wants them.
set(doc_dir ${CMAKE_BINARY_DIR}/doc)
foreach(doc IN ITEMS changelog loamix.1)
  configure_file(${CMAKE_SOURCE_DIR}/data/package/${doc}.in ${doc_dir}/${doc} @ONLY)
  execute_process(COMMAND gzip -9nc ${doc_dir}/${doc} OUTPUT_FILE ${doc_dir}/${doc}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/data/package/copyright ${doc_dir}/changelog.gz DESTINATION share/doc/loamix)
install(FILES ${doc_dir}/loamix.1.gz DESTINATION share/man/man1)
