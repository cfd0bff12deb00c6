# Read by cpack before it makes the package: the package's version is the one
# `orvik --version` prints, from the source file the build generated
# (cmake/BuildVersion.cmake), in the form Debian's versions take: starting
# with a digit (a tag's leading "v" goes) and no "-" (Debian keeps that for
# the packaging revision), so "v1.2-3-gabc" becomes "1.2+3+gabc".
if(NOT EXISTS "${CPACK_ORVIK_VERSION_SOURCE}")
  message(FATAL_ERROR "no version file ${CPACK_ORVIK_VERSION_SOURCE}: build the project before packaging it")
endif()
file(STRINGS "${CPACK_ORVIK_VERSION_SOURCE}" line REGEX "return \"")
string(REGEX REPLACE ".*return \"([^\"]*)\".*" "\\1" version "${line}")
string(REGEX REPLACE "^v" "" version "${version}")
string(REPLACE "-" "+" version "${version}")
if(NOT version MATCHES "^[0-9][A-Za-z0-9.+~]*$")
  message(FATAL_ERROR "the game's version \"${version}\" cannot be a Debian package's version")
endif()
set(CPACK_PACKAGE_VERSION "${version}")
set(CPACK_DEBIAN_PACKAGE_VERSION "${version}")
