client_benchmark(ui_framework_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/ui_framework_bench.cpp LIBS ui)
