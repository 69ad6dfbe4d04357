#!/usr/bin/env bash
# Records a real FlightGear flight for the tests' stand-in FlightGear: starts
# fgfs headless (scripts/fgfs_headless.sh: the c172p on the ILS to KSFO 28R),
# waits for its HTTP server, tunes NAV 1 to the localizer, records every
# property of the c172p mapping for SECONDS through the panel's own link
# (build/bin/flightgear_record), and stops everything it started.
#   scripts/record_flightgear.sh [SECONDS] [OUT]
#   (default 20 s into tests/data/flightgear/c172p_approach.rec)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
out="${2:-tests/data/flightgear/c172p_approach.rec}"
recorder=build/bin/flightgear_record
[ -x "$recorder" ] || { echo "record_flightgear: build first ($recorder)" >&2; exit 2; }
command -v xvfb-run >/dev/null && [ -x /usr/games/fgfs ] || { echo "record_flightgear: bash scripts/setup.sh flightgear" >&2; exit 2; }

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
log=$(mktemp)
setsid scripts/fgfs_headless.sh "127.0.0.1:$port" --nav1=297:111.70 >"$log" 2>&1 &
fg=$!
trap 'kill -TERM -- -$fg 2>/dev/null || true; sleep 2; kill -KILL -- -$fg 2>/dev/null || true; rm -f "$log"' EXIT

echo "record_flightgear: waiting for fgfs on 127.0.0.1:$port"
for _ in $(seq 600); do
  curl -s -m 30 "http://127.0.0.1:$port/json/sim/sceneryloaded" | grep -q '"value":true' && break
  kill -0 $fg 2>/dev/null || { cat "$log" >&2; exit 1; }
  sleep 1
done
mkdir -p "$(dirname "$out")"
"$recorder" "$port" aircraft/flightgear/c172p.map "$seconds" "$out"
echo "record_flightgear: $(wc -l <"$out") lines, $(wc -c <"$out") bytes in $out"
