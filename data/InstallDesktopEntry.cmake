# SPDX-License-Identifier: MIT
# Writes the desktop entry with Exec naming the executable where this installation puts it.
if(IS_ABSOLUTE "${SIERPINSKI_BINDIR}")
    set(CMAKE_INSTALL_FULL_BINDIR "${SIERPINSKI_BINDIR}")
else()
    set(CMAKE_INSTALL_FULL_BINDIR "${CMAKE_INSTALL_PREFIX}/${SIERPINSKI_BINDIR}")
endif()
if(IS_ABSOLUTE "${SIERPINSKI_DATADIR}")
    set(entry "${SIERPINSKI_DATADIR}/applications/sierpinski.desktop")
else()
    set(entry "${CMAKE_INSTALL_PREFIX}/${SIERPINSKI_DATADIR}/applications/sierpinski.desktop")
endif()
message(STATUS "Installing: $ENV{DESTDIR}${entry}")
# Its mode is a data file's, not the template's, which a checkout or an archive unpacked by root may
# have left writable by the group.
configure_file("${SIERPINSKI_ENTRY_TEMPLATE}" "$ENV{DESTDIR}${entry}" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
