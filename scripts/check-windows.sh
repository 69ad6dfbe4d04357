#!/usr/bin/env bash
# Checks the Windows build that scripts/build-windows.sh made:
#   1. the module files of both builds, read with binutils (objdump, windres)
#      and compared with the module manifest (tests/manifest.h): format,
#      exports, imported libraries, bitmap resources (ids, sizes, depths,
#      language), the declared bitmap list and the version resource;
#   2. when Wine is installed (bash scripts/setup.sh wine): the 64-bit
#      panelhost.exe runs `check` on the nine modules and every module's panel
#      scripts (tests/scripts/<module>/*.panel), and must print the same and
#      exit the same as the native host. These machines run no 32-bit
#      programs, so the 32-bit files are checked as files only.
# BUILD_DIR (default build) is the native build, WINDOWS_BUILD_DIR (default
# build-windows) the Windows builds.
set -euo pipefail
cd "$(dirname "$0")/.."
native="${BUILD_DIR:-build}"
out="${WINDOWS_BUILD_DIR:-build-windows}"
cmake --build "$native" -j "$(nproc)" --target check_windows_files panelhost >/dev/null

failed=0
for arch in i686 x86_64; do
  echo "== the $arch module files, read with binutils"
  "$native/bin/check_windows_files" "$arch-w64-mingw32" "$out/$arch/gauges" || failed=1
done

if ! command -v wine >/dev/null; then
  echo "== Wine is not installed (bash scripts/setup.sh wine): the Windows panel host was not run"
  exit $failed
fi

# The module names, as the build lists them; their panel scripts.
read -r -a modules <<<"$(grep -m1 '^set(PANEL_MODULES ' modules/CMakeLists.txt | sed 's/^set(PANEL_MODULES \(.*\))$/\1/')"
cmake --build "$native" -j "$(nproc)" --target "${modules[@]}" >/dev/null
shopt -s nullglob
scripts=()
for module in "${modules[@]}"; do
  scripts+=(tests/scripts/"${module,,}"/*.panel)
done

echo "== the 64-bit panel host under Wine, against the native host"
work="$out/compare"
mkdir -p "$work"
export WINEPREFIX="$PWD/$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# One Wine server for the whole check, and Wine's own services started
# first, apart: they outlive the programs run here and would otherwise keep
# their output open.
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
trap 'wineserver -k || true' EXIT
wineboot --init </dev/null >"$work/wineboot.log" 2>&1
windows_host=(wine "$out/x86_64/bin/panelhost.exe" --modules "$out/x86_64/gauges")
native_host=("$native/bin/panelhost" --modules "$native/gauges")
passed=0 differed=0
# Runs one command on both hosts: the same output and messages (the Windows
# host ends its lines with CR LF) and the same exit status.
compare() {
  local status_native=0 status_windows=0 stream
  "${native_host[@]}" "$@" >"$work/native.out" 2>"$work/native.err" </dev/null || status_native=$?
  "${windows_host[@]}" "$@" >"$work/windows.out.crlf" 2>"$work/windows.err.crlf" </dev/null || status_windows=$?
  local same=1
  [ "$status_native" = "$status_windows" ] || same=0
  for stream in out err; do
    tr -d '\r' <"$work/windows.$stream.crlf" >"$work/windows.$stream"
    cmp -s "$work/native.$stream" "$work/windows.$stream" || same=0
  done
  if [ $same = 1 ]; then
    passed=$((passed + 1))
  else
    differed=$((differed + 1))
    echo "differs: panelhost $* (exit $status_native natively, $status_windows under Wine)"
    for stream in out err; do
      diff "$work/native.$stream" "$work/windows.$stream" | head -20 || true
    done
  fi
}
compare check "${modules[@]}"
for script in "${scripts[@]}"; do
  compare run "$script"
done
echo "windows: $passed passed, $differed failed"
[ $differed -eq 0 ] && exit $failed
exit 1
