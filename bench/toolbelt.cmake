hewmark_benchmark(registry_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/RegistryBenchmark.cpp LINKS toolbelt)
