# Installing Kuprova as a desktop program: the editor and the command-line tool, the manual, the
# desktop entry, the icon and the file types of layouts and macros; and a Debian package of the
# same files (cpack -G DEB).
include(GNUInstallDirs)

if(TARGET kuprova)
  install(TARGETS kuprova RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS kuprova-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/manual/index.html ${PROJECT_SOURCE_DIR}/data/manual/index_en.html
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kuprova/manual)
install(FILES ${PROJECT_SOURCE_DIR}/data/kuprova.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/kuprova.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/kuprova-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME kuprova.xml)

set(CPACK_PACKAGE_NAME kuprova)
set(CPACK_PACKAGE_VENDOR "Kuprova")
set(CPACK_PACKAGE_CONTACT "Kuprova developers <kuprova@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the artwork of printed circuit boards")
set(CPACK_PACKAGE_DESCRIPTION
    "Kuprova draws the artwork of one- and two-sided printed circuit boards: tracks with 45 degree
corners, pads, rings, filled areas and texts on four layers. It writes Gerber RS-274X and
Excellon drill files; kuprova-cli does the same from scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# The libraries come from what the programs link (dpkg-shlibdeps); what they load at run time
# is named here: Qt's platform plugins, the font the texts are measured with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# Qt's own buttons and dialogs in Russian; without it they speak English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
