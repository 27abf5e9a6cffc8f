# Warnings for every target of ours. GCC and Clang take the same flags; imported targets
# (Qt, GoogleTest, benchmark) come in as system headers and stay quiet.
option(VOLIFORM_WERROR "Treat compiler warnings as errors" OFF)

set(VOLIFORM_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast)

function(voliform_warnings target)
  target_compile_options(${target} PRIVATE ${VOLIFORM_WARNINGS})
  set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${VOLIFORM_WERROR})
endfunction()
