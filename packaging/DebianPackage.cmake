# The Debian package, made by CPack from the install rules (scripts/package builds and checks
# it). Its version is the project's, with the Debian revision of packaging/changelog.in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velorine)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGE_VENDOR "The Velorine developers")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELORINE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELORINE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# A control file holds one description: the English one. The French texts are in the
# launcher and the AppStream file.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design and print video-cassette covers")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/description.txt)
# Depends: from the libraries the programs link, as dpkg-shlibdeps finds them, and what they
# open by name: the cover's faces (its "Times New Roman" is drawn as Liberation Serif, whose
# metrics decide where its lines break) and Qt's own French words for its file and print
# dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
# A poster may be chosen from a WebP or TIFF picture, which Qt reads through these plug-ins;
# a Wayland session runs the desktop program through Qt's Wayland platform.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins, qt6-wayland")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/StripPrograms.cmake)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Installed with DESTDIR, so the install rules leave the caches to the package's triggers.
set(CPACK_SET_DESTDIR ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
include(CPack)
