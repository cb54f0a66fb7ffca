#!/bin/sh
# Offscreen screenshots of what a player sees: the start screen, the four rooms, a
# neglected pet and the HUD in Russian and Arabic.
#   tools/screenshots.sh [OUT_DIR]   (default build/screenshots; run after make build)
set -e
here=$(cd "$(dirname "$0")" && pwd)
game="$here/../build/vellop"
out=${1:-"$here/../build/screenshots"}
mkdir -p "$out"
out=$(cd "$out" && pwd)
for script in "$here"/screenshots/*.txt; do
    name=$(basename "$script" .txt)
    data=$(mktemp -d)
    sed "s#OUT/#$out/#g" "$script" > "$data/script.txt"
    "$game" --offscreen --data-dir "$data/data" --scene 13 --clock 2026-05-01T10:00:00 --tz UTC \
        --script "$data/script.txt" > "$data/log.txt" 2>&1 || { cat "$data/log.txt"; echo "$name failed"; exit 1; }
    rm -rf "$data"
done
echo "screenshots in $out"
