# The screens' windows: every source under screens_bench/ is one part of the program.
file(GLOB SCREENS_BENCH_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/screens_bench/*.cpp")
client_benchmark(screens_bench SOURCES ${SCREENS_BENCH_SOURCES} LIBS screens_lobby screens_cards)
