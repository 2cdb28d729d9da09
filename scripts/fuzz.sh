#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz, clang) and runs each for SECONDS (default 60, split
# evenly among the targets), seeded from content/ and the test fixtures. New inputs gather in
# build/fuzz/corpus/<target>; a crash leaves its input in build/fuzz/crashes/ and fails the script.
# Prints runs and seconds per target.
set -euo pipefail
cd "$(dirname "$0")/.."
TOTAL="${1:-60}"
command -v clang++ >/dev/null || { echo "fuzz: clang++ is not installed" >&2; exit 1; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j4 >/dev/null

TARGETS=(StringRecordFuzz DocumentParserFuzz ContentLoaderFuzz InputScriptFuzz NumberFormatFuzz)
EACH=$(( TOTAL / ${#TARGETS[@]} ))
(( EACH > 0 )) || EACH=1
OUT=build/fuzz
SEEDS="$OUT/seeds"
rm -rf "$SEEDS"
mkdir -p "$SEEDS"/{record,json,input,format} "$OUT/crashes"

# Seeds: every content file, every input script, a save record of the fixtures' kind, number formats.
find content tests/fixtures -name '*.json' -exec cp --backup=numbered -t "$SEEDS/json" {} +
find content tests/fixtures -name '*.input' -exec cp --backup=numbered -t "$SEEDS/input" {} +
find tests/fixtures -name '*.dat' -exec cp --backup=numbered -t "$SEEDS/record" {} + 2>/dev/null || true
printf '\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00\x05hello\x0b' \
    >"$SEEDS/record/hello.dat"
i=0
for format in '#,##0' '0.0#' 'N2' 'P1' 'X8' 'D3' 'E3' 'R' 'G' '00:' 'hh\:mm\:ss' 'd\.hh\:mm\:ss\.fff' \
              '{0,5}|{1,-4}|{2}' '{0:#,##0} / {1:N1}' '{{{0}}}'; do
    printf '\x00\x00\x00\x00\x00\x40\x8f\x40%s' "$format" >"$SEEDS/format/$((i++))"
done

seeds_of() {
    case "$1" in
        StringRecordFuzz) echo "$SEEDS/record" ;;
        DocumentParserFuzz | ContentLoaderFuzz) echo "$SEEDS/json" ;;
        InputScriptFuzz) echo "$SEEDS/input" ;;
        NumberFormatFuzz) echo "$SEEDS/format" ;;
    esac
}

# The content loader's folder of links to content/ goes there.
export TMPDIR="$PWD/$OUT/tmp"
mkdir -p "$TMPDIR"
trap 'rm -rf "$TMPDIR"' EXIT

status=0
for target in "${TARGETS[@]}"; do
    corpus="$OUT/corpus/$target"
    mkdir -p "$corpus"
    log="$OUT/$target.log"
    start=$(date +%s)
    if ! "build/fuzz/$target" -max_total_time="$EACH" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$OUT/crashes/$target-" "$corpus" "$(seeds_of "$target")" >"$log" 2>&1; then
        echo "fuzz: $target found a fault (see $log and $OUT/crashes/)" >&2
        tail -n 40 "$log" >&2
        status=1
    fi
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    echo "fuzz: $target: $runs runs in $(( $(date +%s) - start )) s"
done
exit $status
