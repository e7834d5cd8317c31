# The Debian package: `cpack -G DEB` in the build folder makes
# zentarile_<version>_amd64.deb. The libraries the programs link come from
# dpkg-shlibdeps; the Qt plugins they load at run time (the card file's SQL
# drivers, the X11 platform) no linker sees, so they are named here.

# Debian wants the licence and a changelog in the package's doc folder.
set(_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/zentarile)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog > changelog.gz
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
install(FILES debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${_docdir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentarile)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zentarile developers")
set(CPACK_PACKAGE_CONTACT "Zentarile developers <dev@zentarile.org>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zentarile developers <dev@zentarile.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zentarile.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to what dpkg-shlibdeps computes; qt6-translations-l10n holds Qt's own
# Russian, which the windows load so that Qt's dialogs speak it too; tzdata is
# the time-zone database places of birth are looked up in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, libqt6sql6-psql, qt6-qpa-plugins, qt6-translations-l10n, tzdata")
# Native windows on a Wayland desktop; without it Qt falls back to XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "sign charts from a birth date and time
Zentarile draws up a sign chart from a birth date and an optional birth
time: the animal signs of the birth day, year, month and two-hour band, the
zodiac sign, and six roles, each naming the relation between two of those
signs.
.
It keeps a card file of saved charts in a SQLite file or on a PostgreSQL
server, prints an A4 chart sheet or saves it as PDF or PNG, and offers the
same chart engine to scripts as zentarile-cli.")

include(CPack)
