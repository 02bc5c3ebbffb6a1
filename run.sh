#!/usr/bin/env bash
# Builds the program and starts it from the installation tree in build/. It runs from build/,
# so its log (kov_log.txt, earlier logs in old_logs/) lands there and not in the source tree.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/configure.sh build
cd build
exec ./bin/helm "$@"
