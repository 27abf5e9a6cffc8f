# What an installation puts on the machine: the program, its desktop entry, its icon in
# the hicolor sizes and the translation of Qt's own dialogs; nothing else. `cpack -G DEB`
# makes the Debian package from the same rules.
include(GNUInstallDirs)

install(TARGETS voliform RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/voliform.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/packaging/icons/hicolor
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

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
set(CPACK_PACKAGE_CONTACT "Voliform <voliform@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Airfoil profiles and fuselage formers for model aircraft, from scans and files")
set(CPACK_PACKAGE_DESCRIPTION
    "Voliform captures and prepares the outlines that model-aircraft builders cut from foam\n"
    "with a hot wire or draw for building: wing airfoil profiles and fuselage formers.\n"
    "It traces scanned pictures, reads and writes airfoil DAT, DXF, HPGL, WNG and VRML\n"
    "files, and stretches, projects, rotates, mirrors and offsets outlines.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfoil")
include(CPack)
