#!/usr/bin/env bash
# Builds Kestrin in Release, installs it with its bundled files into its application folder
# (FOLDER, default ~/Kestrin) and starts it there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
folder="${1:-$HOME/Kestrin}"

"$here/tools/install-deps.sh"
cmake -S "$here" -B "$here/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKESTRIN_BUILD_TESTS=OFF -DKESTRIN_BUILD_BENCH=OFF -DKESTRIN_PORTABLE=ON >/dev/null
cmake --build "$here/build-release" --parallel 2
cmake --install "$here/build-release" --prefix "$folder" >/dev/null
echo "Kestrin installed in $folder"
cd "$folder"
exec "$folder/kestrin"
