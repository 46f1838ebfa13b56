#!/usr/bin/env bash
# Builds yKEW and starts one program on its bundled sample table: rux (default), vef, jup, zit or gox.
set -euo pipefail
cd "$(dirname "$0")/.."
edition="${1:-rux}"
case "$edition" in rux|vef|jup|zit|gox) ;; *) echo "usage: $0 [rux|vef|jup|zit|gox]" >&2; exit 2;; esac
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
program="y${edition^^}"
exec "build/programs/$program/$program"
