#!/usr/bin/env bash
# Every benchmark in one table. Builds BUILDDIR in release mode (configured
# here when it is not a build folder yet), runs each benchmark, which times
# its figures round by round against their references in the same run, and
# gathers their "row" lines into one table: printed, and written to
# BUILDDIR/bench-table.txt, with the median ratio of the previous table (kept
# as bench-table.prev.txt) in its last column. Everything printed is kept in
# BUILDDIR/bench-log.txt.
# Usage: bench/run.sh BUILDDIR [ROUNDS]   (make bench: BUILDDIR is build-release)
# To add a benchmark: build it as bin/<name>_bench (a bench/<name>.cmake) and
# append it to BENCHES below; it receives the packed 50,000-entry archive as its
# first argument and ROUNDS as its second, and prints its rows with
# bench::PrintRow (BenchTable.h).
set -euo pipefail
BUILD="${1:?usage: bench/run.sh BUILDDIR [ROUNDS]}"
ROUNDS="${2:-}"
HERE="$(cd "$(dirname "$0")" && pwd)"
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  "$HERE/../scripts/install-deps.sh"
  cmake -S "$HERE/.." -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DREMONT_TESTS=OFF > /dev/null
fi
BUILD="$(cd "$BUILD" && pwd)"
if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$BUILD/CMakeCache.txt"; then
  echo "NOTE: $BUILD is not a Release build: its figures are not the table's"
fi
DATA="$BUILD/bench-data"
LOG="$BUILD/bench-log.txt"
TABLE="$BUILD/bench-table.txt"

BENCHES=(archive_bench)
for b in pages_bench startup_bench print_bench; do
  if cmake --build "$BUILD" --target help 2>/dev/null | grep -q "^$b:"; then BENCHES+=("$b"); fi
done
cmake --build "$BUILD" -j2 --target remont-tool "${BENCHES[@]}"

if [ ! -f "$DATA/manual.done" ]; then
  rm -rf "$DATA/manual"
  mkdir -p "$DATA"
  echo "== generating $DATA/manual"
  python3 "$HERE/gen_manual" "$DATA/manual"
  touch "$DATA/manual.done"
fi
if [ ! -f "$DATA/manual.dat" ] || [ "$DATA/manual.done" -nt "$DATA/manual.dat" ]; then
  echo "== packing $DATA/manual.dat"
  "$BUILD/bin/remont-tool" pack --scramble 'secure/**' "$DATA/manual.dat" "$DATA/manual"
fi

export REMONT_BENCH_DATA="$DATA"
{
  echo "== $(date -u '+%F %T') UTC, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(git -C "$HERE/.." describe --always --dirty 2>/dev/null || echo '?')"
  for b in "${BENCHES[@]}"; do
    echo "== $b"
    "$BUILD/bin/$b" "$DATA/manual.dat" $ROUNDS
  done
  # Families with their own references and data.
  for extra in scanner_run.sh search_run.sh; do
    echo "== ${extra%.sh}"
    "$HERE/$extra" "$BUILD" $ROUNDS
  done
} 2>&1 | tee "$LOG"

echo
echo "== the table ($TABLE)"
if [ -f "$TABLE" ]; then
  mv "$TABLE" "$BUILD/bench-table.prev.txt"
  python3 "$HERE/table.py" "$LOG" "$TABLE" --compare "$BUILD/bench-table.prev.txt"
else
  python3 "$HERE/table.py" "$LOG" "$TABLE"
fi
