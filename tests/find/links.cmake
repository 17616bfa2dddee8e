set(TEST_LINKS reelbox_find Qt6::Test)
