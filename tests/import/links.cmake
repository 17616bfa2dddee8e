set(TEST_LINKS reelbox_import Qt6::Test)
