#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target kestrune
# Without a screen, the headless demo instead: the game plays the first stage by itself in a data
# folder of its own, stops a few seconds after the win, back on the map, and says where its
# screenshots are.
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec scripts/demo.sh build/release/kestrune
fi
exec build/release/kestrune "$@"
