client_benchmark(cards_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/cards_bench.cpp LIBS screens_cards test_support)
