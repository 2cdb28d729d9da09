#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target kestrune
# Without a screen the game runs headless (it says so); then it plays the first stage by itself
# and stops a few seconds after the win, back on the map.
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    set -- --stage 0 --input content/Demo/Stage_0.input --frames 1560
fi
exec build/release/kestrune "$@"
