#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Extra arguments go to `carom`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/deps.sh"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
"$root/scripts/build.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCAROM_BENCH=OFF
exec "$root/build/app/carom" "$@"
