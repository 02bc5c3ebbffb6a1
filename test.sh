#!/usr/bin/env bash
# Builds everything and runs every test. The tests that need a window start their own Xvfb.
#   ./test.sh              the plain build in build/
#   ./test.sh --sanitize   AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/
#                          (HEWMARK_SANITIZE=1 ./test.sh does the same)
set -euo pipefail
cd "$(dirname "$0")"

build=build
options=(-DHEWMARK_WERROR=ON)
if [ "${1:-}" = "--sanitize" ] || [ "${HEWMARK_SANITIZE:-0}" = "1" ]; then
  build=build-asan
  options+=(-DHEWMARK_SANITIZE=ON)
fi

./scripts/configure.sh "$build" "${options[@]}"
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
