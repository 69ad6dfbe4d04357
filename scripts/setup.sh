#!/usr/bin/env bash
# Installs, when they are missing, the Debian packages that building,
# testing and running the panel need.
#
#   bash scripts/setup.sh                  what ./run.sh and ./test.sh need
#   bash scripts/setup.sh windows          and the mingw-w64 cross compilers of the Windows build
#   bash scripts/setup.sh windows wine     and Wine, 32- and 64-bit, which runs the Windows panel hosts in its check
#   bash scripts/setup.sh flightgear       and FlightGear with its data (the c172p), a virtual X
#                                          display and a session bus, for the real-simulator test
set -euo pipefail

packages=(
  build-essential cmake pkg-config binutils
  libgtest-dev libbenchmark-dev
  libcairo2-dev libimagequant-dev
  libgeographiclib-dev
  fonts-dseg fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra python3-fonttools python3-brotli
  clang libclang-rt-14-dev
  libboost-dev nlohmann-json3-dev libfontconfig-dev libqrencode-dev libwebp-dev
  chromium
)
# Node.js and npm run the browser test; a machine that has them (from any
# source) keeps them, one without gets Debian's.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi
# The Windows build's packages, installed without what they merely
# recommend (Wine's recommendations are a desktop's worth of libraries).
extras=()
foreign_arch=""
for group in "$@"; do
  case "$group" in
    # 32-bit and 64-bit x86 Windows: compilers and binutils (objdump, windres).
    windows) extras+=(g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64) ;;
    # Runs 64-bit Windows programs and, with Debian's i386 architecture
    # added, 32-bit ones: the modules the simulator loads are 32-bit.
    wine) extras+=(wine wine64 wine32:i386); foreign_arch=i386 ;;
    # FlightGear (fgfs in /usr/games), its base data with the c172p, and
    # what runs it headless: Xvfb (xvfb-run) and dbus-run-session.
    flightgear) extras+=(flightgear flightgear-data-all xvfb xauth dbus) ;;
    *) echo "setup: unknown package group \"$group\" (windows, wine, flightgear)" >&2; exit 2 ;;
  esac
done

missing_of() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_extras < <(missing_of "${extras[@]}")

if [ ${#missing[@]} -gt 0 ] || [ ${#missing_extras[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]} ${missing_extras[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if [ -n "$foreign_arch" ] && ! dpkg --print-foreign-architectures | grep -qx "$foreign_arch"; then
    echo "setup: adding the $foreign_arch architecture"
    $sudo dpkg --add-architecture "$foreign_arch"
  fi
  $sudo apt-get update -qq
  if [ ${#missing[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
  if [ ${#missing_extras[@]} -gt 0 ]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing_extras[@]}"
  fi
fi

# The browser test's npm packages (playwright-core drives the system's
# Chromium; it downloads no browser), as its lock file pins them.
browser_dir="$(dirname "$0")/../tests/browser"
if [ -f "$browser_dir/package-lock.json" ] && \
   ! cmp -s "$browser_dir/package-lock.json" "$browser_dir/node_modules/.installed-lock.json" 2>/dev/null; then
  echo "setup: installing the browser test's npm packages"
  (cd "$browser_dir" && npm ci --no-audit --no-fund --loglevel=error &&
   cp package-lock.json node_modules/.installed-lock.json)
fi
