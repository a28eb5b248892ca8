#!/usr/bin/env bash
# Builds the whole project with a sanitizer in a build folder of its own and runs the tests
# under it; exits non-zero on any report or failure.
#   tools/sanitize.sh address   every test (core and UI, offscreen or on a virtual display)
#                               under AddressSanitizer and UndefinedBehaviorSanitizer
#   tools/sanitize.sh thread    the core tests, and the import's and the selection's two-thread
#                               work on the benchmarks' receiver-shaped inputs, under
#                               ThreadSanitizer (Qt is not built with it, so the UI is left out)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kind="${1:-address}"
case "$kind" in
  address | thread) ;;
  *)
    echo "usage: tools/sanitize.sh [address|thread]" >&2
    exit 2
    ;;
esac

"$here/tools/install-deps.sh"
build="$here/build-$kind"
bench=OFF
[ "$kind" = thread ] && bench=ON
# Without precompiled headers, so a source that leans on them for an include it lacks fails here.
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTRIN_SANITIZER="$kind" -DKESTRIN_BUILD_BENCH="$bench" \
  -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
if [ "$kind" = address ]; then
  cmake --build "$build" --parallel 2
else
  cmake --build "$build" --parallel 2 --target kestrin_core_tests import_bench selection_bench
fi
cd "$build"

if [ "$kind" = address ]; then
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --parallel 2
else
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
  # The core's tests (the UI's link Qt, which is not built with ThreadSanitizer).
  ./tests/kestrin_core_tests --gtest_brief=1
  # The import's two threads on a 100 MB long log, and the selection's copy on two threads.
  ./bench/import_bench --benchmark_filter='BM_ImportLongLog/0' --benchmark_min_time=0.01
  ./bench/selection_bench --benchmark_filter='BM_SelectNewestLogKeepingItsRows|BM_SelectByTheIndex/100/' \
    --benchmark_min_time=0.01
fi
echo "== no sanitizer reports ($kind)"
