# The hull comes from BrickModels.cpp, which the model benchmarks compile too.
hewmark_benchmark(sprite_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpriteBenchmark.cpp ${CMAKE_CURRENT_LIST_DIR}/BrickModels.cpp
  LINKS sculptor_internals blueprint primitives prism artkit flourish gizmos hewmark_drawing_testsupport)
