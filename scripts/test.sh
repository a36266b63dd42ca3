#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds and runs every test offscreen, then
# again in a build with AddressSanitizer and UndefinedBehaviorSanitizer, and last runs each fuzz
# target of the file readers for a short, fixed time.
set -euo pipefail
cd "$(dirname "$0")/.."
# Beside the game's own fonts, fonts that a desktop often has: the windows must not change with them.
scripts/deps.sh fonts-urw-base35 fonts-liberation
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DKAZUMBO_SANITIZE=ON
cmake --build build-san -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-san --output-on-failure -j"$jobs"

scripts/fuzz.sh -max_total_time=20
