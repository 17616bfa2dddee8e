#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those still missing.
set -euo pipefail
packages=(cmake ninja-build ccache g++ pkg-config qt6-base-dev libsqlite3-dev libxlsxwriter-dev zlib1g-dev libjpeg-dev libicu-dev
          mdbtools-dev qt6-image-formats-plugins sqlite3 cups printer-driver-cups-pdf poppler-utils python3-openpyxl
          librsvg2-bin dpkg-dev file desktop-file-utils appstream lintian
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
          libdvdread-dev libiso9660-dev libudev-dev ffmpeg dvdauthor genisoimage "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
