#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and play, if any are missing
# (xdg-utils: the desktop's opener that links and the support mail go through).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libfreetype-dev libharfbuzz-dev libfribidi-dev fonts-noto-core fonts-noto-cjk
  libstb-dev librsvg2-dev libbox2d-dev libpugixml-dev libcurl4-openssl-dev libidn2-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libnotify-dev
  xvfb xauth x11-utils
  xdg-utils
  mono-runtime mono-mcs clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "These Debian packages are missing and neither root nor sudo is available to install them:" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
if ! "${run[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${run[@]}" apt-get update
  "${run[@]}" apt-get install -y --no-install-recommends "${missing[@]}" || {
    echo "Installing the packages failed; see apt-get's message above." >&2
    exit 1
  }
fi
