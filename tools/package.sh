#!/usr/bin/env bash
# Builds Kestrin in Release with the system's layout and makes its Debian package,
# build-package/kestrin_<version>_<architecture>.deb (installing under /usr, its dependencies
# found by dpkg-shlibdeps). Install it with: sudo apt install ./build-package/kestrin_*.deb
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-package"

"$here/tools/install-deps.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRIN_PORTABLE=OFF \
  -DKESTRIN_BUILD_TESTS=OFF -DKESTRIN_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --parallel 2
rm -f "$build"/kestrin_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/kestrin_*.deb
