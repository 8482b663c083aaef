client_benchmark(battle_view_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/battle_view_bench.cpp
                 LIBS battle_view engine_render)
