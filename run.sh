#!/usr/bin/env bash
# Builds the program and starts it from the installation tree in build/.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/configure.sh build
exec ./build/bin/helm "$@"
