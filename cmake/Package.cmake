# The Debian package: `cpack -G DEB` in the build folder makes
# tessivo2_<version>_amd64.deb from exactly what `cmake --install` installs,
# under /usr, but for the program, which is in /usr/games as Debian keeps its
# games (cmake/PackageLayout.cmake moves it). Its library dependencies are
# read from the program itself by dpkg-shlibdeps (dpkg-dev; CPack finds the
# program to read with `file`). It is meant to be made from a build with
# Debian's hardening flags (cmake/DebianFlags.cmake; build/ has them).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessivo2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tessivo developers")
set(CPACK_PACKAGE_CONTACT "The Tessivo developers <developers@tessivo.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture sliding puzzle")
# Paragraphs are separated by an empty line; CPack writes them as Debian's
# " ." lines.
set(CPACK_PACKAGE_DESCRIPTION
"Tessivo cuts a BMP or JPEG picture into a grid of tiles, from 2 x 2 up
to 15 x 15, shuffles them into an order that can always be solved, and
lets you slide them back with the keyboard or the mouse while a clock and
a move counter watch you.

It steps through the pictures of a folder, zooms from 25 to 400 % or fits
today's large photos to the screen, takes moves back and makes them again,
gives hints that solve boards of up to 16 tiles in the fewest moves, and
keeps the best times and fewest moves of every picture and grid size.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY tessivo2)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The program is stripped in the package, as Debian's own packaging tools
# strip it (cmake/PackageLayout.cmake); the build keeps its symbols.
set(CPACK_TESSIVO_STRIP ${CMAKE_STRIP})
# Only what the install rules name, not the source tree.
set(CPACK_SOURCE_GENERATOR "")

set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageLayout.cmake)
if(NOT TESSIVO_DEBIAN_FLAGS_USED)
  message(STATUS "This build is without Debian's hardening flags: lintian will say so of its Debian package")
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tessivo.example.org/)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads at run time without linking it, so dpkg-shlibdeps
# cannot see it: Qt's X11 platform plugin, the SVG icon engine that draws the
# window icon from the SVG compiled into the program (qt6-svg-plugins on Debian
# 13, libqt6svg6 before), and the font the board's
# numbers and the dialogs are set in. dpkg-shlibdeps adds the linked libraries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-svg-plugins | libqt6svg6 (<< 6.5), fonts-dejavu-core")
# On a Wayland desktop Qt uses its Wayland plugin when it is there, and X11
# through XWayland otherwise. Qt's own translations give the file dialog and
# the questions' buttons the player's language; without them they are in
# English in a translated game.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
