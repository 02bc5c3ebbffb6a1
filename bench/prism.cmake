hewmark_benchmark(instance_upload_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/InstanceUploadBenchmark.cpp
  LINKS prism_internals flourish hewmark_testsupport)
hewmark_benchmark(read_back_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/ReadBackBenchmark.cpp
  LINKS prism_internals artkit hewmark_testsupport)
hewmark_benchmark(offline_frame_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/OfflineFrameBenchmark.cpp
  LINKS prism_internals artkit flourish hewmark_drawing_testsupport)
hewmark_benchmark(general_pool_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/GeneralPoolBenchmark.cpp
  LINKS prism_internals flourish hewmark_testsupport)
hewmark_benchmark(renderable_list_benchmark SOURCES ${CMAKE_CURRENT_LIST_DIR}/RenderableListBenchmark.cpp
  LINKS prism_internals artkit flourish hewmark_drawing_testsupport)
