#!/usr/bin/env bash
# Configures and builds everything into BUILD_DIR (default: build), in
# BUILD_TYPE (default: RelWithDebInfo). PANEL_WERROR=ON makes warnings errors,
# as CI builds; CMAKE_ARGS adds options (-DPANEL_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build_dir="${BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DPANEL_WERROR="${PANEL_WERROR:-OFF}" ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
