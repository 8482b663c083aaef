client_benchmark(codec_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/codec_bench.cpp LIBS engine_codec)
