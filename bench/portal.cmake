hewmark_benchmark(reactor_churn_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReactorChurnBenchmark.cpp
  LINKS portal bedrock hewmark_testsupport)
