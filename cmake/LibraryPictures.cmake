# LibraryPictures.cmake - embeds the pictures of a resource library (QVK7TRC1).
#
# qvrnx_add_library_pictures(<target> <picture files...>)
#   Adds to the library <target> a generated C++ file that holds the bytes of every picture and
#   exports
#     extern "C" const char* qvrnx_picture_data(const char* key, unsigned long* size);
#   which gives the bytes and size of the picture named `key`, or null. A file's key is its name
#   without extension with the first "-" turned into "/": "bitmap-143.svg" is "bitmap/143".
#
# Script mode (cmake -DQVRNX_PICTURES_OUTPUT=<file.cpp> -DQVRNX_PICTURES_SOURCES=<a;b> -P
# LibraryPictures.cmake) writes that file.

function(_qvrnx_write_pictures_embedding output)
    set(arrays "")
    set(table "")
    set(index 0)
    foreach(source IN LISTS ARGN)
        get_filename_component(stem "${source}" NAME_WE)
        string(REGEX REPLACE "^([^-]+)-" "\\1/" key "${stem}")
        file(READ "${source}" hex HEX)
        string(LENGTH "${hex}" hex_length)
        math(EXPR size "${hex_length} / 2")
        string(REGEX REPLACE "(................................)" "\\1\n    " bytes "${hex}")
        string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
        string(APPEND arrays "const unsigned char kPicture${index}[] = {\n    ${bytes}0x00};\n")
        string(APPEND table "    {\"${key}\", kPicture${index}, ${size}UL},\n")
        math(EXPR index "${index} + 1")
    endforeach()
    file(WRITE "${output}" "// Generated from the picture sources of the library; do not edit.
#include <cstring>

#define QVRNX_PICTURES_EXPORT extern \"C\" __attribute__((visibility(\"default\")))

namespace {
${arrays}
struct Picture {
    const char* key;
    const unsigned char* bytes;
    unsigned long size;
};

const Picture kPictures[] = {
${table}};
}  // namespace

QVRNX_PICTURES_EXPORT const char* qvrnx_picture_data(const char* key, unsigned long* size) {
    for (const Picture& picture : kPictures) {
        if (std::strcmp(picture.key, key) == 0) {
            *size = picture.size;
            return reinterpret_cast<const char*>(picture.bytes);
        }
    }
    *size = 0;
    return nullptr;
}
")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    if(NOT DEFINED QVRNX_PICTURES_OUTPUT OR NOT DEFINED QVRNX_PICTURES_SOURCES)
        message(FATAL_ERROR "QVRNX_PICTURES_OUTPUT and QVRNX_PICTURES_SOURCES are required")
    endif()
    _qvrnx_write_pictures_embedding("${QVRNX_PICTURES_OUTPUT}" ${QVRNX_PICTURES_SOURCES})
    return()
endif()

set(_QVRNX_LIBRARY_PICTURES_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

function(qvrnx_add_library_pictures target)
    set(sources "")
    foreach(source IN LISTS ARGN)
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        list(APPEND sources "${source}")
    endforeach()
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/${target}_pictures.cpp")
    string(REPLACE ";" "$<SEMICOLON>" sources_argument "${sources}")
    add_custom_command(
        OUTPUT "${generated}"
        COMMAND "${CMAKE_COMMAND}" "-DQVRNX_PICTURES_OUTPUT=${generated}"
                "-DQVRNX_PICTURES_SOURCES=${sources_argument}" -P "${_QVRNX_LIBRARY_PICTURES_SCRIPT}"
        DEPENDS ${sources} "${_QVRNX_LIBRARY_PICTURES_SCRIPT}"
        COMMENT "Embedding the pictures of ${target}"
        VERBATIM)
    target_sources(${target} PRIVATE "${generated}")
endfunction()
