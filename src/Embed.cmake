# SPDX-License-Identifier: MIT
# Writes the text of INPUT into OUTPUT as the body of a function NAME returning a std::string_view.
file(READ "${INPUT}" text)
string(LENGTH "${text}" length)
set(chunks "")
set(offset 0)
# Raw string literals are split so that no single literal grows past what compilers accept.
while(offset LESS length)
    string(SUBSTRING "${text}" ${offset} 2000 chunk)
    string(APPEND chunks "    R\"form(${chunk})form\"\n")
    math(EXPR offset "${offset} + 2000")
endwhile()
file(WRITE "${OUTPUT}.tmp" "#include <string_view>\n\nstd::string_view ${NAME}()\n{\n    return\n${chunks}    ;\n}\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
