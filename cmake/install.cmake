# What an installation puts on the machine: the program (the command line, and the window's
# program that it runs), its desktop entry, its icon in the hicolor sizes, the translation of
# Qt's own dialogs, its manual page and the copyright and changelog that Debian wants beside
# it; nothing else. `cpack -G DEB` makes the Debian package from the same rules.
include(GNUInstallDirs)

install(TARGETS voliform RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window's program, which `voliform` runs: no command of its own on the PATH.
install(TARGETS voliform_window RUNTIME DESTINATION ${VOLIFORM_WINDOW_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/voliform.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual page and the Debian changelog go in compressed, without the name and time
# that gzip would otherwise put in (lintian refuses both uncompressed and timestamped ones).
# Done at configure time; an edit of either file configures again.
set(VOLIFORM_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${VOLIFORM_PACKAGING_OUT})
foreach(pair "docs/voliform.1|voliform.1.gz" "packaging/changelog|changelog.Debian.gz")
  string(REPLACE "|" ";" pair ${pair})
  list(GET pair 0 source)
  list(GET pair 1 compressed)
  execute_process(COMMAND gzip -9 -n -c INPUT_FILE ${CMAKE_SOURCE_DIR}/${source}
                  OUTPUT_FILE ${VOLIFORM_PACKAGING_OUT}/${compressed} COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${source})
endforeach()
install(FILES ${VOLIFORM_PACKAGING_OUT}/voliform.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${VOLIFORM_PACKAGING_OUT}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/voliform)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian/voliform
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

# The file, colour and folder choosers and the box buttons in French: Qt's own texts.
get_target_property(VOLIFORM_QMAKE Qt6::qmake IMPORTED_LOCATION)
execute_process(COMMAND ${VOLIFORM_QMAKE} -query QT_INSTALL_TRANSLATIONS
                OUTPUT_VARIABLE VOLIFORM_QT_TRANSLATIONS OUTPUT_STRIP_TRAILING_WHITESPACE
                ERROR_QUIET)
find_file(VOLIFORM_QTBASE_FR qtbase_fr.qm
          PATHS ${VOLIFORM_QT_TRANSLATIONS} /usr/share/qt6/translations NO_DEFAULT_PATH)
if(VOLIFORM_QTBASE_FR)
  install(FILES ${VOLIFORM_QTBASE_FR} DESTINATION ${CMAKE_INSTALL_DATADIR}/voliform/translations)
endif()

set(CPACK_PACKAGE_NAME voliform)
set(CPACK_PACKAGE_VENDOR "Voliform")
set(CPACK_PACKAGE_CONTACT "Voliform developers <voliform@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Airfoil profiles and fuselage formers for model aircraft, from scans and files")
# One string (a list would reach the control file with semicolons), lines under 80.
set(CPACK_PACKAGE_DESCRIPTION
    "Voliform captures and prepares the outlines that model-aircraft builders cut
from foam with a hot wire or draw for building: wing airfoil profiles and
fuselage formers. It traces scanned pictures, reads and writes airfoil DAT,
DXF, HPGL, WNG and VRML files, and stretches, projects, rotates, mirrors and
offsets outlines.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Debian revision is the one of the changelog's latest entry ("voliform (2.22-1) ...");
# make package checks that the entry is this version's.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog VOLIFORM_CHANGELOG_TOP LIMIT_COUNT 1)
string(REGEX MATCH "\\(([^)]*)-([^)-]+)\\)" VOLIFORM_CHANGELOG_VERSION "${VOLIFORM_CHANGELOG_TOP}")
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(WARNING "packaging/changelog: its latest entry is ${CMAKE_MATCH_1}, not ${PROJECT_VERSION}")
endif()
# A stripped program, its debug symbols in voliform-dbgsym (.ddeb): CPack's debug-info step
# splits them off and strips the program itself (CPACK_STRIP_FILES would strip it first and
# leave no symbols to split off).
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfoil")
include(CPack)
