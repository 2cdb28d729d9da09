#!/usr/bin/env bash
# Fails when a source file includes a layer above its own. The order, top to bottom:
#   tools > app > units > world > meta > rewards > presentation > core > platform
# A layer includes only itself and the layers below it; platform (rt) includes no game code.
# The content tools (tools/) stand above the whole game; nothing in src/ includes them.
set -euo pipefail
cd "$(dirname "$0")/.."

LAYERS=(tools app units world meta rewards presentation core platform)
rank() {
    local i
    for i in "${!LAYERS[@]}"; do [[ ${LAYERS[$i]} == "$1" ]] && { echo "$i"; return; }; done
    echo -1
}

bad=0
while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$rest")
    own=${file#src/}
    own=${own%%/*}
    own_rank=$(rank "$own")
    target_rank=$(rank "$target")
    ((target_rank < 0)) && continue  # not one of our folders (a library header)
    if ((target_rank < own_rank)); then
        echo "$file:$line: $own includes $target, a layer above it"
        bad=1
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' --include='*.hpp' --include='*.cpp' src tools)

if ((bad)); then
    echo "layers: includes must run downward (${LAYERS[*]})" >&2
    exit 1
fi
echo "layers: every include runs downward"
