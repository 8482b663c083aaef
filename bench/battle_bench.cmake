client_benchmark(battle_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/battle_bench.cpp
                 ${PROJECT_SOURCE_DIR}/tests/support/HeapCounter.cpp LIBS battle)
