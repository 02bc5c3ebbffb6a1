hewmark_benchmark(effects_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/EffectsBenchmark.cpp LINKS flourish)
