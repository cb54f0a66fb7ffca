#!/usr/bin/env bash
# Fuzzes the reader of the stored player record for a bounded number of inputs,
# starting from streams our writer makes and one from the runtime's formatter.
#   fuzz/run.sh [RUNS]      (default 200000; FUZZ_OUT=DIR keeps the build and corpus)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
runs=${1:-200000}
out=${FUZZ_OUT:-}
if [[ -z $out ]]; then
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
fi
mkdir -p "$out/corpus"
cxx=${CXX_FUZZ:-clang++}
flags=(-std=c++20 -O1 -g -fno-omit-frame-pointer -I"$root" -Wall -Wextra -Werror)
codec=("$root/core/NrbfReader.cpp" "$root/core/NrbfWriter.cpp" "$root/core/NrbfObject.cpp")

"$cxx" "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "$here/PlayerDataStreamFuzz.cpp" "${codec[@]}" -o "$out/fuzz_player_data" &
fuzzer=$!
"$cxx" "${flags[@]}" -fsanitize=address,undefined "$here/MakeSeeds.cpp" "${codec[@]}" -o "$out/make_seeds"
wait "$fuzzer"

"$out/make_seeds" "$out/corpus"
cp "$root/tests/fixtures/save_formatter_sample.bin" "$out/corpus/formatter.bin"
# The time cap only guards a slow machine; the run count is the measure.
"$out/fuzz_player_data" -runs="$runs" -max_total_time=50 -max_len=16384 -dict="$here/nrbf.dict" \
    -print_final_stats=1 "$out/corpus"
