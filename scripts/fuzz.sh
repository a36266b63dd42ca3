#!/usr/bin/env bash
# Builds the fuzz targets of the file readers and the picture store with clang (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer) in build-fuzz and runs each one over a seed corpus of
# the generated data files. Options go to every target (default: -max_total_time=20), for example
#   scripts/fuzz.sh -runs=1000000
# A crash stops the script; its input is kept in build-fuzz/funde/.
set -euo pipefail
cd "$(dirname "$0")/.."
# clang and libclang-rt-14-dev (libFuzzer and the sanitizer runtimes) build the fuzz targets.
scripts/deps.sh clang libclang-rt-14-dev
jobs=$(nproc)
optionen=("$@")
[ ${#optionen[@]} -gt 0 ] || optionen=(-max_total_time=20)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKAZUMBO_FUZZ=ON
cmake --build build-fuzz -j"$jobs" --target fuzz datatree

# Seeds: the data files the generator wrote. The group tables and the language files read as many
# records as the maxima file announces; their targets take that count from two bytes in front.
daten=build-fuzz/data
saat=build-fuzz/saat
rm -rf "$saat"
mkdir -p "$saat" build-fuzz/funde
gruppen=$(sed -n 3p "$daten/KZData/KZ_Max.ini" | tr -d '\r')
ziele=(SeqDatei StartIni MaxIni KartenDaten Privat Sprache Namen Beschreibung Bild)
# Two bytes, low first: the count in front of a table.
anzahl() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
# saeen <target> [--anzahl] <files>: one seed per file.
saeen() {
  local ziel=$1 vorne=0 n=0
  shift
  if [ "$1" = --anzahl ]; then vorne=1; shift; fi
  mkdir -p "$saat/$ziel"
  for f in "$@"; do
    { [ $vorne -eq 0 ] || anzahl "$gruppen"; cat "$f"; } > "$saat/$ziel/$((n++))"
  done
}
saeen SeqDatei "$daten"/KZData/*.ini "$daten"/KZData/*.dat "$daten"/Private.dat "$daten"/DLO/*.kzd
saeen StartIni "$daten"/KZData/KZ_Start.ini
saeen MaxIni "$daten"/KZData/KZ_Max.ini
saeen KartenDaten --anzahl "$daten"/KZData/KZ_KDaten.dat
saeen Privat "$daten"/Private.dat
saeen Sprache --anzahl "$daten"/KZData/Sprache_*.dat
saeen Namen "$daten"/KZData/skz_names*.dat
saeen Beschreibung "$daten"/DLO/*.kzd
# A few card pictures of each standard group, and the card backs of one format.
saeen Bild "$daten"/KZKarten/*/K000[01].jpg "$daten"/KZData/XRn/R000[12].jpg

for ziel in "${ziele[@]}"; do
  korpus=build-fuzz/korpus/$ziel
  mkdir -p "$korpus"
  echo "fuzz: $ziel ${optionen[*]}"
  UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/fuzz/fuzz_$ziel" "${optionen[@]}" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/funde/$ziel-" "$korpus" "$saat/$ziel" &
  pid=$!
  wait "$pid"
  # Each target keeps its data tree in a folder named after its process, removed when it ends.
  rest=$(find /dev/shm "${TMPDIR:-/tmp}" -maxdepth 1 -name "kazumbo-fuzz-$pid-*" 2>/dev/null)
  if [ -n "$rest" ]; then
    echo "fuzz: $ziel left its folder behind: $rest" >&2
    exit 1
  fi
done
