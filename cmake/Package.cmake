# SPDX-License-Identifier: MIT
# The Debian package: what the install rules install, under /usr, its binary stripped. Its
# description is the AppStream entry's, and its files' times are the build's date
# (SourceDateEpoch.cmake), which CPack reads from SOURCE_DATE_EPOCH when it runs.
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_CONTACT "${SIERPINSKI_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Draws the Sierpinski triangle to any depth")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time rather than linked, so the computed dependencies cannot name them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n, fonts-dejavu-core")

# The long description: the AppStream entry's first paragraph, in lines of at most 72 characters.
file(READ ${PROJECT_SOURCE_DIR}/data/sierpinski.metainfo.xml.in metainfo)
if(NOT metainfo MATCHES "<description>[ \n]*<p>([^<]+)</p>")
    message(FATAL_ERROR "The AppStream entry has no untranslated paragraph to describe the package with")
endif()
string(REGEX REPLACE "[ \n]+" ";" words "${CMAKE_MATCH_1}")
set(description "")
set(line "")
foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" length)
    if(line AND length GREATER 72)
        string(APPEND description "${line}\n")
        set(line "${word}")
    elseif(line)
        string(APPEND line " ${word}")
    else()
        set(line "${word}")
    endif()
endforeach()
set(CPACK_PACKAGE_DESCRIPTION "${description}${line}")

set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackSourceDate.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} @ONLY CONTENT [[
# The package's files carry the build's date, unless the caller of CPack sets SOURCE_DATE_EPOCH.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "@SIERPINSKI_SOURCE_DATE_EPOCH@" STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} "@SIERPINSKI_SOURCE_DATE_EPOCH@")
endif()
]])
include(CPack)
