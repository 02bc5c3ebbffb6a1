#!/usr/bin/env bash
# Installs what is missing, then configures and builds one build tree.
#   configure.sh <build folder> [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build=$1
shift
cmake -S . -B "$build" -G Ninja "$@" >/dev/null
cmake --build "$build"
