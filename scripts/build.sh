#!/usr/bin/env bash
# Configures and builds one build directory: build.sh DIR [extra cmake options...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$1"; shift
# ccache hashes the paths below the clone's parent as relative ones, so a clone in another folder
# reuses the cache; the sloppiness lets it serve builds that use precompiled headers.
export CCACHE_BASEDIR="$(dirname "$root")"
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
cmake -S "$root" -B "$root/$dir" -G Ninja "$@" > /dev/null
# One job more than there are cores keeps every core busy while a job reads or writes the disk.
cmake --build "$root/$dir" --parallel "$(($(nproc) + 1))"
