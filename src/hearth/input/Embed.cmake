# Writes the bytes of INPUT into OUTPUT as a C++ array NAME of namespace hearth, with its size NAME's stem + _SIZE.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n"
       bytes "${bytes}")
file(WRITE ${OUTPUT}.new "// Made by the build from ${INPUT_NAME}.\n#include <cstddef>\n\nnamespace hearth {\n"
     "extern const unsigned char ${NAME}_BYTES[];\nextern const std::size_t ${NAME}_SIZE;\n"
     "const unsigned char ${NAME}_BYTES[] = {\n${bytes}0x00};\nconst std::size_t ${NAME}_SIZE = ${size};\n"
     "}  // namespace hearth\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
