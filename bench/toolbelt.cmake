hewmark_benchmark(registry_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegistryBenchmark.cpp LINKS toolbelt)
hewmark_benchmark(sparse_matrix_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/SparseMatrixBenchmark.cpp LINKS toolbelt)
