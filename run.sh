#!/usr/bin/env bash
# Builds everything, draws the demo aircraft's whole panel after the cruise
# scenario (build/pictures/panel.png, panel_night.png, and each window on its
# own, open or not, window_<ident>.png), then runs the live panel: the demo
# aircraft flying from that cruise, in a browser, at the address it prints,
# until Ctrl+C. Extra arguments go to `panelhost serve`:
#   ./run.sh --listen 0.0.0.0        reachable from a tablet on the same network
#   ./run.sh --port 9000 --paused
#   ./run.sh --flightgear 5400       FlightGear flies the aircraft: a running
#                                    fgfs --httpd=5400 (README.md, "Flying with FlightGear")
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/build.sh

config=build/aircraft/demo/panel.cfg
script=aircraft/demo/scenarios/cruise.panel
out=build/pictures
mkdir -p "$out"

build/bin/panelhost render "$config" -o "$out/panel.png" --script "$script" >/dev/null
build/bin/panelhost render "$config" -o "$out/panel_night.png" --script "$script" --night >/dev/null
for ident in $(sed -n 's/^ident=\([0-9]*\).*/\1/p' "$config"); do
  build/bin/panelhost render "$config" --window "$ident" -o "$out/window_$ident.png" --script "$script" >/dev/null
done
echo "The demo aircraft's panel, every open window: $out/panel.png (at night: $out/panel_night.png); each window: $out/window_<ident>.png"
echo "The live panel: open the address below in a browser (Ctrl+C stops it)"
# With FlightGear flying, the panel shows FlightGear's flight, not the cruise.
for arg in "$@"; do
  if [ "$arg" = "--flightgear" ]; then
    exec build/bin/panelhost serve "$config" --flightgear-map aircraft/flightgear/c172p.map "$@"
  fi
done
exec build/bin/panelhost serve "$config" --scenario "$script" "$@"
