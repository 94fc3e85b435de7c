# qvrnx_add_message_library(<name> <catalogue sources...>) - placeholder, replaced by the
# message library build.
function(qvrnx_add_message_library name)
endfunction()
