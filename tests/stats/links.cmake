set(TEST_LINKS reelbox_stats Qt6::Test)
