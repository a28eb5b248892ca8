#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang, libFuzzer and the address and
# undefined-behaviour sanitizers, and runs each for RUNS executions (default 10 million) or
# MAX_TIME seconds (default 4 hours), whichever comes first, one after the other. Corpora grow
# in build-fuzz/corpus/<target>; an input that makes a target fail is written to
# build-fuzz/findings/<target>/. MAX_LEN (default 4096 bytes) bounds an
# input: long enough for several header blocks, rows and records, short enough for millions of
# runs in an hour.
# With MAX_LEN of a megabyte or more, each target runs from a corpus of its own (<target>-big)
# whose first inputs are junk of that size: commas, empty lines, commas and quotes. The
# folder's readers were once quadratic on such files (8 to 12 s for 10 MB in a release
# build); a reader that grows so again runs past the time an input is given and is a finding.
# That time (TIMEOUT) is 10 s, or 30 s for such inputs: the sanitizers and the fuzzer's
# tracing of every compare make a linear reader take up to a second a megabyte on this
# two-core machine with other fuzzers beside it, so such inputs stay at about 10 MB.
#   [MAX_LEN=N] [MAX_TIME=S] [TIMEOUT=S] tools/fuzz.sh [RUNS] [TARGET...]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-10000000}"
max_len="${MAX_LEN:-4096}"
max_time="${MAX_TIME:-14400}"
big=$((max_len >= 1048576))
timeout="${TIMEOUT:-$((big ? 30 : 10))}"
shift || true

"$here/tools/install-deps.sh"
if ! command -v clang++ >/dev/null || ! dpkg-query -W libclang-rt-14-dev >/dev/null 2>&1; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    clang libclang-rt-14-dev
fi
build="$here/build-fuzz"
CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRIN_FUZZ=ON -DKESTRIN_BUILD_TESTS=OFF -DKESTRIN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel 2

failed=()
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$build"/fuzz/*_fuzz; do targets+=("$(basename "$f")"); done
fi
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  findings="$build/findings/$t"
  [ "$big" -eq 1 ] && corpus="$corpus-big"
  mkdir -p "$corpus" "$findings"
  # The receiver fixtures of the tests and the inputs that once found a fault are the first
  # inputs.
  find "$here/tests/fixtures" -type f -size -64k -exec cp -n {} "$corpus"/ \; 2>/dev/null || true
  if [ "$big" -eq 1 ]; then
    head -c "$max_len" /dev/zero | tr '\0' ',' >"$corpus/junk-commas"
    head -c "$max_len" /dev/zero | tr '\0' '\n' >"$corpus/junk-empty-lines"
    yes '",' | tr -d '\n' | head -c "$max_len" >"$corpus/junk-quotes" || true
  fi
  echo "== $t: $runs runs or $max_time s"
  # A finding stops this target only: the others still run, and the script fails at the end.
  if ! "$build/fuzz/$t" "$corpus" -runs="$runs" -max_total_time="$max_time" \
    -max_len="$max_len" -timeout="$timeout" -rss_limit_mb=4096 -artifact_prefix="$findings/" \
    -print_final_stats=1 >"$build/findings/$t.log" 2>&1; then
    failed+=("$t")
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|^SUMMARY|ERROR" "$build/findings/$t.log" || true
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "findings in: ${failed[*]} (build-fuzz/findings/)" >&2
  exit 1
fi
