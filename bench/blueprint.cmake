hewmark_benchmark(spatial_index_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/SpatialIndexBenchmark.cpp
  LINKS blueprint_headers)
# BrickModels.cpp builds the million-cube model; the model-file benchmarks compile it too.
hewmark_benchmark(blueprint_benchmark
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/BlueprintBenchmark.cpp ${CMAKE_CURRENT_LIST_DIR}/BrickModels.cpp
  LINKS blueprint_internals hewmark_testsupport)
# Alone in its program, so that its peak memory is its own.
hewmark_benchmark(blueprint_large_bricks_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/LargeBrickBenchmark.cpp
  LINKS blueprint_internals hewmark_testsupport)
hewmark_benchmark(brick_mesh_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/BrickMeshBenchmark.cpp
  LINKS blueprint_internals primitives prism_headers artkit_headers flourish_headers hewmark_testsupport)
