#!/usr/bin/env bash
# Builds the panel's Windows form, cross-compiled with mingw-w64:
#   build-windows/i686/gauges/<Module>.gau     the nine modules for the simulator (32-bit x86)
#   build-windows/x86_64/gauges/<Module>.gau   the same for 64-bit x86
#   build-windows/<arch>/bin/panelhost.exe     the headless panel host (check, run)
# The bitmaps are drawn on this machine by the native build (BUILD_DIR,
# default build; configured and built as far as needed). WINDOWS_BUILD_DIR
# (default build-windows) puts the Windows builds elsewhere; PANEL_WERROR=ON
# makes warnings errors, as CI builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh windows
native="$(realpath -m "${BUILD_DIR:-build}")"
out="${WINDOWS_BUILD_DIR:-build-windows}"
for arch in i686 x86_64; do
  echo "== Windows, $arch"
  cmake -S . -B "$out/$arch" --toolchain cmake/mingw-$arch.cmake -DCMAKE_BUILD_TYPE=Release \
    -DPANEL_NATIVE_BUILD="$native" -DPANEL_WERROR="${PANEL_WERROR:-OFF}" >/dev/null
  cmake --build "$out/$arch" -j "$(nproc)"
done
echo "The modules for the simulator are in $out/i686/gauges"
