# The hull comes from BrickModels.cpp, which the model benchmarks compile too.
hewmark_benchmark(sprite_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpriteBenchmark.cpp ${CMAKE_CURRENT_LIST_DIR}/BrickModels.cpp
  LINKS sculptor_internals blueprint primitives prism artkit flourish gizmos hewmark_drawing_testsupport)
# The program's services as its host makes them, on an X server: see README.md.
hewmark_benchmark(editor_update_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorUpdateBenchmark.cpp ${CMAKE_CURRENT_LIST_DIR}/BrickModels.cpp
  LINKS helm_core blueprint_headers masonry_headers sculptor_headers hewmark_drawing_testsupport)
