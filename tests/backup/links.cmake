set(TEST_LINKS reelbox_backup Qt6::Test)
