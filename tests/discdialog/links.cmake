set(TEST_LINKS reelbox_testsupport reelbox_discdialog)
set(TEST_FIXTURES dvdimages)
