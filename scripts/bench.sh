#!/usr/bin/env bash
# Measures the game on a real X server (Xvfb) beside a bare Qt window, and its first start beside a
# later one, and prints the table of measures, references, ratios and goals. Exits with 1 when a
# goal is missed.
# Arguments, all optional: starts of each program, game runs, deals per run, card clicks per deal.
set -euo pipefail
cd "$(dirname "$0")/.."
# The virtual X server, and the X test extension through which the driver clicks.
scripts/deps.sh xvfb libxcb-xtest0-dev

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAZUMBO_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)" --target datatree bench_blankfenster bench_spieltreiber bench_messplatz >/dev/null
bin="$PWD/build/bench"

# The programs run in build/data, which they only read: the game plays in a folder of its own.
ordner=$(mktemp -d)
xvfb_pid=""
aufraeumen() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$ordner"
}
trap aufraeumen EXIT

# Xvfb picks a free display and writes its number to the file descriptor given.
mkfifo "$ordner/anzeige"
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$ordner/anzeige" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 20 anzeige <"$ordner/anzeige"
mkdir -m 700 "$ordner/laufzeit"
# The game plays in a folder of the player's own, made from build/data: here one in the temporary
# folder, so that the benchmark never touches the real player's. Its first start there makes it;
# the measured first starts each make one of their own beside it.
export DISPLAY=":$anzeige" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$ordner/laufzeit" XDG_DATA_HOME="$ordner/spieler"

cd build/data
"$bin/bench_messplatz" "$bin/bench_blankfenster" "$bin/bench_spieltreiber" "$@"
