set(TEST_LINKS reelbox_testsupport Qt6::Svg)
