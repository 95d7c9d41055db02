#!/usr/bin/env bash
# Installs what is missing, builds the game alone (no tests, no benchmarks), and starts it. Extra
# arguments go to `carom`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" build-play -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAROM_TESTS=OFF -DCAROM_BENCH=OFF
exec "$root/build-play/app/carom" "$@"
