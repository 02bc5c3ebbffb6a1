hewmark_benchmark(text_layout_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/TextLayoutBenchmark.cpp
  LINKS trellis_internals artkit bedrock flourish prism_headers hewmark_testsupport)
# The program's services as its host makes them, on an X server: see README.md.
hewmark_benchmark(window_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/WindowBenchmark.cpp
  LINKS helm_core portal_headers trellis_headers hewmark_drawing_testsupport)
