#!/usr/bin/env bash
# Renders the application icon's PNGs from its SVG; run after changing the SVG
# and commit the result. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
id=org.zentarile.Zentarile
for size in 48 256; do
  mkdir -p "icons/$size"
  rsvg-convert --width "$size" --height "$size" --output "icons/$size/$id.png" "$id.svg"
done
