set(TEST_LINKS reelbox_disc Qt6::Test)
set(TEST_FIXTURES dvdimages)
