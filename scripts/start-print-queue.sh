#!/usr/bin/env bash
# Starts the CUPS scheduler if it is not running and makes a cups-pdf queue
# named PDF the default printer, so that printing can be tested for real.
# The printed PDF lands in the printing user's ~/PDF folder.
set -euo pipefail
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

if ! lpstat -r 2>/dev/null | grep -q "scheduler is running"; then
    $sudo mkdir -p /run/cups
    $sudo /usr/sbin/cupsd
    for _ in $(seq 1 200); do
        lpstat -r 2>/dev/null | grep -q "scheduler is running" && break
        sleep 0.05
    done
fi
if ! lpstat -p PDF >/dev/null 2>&1; then
    $sudo lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd
    # Without this renderer the printed PDF reads back as garbage.
    $sudo lpadmin -p PDF -o pdftops-renderer-default=pdftocairo
fi
$sudo lpadmin -d PDF
lpstat -d
