# Installation and the Debian package.
#
# One program folder, PREFIX/lib/remont, holds the viewer, the tool and the
# program files beside them (the demo manual's interface.dat, the splash
# picture, the skins): the viewer finds the archive beside its own executable.
# PREFIX/bin/remont and PREFIX/bin/remont-tool are relative links into it, so
# the tree can be moved or packed (DESTDIR) as it is. The desktop entry and the
# icon go to the XDG places under PREFIX/share; the entry's Exec names the
# prefix given at install time (cmake --install --prefix).
set(REMONT_PROGRAM_DIR lib/remont)

install(TARGETS remont remont-tool RUNTIME DESTINATION ${REMONT_PROGRAM_DIR})
install(FILES ${CMAKE_BINARY_DIR}/bin/interface.dat ${CMAKE_BINARY_DIR}/bin/splash.bmp
        DESTINATION ${REMONT_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/skins DESTINATION ${REMONT_PROGRAM_DIR})
# The demo's movie, sound clips and diagram data are program files too: a
# manual's flash, media and diagram elements read them beside the viewer.
foreach(folder flash media diagrams)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/${folder} DESTINATION ${REMONT_PROGRAM_DIR} OPTIONAL)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/remont.svg DESTINATION share/icons/hicolor/scalable/apps)
install(CODE "set(REMONT_DESKTOP_IN \"${PROJECT_SOURCE_DIR}/packaging/remont.desktop.in\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/packaging/InstallLinks.cmake)

# make package: a .deb whose dependencies dpkg-shlibdeps reads from the
# libraries the two programs link (the Qt run-time packages, no -dev ones),
# plus the font the demo manual's descriptions name.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME remont)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Remont developers <remont@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Viewer for electronic car-repair manuals")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads a manual shipped as one content archive beside the program and builds its windows from the manual's descriptions. Installed with a demo manual.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, fonts-liberation2, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
# The install script writes below $DESTDIR$CMAKE_INSTALL_PREFIX, so that the
# desktop entry names /usr/bin/remont and not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
