# qorvid_embed_file(<target> <file> <symbol>)
# Compiles <file> into <target> as `extern const std::string_view <symbol>` (namespace qorvid::embedded),
# so data files travel inside the binary on every platform, with no file lookup at run time.
# The helper program is qorvid_embed_file, from HostTools.cmake.

function(qorvid_embed_file target file symbol)
  get_filename_component(abs "${file}" ABSOLUTE)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded_${symbol}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND qorvid_embed_file "${abs}" "${out}" ${symbol}
    DEPENDS "${abs}" qorvid_embed_file
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()
