# Packs every file under assets/ into a generated source of the given target, looked up by
# its path relative to assets/ (see engine/resources/resources.h).

function(pa_embed_assets target assets_dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${assets_dir}/*)
  set(out ${CMAKE_BINARY_DIR}/generated/embedded_assets.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DASSETS_DIR=${assets_dir} -DOUT=${out}
            -P ${CMAKE_SOURCE_DIR}/cmake/embed_assets_run.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/embed_assets_run.cmake
    COMMENT "Packing assets")
  target_sources(${target} PRIVATE ${out})
endfunction()
