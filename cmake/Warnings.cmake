# Warnings every target of ours compiles with. ZENTARILE_WERROR turns them
# into errors: ./test.sh builds with it, so a warning fails the run instead of
# scrolling past.
option(ZENTARILE_WERROR "Treat compiler warnings as errors" OFF)

function(zentarile_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  if(ZENTARILE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
