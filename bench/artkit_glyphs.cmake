hewmark_benchmark(glyph_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/GlyphBenchmark.cpp
  LINKS artkit_internals hewmark_testsupport)
