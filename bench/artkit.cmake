hewmark_benchmark(artkit_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/ArtkitBenchmark.cpp
  LINKS artkit_content bedrock_headers toolbelt)
find_package(ZLIB REQUIRED)
hewmark_benchmark(image_load_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/ImageLoadBenchmark.cpp
  LINKS artkit_internals hewmark_testsupport ZLIB::ZLIB)
