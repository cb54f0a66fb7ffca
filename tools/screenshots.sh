#!/bin/sh
# Offscreen screenshots of what a player sees: the start screen, the four rooms, a
# neglected pet, the HUD in Russian and Arabic, a level-up with its reward and
# items, a growth level-up, the level map, the monkeys game, the coins shop and the
# photo screen.
#   tools/screenshots.sh [OUT_DIR]   (default build/screenshots; run after make build)
set -e
here=$(cd "$(dirname "$0")" && pwd)
game="$here/../build/vellop"
out=${1:-"$here/../build/screenshots"}
mkdir -p "$out"
out=$(cd "$out" && pwd)
run() {  # SCRIPT DATA: one run of the game on a script, OUT/ replaced by the output folder
    sed "s#OUT/#$out/#g" "$1" > "$2/script.txt"
    "$game" --offscreen --data-dir "$2/data" --scene 13 --clock 2026-05-01T10:00:00 --tz UTC \
        --script "$2/script.txt" > "$2/log.txt" 2>&1 || { cat "$2/log.txt"; echo "$1 failed"; exit 1; }
}
# NAME.before.txt, when there is one, runs first in the same data folder (to store
# what NAME.txt needs before its scene is built).
for script in "$here"/screenshots/*.txt; do
    case "$script" in *.before.txt) continue ;; esac
    data=$(mktemp -d)
    before="${script%.txt}.before.txt"
    if [ -f "$before" ]; then run "$before" "$data"; fi
    run "$script" "$data"
    rm -rf "$data"
done
echo "screenshots in $out"
