#!/usr/bin/env bash
# Builds Kestrin with its tests and runs every test; exits non-zero on any failure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

"$here/tools/install-deps.sh"
# The sources stay as clang-format writes them (.clang-format): a file that is not fails here.
find "$here/src" "$here/tests" "$here/bench" "$here/fuzz" \( -name '*.cpp' -o -name '*.h' \) \
  -print0 | xargs -0 clang-format --dry-run -Werror
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --parallel 2
cd "$here/build"
# The tests that look for real X11 windows need a display; the rest run offscreen.
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure --parallel 2
