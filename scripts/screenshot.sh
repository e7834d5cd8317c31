#!/usr/bin/env bash
# Screenshots of both windows as a person sees them: runs the windows under
# Xvfb, types the worked example (06.08.2008, 12:30), presses "Ввод" and
# saves birth-window.png and chart-window.png; then comparison-window.png,
# the worked example against 15.03.1985, 09:05, and card-file-window.png, a
# temporary card file of five people, and chart-window-zone-near.png (a
# Moscow birth on summer time near a band boundary). The screen is set to 120 dpi,
# the density the windows were designed at, so every pixel is as designed.
# Usage: scripts/screenshot.sh [build-dir] [out-dir]   (default: build docs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs}
mkdir -p "$out"
QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=120 \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$build/tests/gui/gui_screenshot" "$out"
