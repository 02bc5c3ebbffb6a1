hewmark_benchmark(artkit_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArtkitBenchmark.cpp LINKS artkit_content)
