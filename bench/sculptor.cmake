# The hull comes from BrickModels.cpp, which the model benchmarks compile too.
hewmark_benchmark(sprite_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpriteBenchmark.cpp ${CMAKE_CURRENT_LIST_DIR}/BrickModels.cpp
  LINKS sculptor_internals blueprint primitives prism artkit flourish gizmos hewmark_drawing_testsupport)
# The editor over the program's services, on an X server: see README.md. The editor's hidden
# classes reach its document's model, the same bricks the update walks; both programs open their
# documents through EditorProgram.cpp.
set(editor_benchmark_links sculptor_internals helm_core artkit_headers blueprint_headers masonry_headers portal_headers
  prism_headers trellis_headers hewmark_drawing_testsupport hewmark_allocation_count_testsupport)
hewmark_benchmark(editor_update_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorUpdateBenchmark.cpp ${CMAKE_CURRENT_LIST_DIR}/EditorProgram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BrickModels.cpp
  LINKS ${editor_benchmark_links})
# The select drag moves the pointer through SDL's event queue.
find_package(SDL2 REQUIRED)
hewmark_benchmark(editor_selection_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorSelectionBenchmark.cpp ${CMAKE_CURRENT_LIST_DIR}/EditorProgram.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BrickModels.cpp
  LINKS ${editor_benchmark_links} bedrock_headers SDL2::SDL2)
