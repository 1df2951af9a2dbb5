#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest, as in ./test.sh -R skills.
#
#   ./test.sh [CTEST OPTIONS...]
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; fi
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release
ctest --preset release -j "$(nproc)" "$@"
