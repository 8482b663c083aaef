# Round trips through the request pipeline need the local test servers, which come with the test build.
if(TARGET test_servers)
    client_benchmark(net_pipeline_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/net_pipeline_bench.cpp LIBS net test_servers)
endif()
