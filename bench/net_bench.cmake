client_benchmark(net_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/net_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/net_match_bench.cpp
                 LIBS net shell)
