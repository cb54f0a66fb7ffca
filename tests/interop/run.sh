#!/usr/bin/env bash
# Checks the stored player record against the runtime's own binary formatter,
# both ways, through the game's scenario runner:
#   1. the formatter writes a record; the game loads it ("send SaveGame Load") and
#      every value must land in the preferences under its key;
#   2. the game saves ("send SaveGame Save"); the formatter must read that file
#      and find every member, type and value the record had;
#   3. a save from a fresh install must read as well.
# Usage: tests/interop/run.sh path/to/vellop [SCENE]   (SCENE: build index with a
# "SaveGame" object, 1 by default). Exits non-zero on any mismatch.
set -euo pipefail

if [[ $# -lt 1 || ! -x $1 ]]; then
    echo "usage: $0 path/to/vellop [SCENE]" >&2
    exit 2
fi
game=$(realpath "$1")
scene=${2:-1}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in mcs mono; do
    command -v "$tool" >/dev/null || { echo "interop: $tool is missing (apt-get install -y mono-runtime mono-mcs)" >&2; exit 2; }
done
mcs -warnaserror -nologo -out:"$work/PlayerDataInterop.exe" "$here/PlayerDataInterop.cs"
interop() { mono "$work/PlayerDataInterop.exe" "$@"; }

failures=0
fail() {
    echo "interop: MISMATCH: $*" >&2
    failures=$((failures + 1))
}

run_game() {  # DATA_DIR SCRIPT
    if ! "$game" --headless --data-dir "$1" --scene "$scene" --script "$2" >"$work/game.log" 2>&1; then
        cat "$work/game.log" >&2
        fail "the game failed running $(basename "$2")"
    fi
}

# ---- 1 and 2: the formatter's record into the game and back out ---------------
data="$work/data"
mkdir -p "$data"
interop write "$data/playerInfo.dat"
interop print-sample >"$work/sample.tsv"
interop sample-prefs >"$work/expected-prefs.tsv"
cat >"$work/roundtrip.txt" <<EOF
frames 2
send SaveGame Load
dump-prefs $work/after-load.tsv
send SaveGame Save
quit
EOF
run_game "$data" "$work/roundtrip.txt"
[[ -s $work/after-load.tsv ]] || fail "no preferences were dumped after the load"

# Every expected preference, exactly; "absent" ones must not be there.
awk -F'\t' '
    NR == FNR { have[$1] = $0; next }
    $2 == "absent" { if ($1 in have) { print "preference " $1 " should be absent, is: " have[$1]; bad = 1 } next }
    !($1 in have) { print "preference " $1 " is missing, expected: " $0; bad = 1; next }
    have[$1] != $0 { print "preference " $1 ": expected [" $0 "], got [" have[$1] "]"; bad = 1 }
    END { exit bad }
' "$work/after-load.tsv" "$work/expected-prefs.tsv" >"$work/prefs-diff.txt" || {
    cat "$work/prefs-diff.txt" >&2
    fail "the loaded record did not reach the preferences as written"
}
grep -qP '^OldExitTime\tstring\t-?[0-9]+$' "$work/after-load.tsv" || fail "OldExitTime was not set to a stored date"

if ! interop read "$data/playerInfo.dat" >"$work/ours.tsv" 2>"$work/read.err"; then
    cat "$work/read.err" >&2
    fail "the formatter could not read the game's save"
else
    library=$(awk -F'\t' '$1 == "# library" { print $2 }' "$work/ours.tsv")
    [[ $library == Vellop,* ]] || fail "the file read back was not written by the game (library '$library')"
    # What the game's snapshot takes afresh is checked apart from the rest.
    volatile='^(DeviceID|vremeFajla|ukupnoVremeUApplikaciji)\t'
    if ! diff <(grep -Pv "$volatile" "$work/sample.tsv") <(grep -v '^# ' "$work/ours.tsv" | grep -Pv "$volatile") >"$work/record-diff.txt"; then
        cat "$work/record-diff.txt" >&2
        fail "the game's save does not hold the record it loaded"
    fi
    grep -qP '^DeviceID\tstring\t".+"$' "$work/ours.tsv" || fail "DeviceID is not a device name"
    grep -qP '^vremeFajla\tstring\t"-?[0-9]+"$' "$work/ours.tsv" || fail "vremeFajla is not a stored date"
    awk -F'\t' 'NR == FNR && $1 == "ukupnoVremeUApplikaciji" { want = $3; next }
                $1 == "ukupnoVremeUApplikaciji" { found = 1; if ($3 + 0 < want + 0) exit 1 }
                END { exit !found }' "$work/sample.tsv" "$work/ours.tsv" ||
        fail "ukupnoVremeUApplikaciji fell below the loaded total"
fi

# ---- 3: a save from a fresh install ---------------------------------------------
fresh="$work/fresh"
mkdir -p "$fresh"
printf 'frames 2\nsend SaveGame Save\nquit\n' >"$work/fresh.txt"
run_game "$fresh" "$work/fresh.txt"
if ! interop read "$fresh/playerInfo.dat" >"$work/fresh.tsv" 2>"$work/fresh.err"; then
    cat "$work/fresh.err" >&2
    fail "the formatter could not read a fresh install's save"
else
    members=$(grep -vc '^# ' "$work/fresh.tsv")
    [[ $members == 145 ]] || fail "a fresh save shows $members members, not 145"
    grep -qP '^defaultna_vrednost\tint\t-987654321$' "$work/fresh.tsv" || fail "defaultna_vrednost is not the constructed marker"
fi

if ((failures)); then
    echo "interop: $failures check(s) failed" >&2
    exit 1
fi
echo "interop: the formatter and the game agree on the stored record"
