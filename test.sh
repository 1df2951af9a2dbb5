#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest, as in ./test.sh -R skills.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release
ctest --preset release -j "$(nproc)" "$@"
