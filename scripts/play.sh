#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds, generates the data tree and starts the game,
# which plays in the player's own data folder (made and kept up to date from build/data).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --spielen
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target kazumbo datatree
exec build/kazumbo
