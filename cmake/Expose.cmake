# SPDX-License-Identifier: MIT
# sierpinski_expose(TARGET FOLDER): TARGET gives those that use it the headers of FOLDER and nothing
# else, so that a layer's file including a header of a layer it does not use is refused by the
# compiler. The headers are linked into build/include/TARGET/FOLDER/ (copied where links cannot be
# made), and build/include/TARGET is the target's one public include folder.
function(sierpinski_expose target folder)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header ${headers})
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC COPY_ON_ERROR)
    endforeach()
    target_include_directories(${target} PUBLIC ${root})
endfunction()
