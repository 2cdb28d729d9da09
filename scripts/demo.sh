#!/usr/bin/env bash
# The headless demo: the game plays its first stage by itself (content/Demo/Stage_0.input) until a
# few seconds after the win, in a fresh data folder of its own, never in the player's saves. It
# ends by printing where its screenshots are: the loading screen, the stage, the win, the map.
# Usage: scripts/demo.sh [GAME]    GAME: the kestrune program (default: the release build's)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$root/build/release/kestrune}"
run="$(mktemp -d -t kestrune-demo.XXXXXX)"
shots="$run/screenshots"
mkdir "$shots"
"$game" --headless --stage 0 --input "$root/content/Demo/Stage_0.input" --frames 1960 --data-dir "$run/data" \
    --screenshot "$shots/1-loading.png@30" --screenshot "$shots/2-stage.png@700" \
    --screenshot "$shots/3-win.png@1680" --screenshot "$shots/4-map.png@1955"
echo "The demo's screenshots (loading screen, stage, win, map) are in $shots"
