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
