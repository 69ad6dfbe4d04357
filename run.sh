#!/usr/bin/env bash
# Builds everything and draws the demo aircraft's whole panel: the demo
# script sets the panel up (switches the radios on and tunes them), then
# every open window is drawn, at its place on the screen, to
# build/pictures/panel.png (and at night to panel_night.png), and each window
# of the panel on its own, open or not, to build/pictures/window_<ident>.png. Extra arguments go to every
# `panelhost render` (./run.sh --night --scale 0.5).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/build.sh

config=build/aircraft/demo/panel.cfg
# The cruise scenario once the aircraft model flies it; the demo script until then.
script=aircraft/demo.panel
if [[ -f aircraft/demo/scenarios/cruise.panel ]]; then script=aircraft/demo/scenarios/cruise.panel; fi
out=build/pictures
mkdir -p "$out"

build/bin/panelhost render "$config" -o "$out/panel.png" --script "$script" "$@"
build/bin/panelhost render "$config" -o "$out/panel_night.png" --script "$script" --night "$@" >/dev/null
echo "wrote $out/panel_night.png"
for ident in $(sed -n 's/^ident=\([0-9]*\).*/\1/p' "$config"); do
  build/bin/panelhost render "$config" --window "$ident" -o "$out/window_$ident.png" --script "$script" "$@" >/dev/null
  echo "wrote $out/window_$ident.png"
done
echo "The demo aircraft's panel, every open window: $out/panel.png (at night: $out/panel_night.png); each window: $out/window_<ident>.png"
