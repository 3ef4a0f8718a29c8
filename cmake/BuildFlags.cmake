# SPDX-License-Identifier: MIT
# What the compiler and linker add for a reproducible and hardened build. The checkout's and the build
# folder's paths are mapped out of what is compiled, so that builds in two folders agree. On Linux the
# program is built with the flags Debian builds its packages with, hardening all on (fortified
# functions, a strong stack protector, read-only relocations bound at start), as dpkg-buildflags gives
# them; the build type keeps choosing the optimisation and the debug information. Sanitizer and fuzzer
# builds keep their own flags. Windows executables carry no link time.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
if(WIN32)
    add_link_options(-Wl,--no-insert-timestamp)
    return()
endif()
if(SIERPINSKI_SANITIZE OR SIERPINSKI_FUZZ)
    return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(STATUS "No dpkg-buildflags (package dpkg-dev): built without Debian's hardening flags")
    return()
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O[0-9s]?)$")
    set(debian_${kind} ${flags})
endforeach()
add_compile_options(${debian_CPPFLAGS} ${debian_CXXFLAGS})
add_link_options(${debian_LDFLAGS})
