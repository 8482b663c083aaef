# The echo round trip needs the local test servers, which come with the test build.
if(TARGET test_servers)
    client_benchmark(net_transport_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/net_transport_bench.cpp LIBS engine_net test_servers)
endif()
