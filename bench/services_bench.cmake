file(GLOB SERVICES_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/services/*.cpp)
client_benchmark(services_bench SOURCES ${SERVICES_BENCH_SOURCES} LIBS services test_support)
