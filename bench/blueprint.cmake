hewmark_benchmark(spatial_index_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpatialIndexBenchmark.cpp
  LINKS blueprint_headers)
