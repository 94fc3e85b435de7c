# MessageLibrary.cmake - builds the message libraries (QVK7TRC1/2/3) from catalogue sources.
#
# qvrnx_add_message_library(<name> <catalogue sources...>)
#   Builds the shared library <name>.so (<name>.dll on Windows) into ${CMAKE_BINARY_DIR}/bin. It
#   holds no code but the UTF-8 text of the shared catalogue
#   (core/messages/catalogue/shared_messages.txt, then on Windows shared_messages_win32.txt with
#   the texts that name Windows paths) followed by the given sources, and exports
#     extern "C" const char* qvrnx_catalogue_text(void);
#     extern "C" unsigned long qvrnx_catalogue_size(void);
#   The embedding C++ file is generated at build time by this same file run as a CMake script,
#   and generated again whenever one of the sources changes.
#
# Script mode (cmake -DQVRNX_CATALOGUE_OUTPUT=<file.cpp> -DQVRNX_CATALOGUE_SOURCES=<a;b> -P
# MessageLibrary.cmake) writes that embedding file.

# Joins the sources into one hex string; every source ends with a line end in the result so
# that the last line of one source never runs into the first line of the next.
function(_qvrnx_catalogue_hex out_var)
    set(joined "")
    foreach(source IN LISTS ARGN)
        file(READ "${source}" hex HEX)
        string(TOLOWER "${hex}" hex)
        if(NOT hex STREQUAL "" AND NOT hex MATCHES "0a$")
            string(APPEND hex "0a")
        endif()
        string(APPEND joined "${hex}")
    endforeach()
    set(${out_var} "${joined}" PARENT_SCOPE)
endfunction()

# Writes the C++ file that embeds the joined sources as a byte array with a closing zero.
function(_qvrnx_write_catalogue_embedding output)
    _qvrnx_catalogue_hex(hex ${ARGN})
    string(LENGTH "${hex}" hex_length)
    math(EXPR size "${hex_length} / 2")
    # Sixteen bytes (32 hex digits) to a line, then each byte as "0x..,".
    string(REGEX REPLACE "(................................)" "\\1\n    " bytes "${hex}")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
    file(WRITE "${output}" "// Generated from the message catalogue sources; do not edit.
#if defined(_WIN32)
#define QVRNX_CATALOGUE_EXPORT extern \"C\" __declspec(dllexport)
#else
#define QVRNX_CATALOGUE_EXPORT extern \"C\" __attribute__((visibility(\"default\")))
#endif

namespace {
const unsigned char kCatalogueText[] = {
    ${bytes}0x00};
}  // namespace

QVRNX_CATALOGUE_EXPORT const char* qvrnx_catalogue_text(void) {
    return reinterpret_cast<const char*>(kCatalogueText);
}

QVRNX_CATALOGUE_EXPORT unsigned long qvrnx_catalogue_size(void) { return ${size}UL; }
")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    if(NOT DEFINED QVRNX_CATALOGUE_OUTPUT OR NOT DEFINED QVRNX_CATALOGUE_SOURCES)
        message(FATAL_ERROR "QVRNX_CATALOGUE_OUTPUT and QVRNX_CATALOGUE_SOURCES are required")
    endif()
    _qvrnx_write_catalogue_embedding("${QVRNX_CATALOGUE_OUTPUT}" ${QVRNX_CATALOGUE_SOURCES})
    return()
endif()

set(_QVRNX_MESSAGE_LIBRARY_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")
get_filename_component(_qvrnx_catalogue_dir
    "${CMAKE_CURRENT_LIST_DIR}/../core/messages/catalogue" ABSOLUTE)
set(QVRNX_SHARED_CATALOGUE "${_qvrnx_catalogue_dir}/shared_messages.txt")
if(WIN32)
    list(APPEND QVRNX_SHARED_CATALOGUE "${_qvrnx_catalogue_dir}/shared_messages_win32.txt")
    set(QVRNX_LIBRARY_SUFFIX ".dll")
else()
    set(QVRNX_LIBRARY_SUFFIX ".so")
endif()

function(qvrnx_add_message_library name)
    set(sources ${QVRNX_SHARED_CATALOGUE})
    foreach(source IN LISTS ARGN)
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
        list(APPEND sources "${source}")
    endforeach()
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/${name}_catalogue.cpp")
    string(REPLACE ";" "$<SEMICOLON>" sources_argument "${sources}")
    add_custom_command(
        OUTPUT "${generated}"
        COMMAND "${CMAKE_COMMAND}" "-DQVRNX_CATALOGUE_OUTPUT=${generated}"
                "-DQVRNX_CATALOGUE_SOURCES=${sources_argument}" -P "${_QVRNX_MESSAGE_LIBRARY_SCRIPT}"
        DEPENDS ${sources} "${_QVRNX_MESSAGE_LIBRARY_SCRIPT}"
        COMMENT "Embedding the message catalogue of ${name}"
        VERBATIM)
    add_library(${name} MODULE "${generated}")
    set_target_properties(${name} PROPERTIES
        OUTPUT_NAME "${name}"
        PREFIX ""
        SUFFIX "${QVRNX_LIBRARY_SUFFIX}"
        LIBRARY_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin"
        CXX_VISIBILITY_PRESET hidden)
endfunction()
