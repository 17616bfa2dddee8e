set(TEST_LINKS reelbox_core Qt6::Test)
