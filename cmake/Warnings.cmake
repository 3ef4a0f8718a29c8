# SPDX-License-Identifier: MIT
# The compiler's warnings for the project's own targets, not for the libraries built beside them.
# SIERPINSKI_WERROR makes them errors: CI and ./dev.sh check and test turn it on, a plain build does not.
option(SIERPINSKI_WERROR "Make the compiler's warnings errors" OFF)

function(sierpinski_warnings)
    foreach(target ${ARGN})
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${SIERPINSKI_WERROR}>:-Werror>)
    endforeach()
endfunction()
