# ctest reads this after the discovered tests of match_window_tests: they carry both labels, which a
# discovered test's properties cannot hold as one list.
foreach(test IN LISTS match_window_tests_TESTS)
    set_tests_properties(${test} PROPERTIES LABELS "window;end_to_end")
endforeach()
