# Stages the installation's content tree and the outside programs it expects next to helm.
# Runs on every build, copying only what changed, so settings the program wrote into
# build/content (config.txt, models, autosaves) survive a rebuild.
set(HEWMARK_FONT_SOURCE /usr/share/fonts/truetype/lato/Lato-Regular.ttf CACHE FILEPATH "The UI font")
find_program(HEWMARK_GLSLC glslc REQUIRED)

add_custom_target(content ALL
  COMMAND ${CMAKE_COMMAND}
    -DSOURCE=${CMAKE_SOURCE_DIR}/content
    -DTARGET=${CMAKE_BINARY_DIR}/content
    -DFONT=${HEWMARK_FONT_SOURCE}
    -P ${CMAKE_SOURCE_DIR}/cmake/StageContent.cmake
  COMMAND ${CMAKE_COMMAND} -E create_symlink ${HEWMARK_GLSLC} ${CMAKE_BINARY_DIR}/bin/glslc
  COMMENT "Staging content/ and bin/glslc"
  VERBATIM)

# The five shaders, compiled with the arguments the host gives the compiler at every start, so that
# tests which draw find them in the staged installation without running helm. Stage word, then
# name (source <name>.hlsl, output <name>.spv).
set(HEWMARK_SHADERS
  fragment plain_fragment_main
  fragment textured_fragment_main
  vertex vertex_main
  vertex vertex_paletted_main
  fragment fragment_paletted_main)
set(shader_source_folder ${CMAKE_SOURCE_DIR}/content/shaders)
set(shader_output_folder ${CMAKE_BINARY_DIR}/content/shaders/compiled)
file(GLOB shader_includes CONFIGURE_DEPENDS ${shader_source_folder}/*.hlsli)
set(compiled_shaders)
while(HEWMARK_SHADERS)
  list(POP_FRONT HEWMARK_SHADERS stage name)
  set(output ${shader_output_folder}/${name}.spv)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${shader_output_folder}
    COMMAND ${HEWMARK_GLSLC} --target-env=vulkan -fshader-stage=${stage} -x hlsl ${shader_source_folder}/${name}.hlsl
            -o ${output}
    DEPENDS ${shader_source_folder}/${name}.hlsl ${shader_includes}
    COMMENT "Compiling shader ${name}"
    VERBATIM)
  list(APPEND compiled_shaders ${output})
endwhile()
add_custom_target(compiled_shaders ALL DEPENDS ${compiled_shaders})
