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
# A few card pictures of each standard group, the card backs of one format, and JPEGs of the kinds
# the store must judge as their decoder reads them (fuzz/saat/README.md).
saeen Bild "$daten"/KZKarten/*/K000[01].jpg "$daten"/KZData/XRn/R000[12].jpg fuzz/saat/*.jpg

# The picture store holds no more than it may: decoded together, the files' decoders hold at most
# the budget of 48 MB at once, and one file whose share is larger is decoded alone, its decoder
# holding no block larger than Qt lets a decoded picture take (128 MB; a little more for the JPEG
# library's headers of its blocks). So no allocation may pass that, and the resident memory may pass
# the target's own (some 90 MB with Qt and the sanitizers, 160 MB after a minute's run, with the
# sanitizer's quarantine of freed blocks kept to 32 MB) by one such decoding with the sanitizer's
# shadow of it (some 130 MB), and a margin: a decoder holding a picture's coefficients past the
# limit, or two large decodings at once, end the run.
declare -A grenzen=([Bild]="-malloc_limit_mb=129 -rss_limit_mb=352")
declare -A asan=([Bild]="quarantine_size_mb=32")

for ziel in "${ziele[@]}"; do
  korpus=build-fuzz/korpus/$ziel
  mkdir -p "$korpus"
  echo "fuzz: $ziel ${optionen[*]}"
  # shellcheck disable=SC2086  # the limits are words of their own
  UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=${asan[$ziel]:-${ASAN_OPTIONS:-}} \
    "build-fuzz/fuzz/fuzz_$ziel" ${grenzen[$ziel]:-} "${optionen[@]}" -timeout=10 -print_final_stats=1 \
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
