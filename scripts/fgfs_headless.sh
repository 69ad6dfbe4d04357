#!/usr/bin/env bash
# Runs FlightGear (Debian's fgfs, scripts/setup.sh flightgear) without a
# screen: on a virtual X display (xvfb-run) with a session message bus of its
# own (dbus-run-session), its HTTP server on loopback PORT, the c172p flying
# the ILS approach to San Francisco's runway 28R (IGWQ, 111.70 MHz) from six
# miles out at 2000 ft, the engine running. It runs until killed; kill its
# process group to stop everything it started.
#   scripts/fgfs_headless.sh PORT [more fgfs options]
#   FGFS_SIZE=640x480 scripts/fgfs_headless.sh PORT   (a larger window, for pictures)
set -euo pipefail
port="$1"
shift
PATH="$PATH:/usr/games"
# The smallest screen and the least to draw: llvmpipe draws in software and
# FlightGear serves its HTTP requests once a frame.
size="${FGFS_SIZE:-320x240}"
exec dbus-run-session -- xvfb-run -a -s "-screen 0 ${size}x24" fgfs \
  --aircraft=c172p --airport=KSFO --runway=28R --offset-distance=6 --altitude=2000 --vc=90 \
  --httpd="$port" --geometry="$size" \
  --disable-sound --disable-terrasync --disable-real-weather-fetch --disable-splash-screen \
  --disable-ai-models --disable-ai-traffic --disable-random-objects --disable-random-vegetation \
  --disable-random-buildings --disable-clouds --disable-clouds3d --disable-hud --fog-fastest \
  --timeofday=noon --prop:/sim/rendering/shaders/quality-level=0 \
  "$@"
