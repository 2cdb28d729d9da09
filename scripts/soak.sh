#!/usr/bin/env bash
# A long headless run under the sanitizers (preset asan): stage 0 played again and again with the
# demo's input (--stage 0 --loop) for FRAMES frames (default 200000). Fails on any sanitizer
# report or when the memory keeps growing: the resident size at the end may be at most a quarter
# above its size a quarter of the way in. Prints the frames, the stages played and the memory.
set -euo pipefail
cd "$(dirname "$0")/.."
FRAMES="${1:-200000}"
cmake --preset asan >/dev/null
cmake --build --preset asan -j4 --target kestrune >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A small quarantine: the sanitizer's own store of freed memory would otherwise read as growth.
export ASAN_OPTIONS="detect_leaks=1:exitcode=99:quarantine_size_mb=16"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
build/asan/kestrune --headless --frames "$FRAMES" --stage 0 --loop --input content/Demo/Stage_0.input \
    --data-dir "$work/data" --log-level info 2>"$work/log" &
pid=$!
: >"$work/rss"
while kill -0 "$pid" 2>/dev/null; do
    awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null >>"$work/rss" || true
    sleep 1
done
status=0
wait "$pid" || status=$?

samples=$(wc -l <"$work/rss")
quarter=$(sed -n "$(( samples / 4 + 1 ))p" "$work/rss")
last=$(grep . "$work/rss" | tail -n 1)
peak=$(sort -n "$work/rss" | tail -n 1)
stages=$(grep -c 'mode GamePlay -> StageComplete' "$work/log" || true)
echo "soak: $(grep -o 'run ended after [0-9]* frames' "$work/log" || echo 'no end') ($stages stages won)"
echo "soak: resident memory (kB) every tenth of the run: $(awk -v step=$(( samples / 10 + 1 )) '(NR - 1) % step == 0' "$work/rss" | tr '\n' ' ')"
echo "soak: resident memory ${quarter:-?} kB a quarter in, ${last:-?} kB at the end, ${peak:-?} kB at most"
if (( status != 0 )) || grep -q 'ERROR: \(Address\|Leak\)Sanitizer\|runtime error:' "$work/log"; then
    echo "soak: the run failed (exit $status):" >&2
    grep -A30 'Sanitizer\|runtime error:\|kestrune:' "$work/log" | head -n 60 >&2
    exit 1
fi
if [[ -n "$quarter" && -n "$last" ]] && (( last * 4 > quarter * 5 )); then
    echo "soak: the memory keeps growing" >&2
    exit 1
fi
