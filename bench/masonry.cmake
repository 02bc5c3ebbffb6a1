# The million-cube model comes from BrickModels.cpp, which blueprint's benchmark compiles too.
hewmark_benchmark(masonry_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ModelFileBenchmark.cpp ${CMAKE_CURRENT_LIST_DIR}/BrickModels.cpp
  LINKS masonry_internals blueprint_internals hewmark_testsupport)
