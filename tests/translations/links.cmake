# These tests open the whole window; each runs under the language it checks.
if(name STREQUAL "tst_english")
    set(TEST_LANG C)
else()
    set(TEST_LANG de_DE.UTF-8)
endif()
