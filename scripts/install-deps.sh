#!/usr/bin/env bash
# Installs the Debian 12 packages Zentarile needs: to build and run it, and
# with --test also to test it and to build and check its package.
# Only packages that are missing are installed; sudo is used when not root.
#
#   ./scripts/install-deps.sh          # build and run (./run.sh)
#   ./scripts/install-deps.sh --test   # and test (./test.sh)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config gzip
  libcli11-dev nlohmann-json3-dev
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libqt6opengl6-dev
  qt6-qpa-plugins qt6-wayland libgl-dev
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  fonts-dejavu-core fonts-liberation
  tzdata libicu-dev
  libsqlite3-dev libpq-dev
)
if [ "${1:-}" = --test ]; then
  packages+=(
    clang-format libgtest-dev libgmock-dev libbenchmark-dev
    postgresql xvfb xauth poppler-utils time
    clang libclang-rt-14-dev
    desktop-file-utils appstream lintian librsvg2-bin dpkg-dev fakeroot file man-db
  )
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--test]" >&2
  exit 2
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: these packages are missing and installing them needs root, but sudo" \
      "is not installed; as root run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
