hewmark_benchmark(text_layout_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextLayoutBenchmark.cpp
  LINKS trellis_internals artkit bedrock flourish prism_headers hewmark_testsupport)
