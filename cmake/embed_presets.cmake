# Writes one `{"id", "text"},` line to `output` for each <id>.json in `folder`, in the order of the ids.
# The text is escaped byte by byte, so that no compiler's idea of the source encoding matters.
function(embed_presets folder output)
  file(GLOB ids CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.json)
  list(TRANSFORM ids REPLACE "\\.json$" "")
  list(SORT ids)

  set(lines "")
  foreach(id IN LISTS ids)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/${id}.json)
    file(READ ${folder}/${id}.json bytes HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" text "${bytes}")
    string(APPEND lines "{\"${id}\", \"${text}\"},\n")
  endforeach()
  file(CONFIGURE OUTPUT ${output} CONTENT "${lines}" @ONLY)
endfunction()
