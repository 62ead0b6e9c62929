# zemlo_warnings(target): the warning set every target of our own code is built with.
function(zemlo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
