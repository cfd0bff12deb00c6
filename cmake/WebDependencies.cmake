# Debian's header-only libraries for the Emscripten build. Each is reached
# through a folder of its own here (a link to its Debian folder), so the
# compiler never sees the desktop's /usr/include.
set(ORVIK_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${ORVIK_WEB_INCLUDE})
foreach(library nlohmann tweeny)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/bootstrap")
  endif()
  file(CREATE_LINK /usr/include/${library} ${ORVIK_WEB_INCLUDE}/${library} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${ORVIK_WEB_INCLUDE})
set(TWEENY_INCLUDE_DIR ${ORVIK_WEB_INCLUDE})
# The page is single-threaded: nothing to link for threads.
add_library(Threads::Threads INTERFACE IMPORTED)

# C++ exceptions as WebAssembly's own (the game throws and catches them in
# ordinary play), everywhere alike. Routines hand over from one coroutine to
# the next (symmetric transfer), which WebAssembly does with tail calls.
add_compile_options(-fwasm-exceptions -mtail-call)
add_link_options(-fwasm-exceptions -mtail-call)
# Those hand-overs are the only tail calls. From -O2 up, this compiler (clang
# 14) also makes a tail call of any call that ends a function, and where that
# call passes a struct by value (a Vec3, a Quat) it copies the struct into the
# caller's stack frame, frees the frame and only then jumps, so the callee's
# own frame overwrites the copy: ray casts read a wrong origin. Without
# optional tail calls the required ones (the hand-overs) are still made.
# docs/decisions.md has the details.
add_compile_options(-fno-optimize-sibling-calls)
# This toolchain's C++ library has coroutines only under std::experimental
# (engine/Coroutine.h picks it); its compiler warns that the next one will not.
add_compile_options(-Wno-deprecated-experimental-coroutine)
