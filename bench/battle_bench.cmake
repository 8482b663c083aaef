client_benchmark(battle_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/battle_bench.cpp LIBS battle)
