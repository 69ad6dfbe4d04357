#!/usr/bin/env bash
# Builds everything and runs every test.
#   BUILD_DIR=build-asan CMAKE_ARGS=-DPANEL_SANITIZE=ON ./test.sh   (with sanitizers)
#   CTEST_ARGS="-LE flightgear" ./test.sh   (without the real FlightGear's test, which
#                                            runs wherever /usr/games/fgfs is installed)
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/build.sh
# shellcheck disable=SC2086  # CTEST_ARGS is words
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)" ${CTEST_ARGS:-}
