#!/usr/bin/env bash
# Instructions per byte of each side of scanner_bench, counted by callgrind over
# the first PAGES pages of a folder (default 200): everything inside one timed
# pass is counted (bench_pass: the scanner made per page, the page taken in,
# the scan and the counting handlers), then divided by the bytes scanned.
# With a LABEL, also the table's rows for the search's two sides, against
# lexbor's instructions per byte when it is built in.
# usage: bench/scanner_callgrind.sh BUILDDIR DIR [PAGES [LABEL]]
set -euo pipefail
build=$(cd "${1:?usage: scanner_callgrind.sh BUILDDIR DIR [PAGES]}" && pwd)
dir=${2:?usage: scanner_callgrind.sh BUILDDIR DIR [PAGES]}
pages_n=${3:-200}
label=${4:-}
out="$build/bench-callgrind"
mkdir -p "$out"
sides=$("$build/bin/scanner_bench" --sides)
declare -A ipb
for side in $sides; do
  valgrind --tool=callgrind --callgrind-out-file="$out/scanner-$side.out" --toggle-collect=bench_pass \
    "$build/bin/scanner_bench" "$dir" --limit "$pages_n" --once "$side" > "$out/scanner-$side.txt" 2> "$out/scanner-$side-valgrind.txt"
  bytes=$(awk '$1=="bytes"{print $2}' "$out/scanner-$side.txt")
  ir=$(awk '/^summary:/{print $2}' "$out/scanner-$side.out")
  awk -v ir="$ir" -v b="$bytes" -v s="$side" -v n="$pages_n" \
    'BEGIN { printf "  %-12s %6.2f instructions/byte (%d pages, %d bytes)\n", s, ir / b, n, b }'
  ipb[$side]=$(awk -v ir="$ir" -v b="$bytes" 'BEGIN { printf "%.3f", ir / b }')
done
if [ -n "$label" ]; then
  ref=${ipb[lexbor]:-}
  for side in bytes-all bytes-text; do
    v=${ipb[$side]}
    name="every event"; [ "$side" = bytes-text ] && name="text only"
    if [ -n "$ref" ]; then
      r=$(awk -v a="$v" -v b="$ref" 'BEGIN { printf "%.3g", a / b }')
      printf 'row\tscanner: instructions/byte, %s, %s\tinstr/B\t%s\t%s\tlexbor tokenizer\t%s\t%s\t%s\t-\n' \
        "$name" "$label" "$v" "$v" "$ref" "$r" "$r"
    else
      printf 'row\tscanner: instructions/byte, %s, %s\tinstr/B\t%s\t%s\t-\t-\t-\t-\t-\n' "$name" "$label" "$v" "$v"
    fi
  done
fi
