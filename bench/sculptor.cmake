# The hull comes from BrickModels.cpp, which the model benchmarks compile too.
hewmark_benchmark(sprite_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpriteBenchmark.cpp ${CMAKE_CURRENT_LIST_DIR}/BrickModels.cpp
  LINKS sculptor_internals blueprint primitives prism artkit flourish gizmos hewmark_drawing_testsupport)
# The editor's update over the program's services, on an X server: see README.md. The editor's
# hidden classes reach its document's model, the same bricks the update walks.
hewmark_benchmark(editor_update_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorUpdateBenchmark.cpp ${CMAKE_CURRENT_LIST_DIR}/BrickModels.cpp
  LINKS sculptor_internals helm_core artkit_headers blueprint_headers masonry_headers portal_headers prism_headers
  trellis_headers hewmark_drawing_testsupport hewmark_allocation_count_testsupport)
