# The Debian package of the installed game: `make package` (a build of its own
# for /usr, scripts/bootstrap package) or `cpack` in any configured build
# folder. It holds exactly what `cmake --install` installs, under the build's
# prefix, which the game's compiled-in data folder agrees with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvik)
set(CPACK_PACKAGE_VENDOR "The Orvik developers")
# The Maintainer field; a distributor gives its own (-DCPACK_PACKAGE_CONTACT=...).
if(NOT CPACK_PACKAGE_CONTACT)
  set(CPACK_PACKAGE_CONTACT "The Orvik developers <developers@orvik.org>")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hexagonal puzzle game of channels, a longship and a castle")
set(CPACK_PACKAGE_DESCRIPTION "Turn the hexagonal tiles of the board so that their water channels
join into a route from the longship's harbour to the castle, then watch it
sail: enemy towers on the way cost it power, shipyards give power back, and
few turns earn three stars. Includes orvik-levels, the level designers' tool.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages come from the executables themselves
# (dpkg-shlibdeps); the font is read at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The version is the game's own, as the build wrote it from git describe:
# read when the package is made, not when CMake configured (cmake/PackageVersion.cmake).
set(CPACK_ORVIK_VERSION_SOURCE "${CMAKE_BINARY_DIR}/engine/generated/BuildVersion.cpp")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/PackageVersion.cmake")
include(CPack)
