#!/usr/bin/env bash
# Builds the fuzzing targets with clang into build-fuzz and runs each one,
# starting from its corpus (fuzz/corpus/<target>) and seeds made from the
# project's own files (panel configurations, panel scripts, the test
# modules' resource packs). The script target loads the module files of the
# main build (build/gauges), which it builds first if need be.
#
#   bash scripts/fuzz.sh                      every target for FUZZ_RUNS runs (default 2000)
#   FUZZ_SECONDS=3600 bash scripts/fuzz.sh    every target for an hour
#   bash scripts/fuzz.sh script validator     only these targets
#
# A crash leaves its input in build-fuzz/findings/<target>/ and fails the
# run; copy it into fuzz/corpus/<target>/ once fixed, as a regression case.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(config pack script validator)

[ -d build/gauges ] || bash scripts/build.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANEL_FUZZ=ON \
  -DPANEL_FUZZ_GAUGES="$PWD/build/gauges" >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/%/_fuzz}"

limit=(-runs="${FUZZ_RUNS:-2000}")
[ -n "${FUZZ_SECONDS:-}" ] && limit=(-max_total_time="$FUZZ_SECONDS")
for target in "${targets[@]}"; do
  work="build-fuzz/corpus/$target" findings="build-fuzz/findings/$target"
  rm -rf "$findings"
  mkdir -p "$work" "$findings"
  case "$target" in
    config) seeds=(aircraft/*.cfg aircraft/*/*.cfg) ;;
    script) mapfile -t seeds < <(find tests/scripts aircraft -name '*.panel') ;;
    pack) seeds=(build/tests/*.res) ;;
    *) seeds=() ;;
  esac
  [ ${#seeds[@]} -gt 0 ] && cp -f "${seeds[@]}" "$work/" 2>/dev/null || true
  echo "== fuzzing $target (${limit[*]})"
  log="build-fuzz/$target.log"
  set +e
  "build-fuzz/bin/${target}_fuzz" "${limit[@]}" -max_len=65536 -timeout=30 -rss_limit_mb=4096 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$work" "fuzz/corpus/$target" >"$log" 2>&1
  status=$?
  set -e
  grep -E "^(stat::number_of_executed_units|stat::new_units_added|stat::peak_rss_mb)" "$log" || true
  # A failing exit or anything left in findings/ is a crash, a leak or a time-out.
  if [ $status -ne 0 ] || compgen -G "$findings/*" >/dev/null; then
    tail -60 "$log"
    echo "fuzz: $target failed (exit $status); failing inputs are in $findings/"
    exit 1
  fi
done
