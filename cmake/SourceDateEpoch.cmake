# SPDX-License-Identifier: MIT
# Two builds of one commit are bit-identical: every date written into the program's resources, its
# documents and its package is the commit's time, or SOURCE_DATE_EPOCH where the caller sets it when
# configuring. Sets SIERPINSKI_SOURCE_DATE_EPOCH (empty where neither is known) and SIERPINSKI_DATE,
# that day as YYYY-MM-DD, and exports SOURCE_DATE_EPOCH to what CMake itself writes.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(SIERPINSKI_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
    set(SIERPINSKI_SOURCE_DATE_EPOCH "")
    find_package(Git QUIET)
    if(Git_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE SIERPINSKI_SOURCE_DATE_EPOCH
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT SIERPINSKI_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
        set(SIERPINSKI_SOURCE_DATE_EPOCH "")
        message(STATUS "No commit and no SOURCE_DATE_EPOCH: the build carries today's date")
    endif()
endif()
if(SIERPINSKI_SOURCE_DATE_EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} "${SIERPINSKI_SOURCE_DATE_EPOCH}")
endif()
string(TIMESTAMP SIERPINSKI_DATE "%Y-%m-%d" UTC)
