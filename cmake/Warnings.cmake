# Warning and sanitizer flags shared by every target of the project.
function(orvik_apply_warnings target)
  # Designated initialisers that leave members at their defaults are idiomatic
  # C++20 (options structs); -Wextra would flag every one of them.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  if(ORVIK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(ORVIK_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports false positives in inlined standard-library code once the
    # sanitizers are on; these three are switched off for that build only.
    target_compile_options(${target} PRIVATE
      -Wno-stringop-overflow -Wno-restrict -Wno-maybe-uninitialized)
  endif()
endfunction()

if(ORVIK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ORVIK_FUZZ needs clang (CXX=clang++)")
  endif()
  # clang 14's function sanitizer cannot lay out coroutine frames ("Cannot
  # represent a difference across sections"); the rest of UBSan stays on.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize=function)
elseif(ORVIK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
