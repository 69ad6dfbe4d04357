#!/usr/bin/env bash
# Checks the Windows build that scripts/build-windows.sh made:
#   1. the module files of both builds, read with binutils (objdump, windres)
#      and compared with the module manifest (tests/manifest.h): format,
#      exports, imported libraries, bitmap resources (ids, sizes, depths,
#      language), the declared bitmap list and the version resource;
#   2. when Wine is installed (bash scripts/setup.sh wine): the 64-bit and
#      the 32-bit panelhost.exe each run `check` on the nine modules of their
#      own build and every module's panel scripts
#      (tests/scripts/<module>/*.panel), and must print the same and exit the
#      same as the native host. The 32-bit host needs a machine that runs
#      32-bit x86 programs: where it cannot be run, the check says so.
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

# Debian's Wine: `wine` starts the 32-bit loader whenever Wine's 32-bit side
# is installed, which a 64-bit program does not need; each host is run with
# its own loader.
wine64_loader=/usr/lib/wine/wine64
wine32_loader=/usr/lib/wine/wine

if ! command -v wineserver >/dev/null || [ ! -x "$wine64_loader" ]; then
  echo "== Wine is not installed (bash scripts/setup.sh wine): the Windows panel hosts were not run"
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

work="$out/compare"
mkdir -p "$work"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
native_host=("$native/bin/panelhost" --modules "$native/gauges")
passed=0 differed=0
# Runs one command on the native host and on the Windows host under Wine:
# the same output and messages (the Windows host ends its lines with CR LF)
# and the same exit status.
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
    echo "differs: $arch panelhost $* (exit $status_native natively, $status_windows under Wine)"
    for stream in out err; do
      diff "$work/native.$stream" "$work/windows.$stream" | head -20 || true
    done
  fi
}

# Runs the panel host of one build (ARCH) with Wine's LOADER in a Wine
# prefix of its own (WINEARCH): `check` on the nine modules of the same
# build, then every module script.
run_windows_host() {
  arch=$1
  local loader=$2
  export WINEARCH=$3 WINELOADER=$loader WINEPREFIX="$PWD/$out/wine-$arch"
  # One Wine server for the whole run, and Wine's own services started
  # first, apart: they outlive the programs run here and would otherwise
  # keep their output open.
  mkdir -p "$WINEPREFIX"
  wineserver -p </dev/null >/dev/null 2>&1
  trap 'wineserver -k || true' EXIT
  "$loader" wineboot --init </dev/null >"$work/wineboot-$arch.log" 2>&1
  windows_host=("$loader" "$out/$arch/bin/panelhost.exe" --modules "$out/$arch/gauges")
  compare check "${modules[@]}"
  local script
  for script in "${scripts[@]}"; do
    compare run "$script"
  done
  wineserver -k || true
  wineserver -w
  trap - EXIT
}

echo "== the 64-bit panel host under Wine, against the native host"
run_windows_host x86_64 "$wine64_loader" win64

# The 32-bit files are the ones the simulator loads. Wine runs them with its
# 32-bit loader, a 32-bit Linux program: on a machine whose kernel runs none
# (it refuses the loader as an unknown format) they cannot be run, and the
# check says so.
if [ ! -x "$wine32_loader" ]; then
  echo "== Wine's 32-bit side is not installed (bash scripts/setup.sh wine): the 32-bit panel host was not run"
elif ! "$wine32_loader" --version >/dev/null 2>&1; then
  echo "== this machine runs no 32-bit x86 programs (Wine's 32-bit loader does not start): the 32-bit panel host was not run"
else
  echo "== the 32-bit panel host under Wine, against the native host"
  run_windows_host i686 "$wine32_loader" win32
fi
echo "windows: $passed passed, $differed failed"
[ $differed -eq 0 ] && exit $failed
exit 1
