# Warnings are errors in the developers' presets and CI; a plain build leaves them warnings, so a
# packager's newer compiler never stops on a warning we have not seen yet.
option(ZEMLO_WARNINGS_AS_ERRORS "Turn compiler warnings into errors" OFF)

# zemlo_warnings(target): the warning set every target of our own code is built with.
function(zemlo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(ZEMLO_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
