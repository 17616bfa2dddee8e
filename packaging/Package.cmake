# The Debian package, built by the "package" target (make package).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME reelbox)
set(CPACK_PACKAGE_VENDOR "Reelbox Developers")
set(CPACK_PACKAGE_CONTACT "Reelbox Developers <reelbox@users.noreply.github.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/reelbox/reelbox)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Load Picture reads TIFF and WebP covers through these plugins of Qt.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-image-formats-plugins)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "catalogue for a private DVD collection
Reelbox keeps a catalogue of a private DVD collection in one database file.
One window shows every DVD in a tree, flat or grouped by genre, region or
age rating, and four pages of details: title, dates and purchase, cover
pictures and summary, picture and sound formats, extra features. Every
change is written to the file at once; the list can be exported to a text
file, a web page or a spreadsheet, and printed.")
include(CPack)
