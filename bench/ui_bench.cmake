file(GLOB UI_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ui/*.cpp)
client_benchmark(ui_bench SOURCES ${UI_BENCH_SOURCES} LIBS engine_ui engine_render test_support ui_test_support)
