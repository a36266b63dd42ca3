#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need (only what is missing), and
# the further packages named as arguments; with --spielen first (the play command) also a sound
# server where the machine has none. Every package the game needs to open a window and play a sound
# is named here itself, not left to the recommendations of another, which a machine may be set up
# not to install:
#   libqt6gui6          the X window system's platform plugin (xcb) and the JPEG reader
#   libjpeg62-turbo-dev the JPEG library that reader decodes with, which the picture store reads a
#                       JPEG's header with
#   qt6-qpa-plugins     the platform plugins the Qt libraries only recommend
#   libqt6multimedia6   the sound effect, which reads the WAV files itself and plays them through
#                       the PulseAudio client library (libpulse0, one of its dependencies)
#   a sound server      PulseAudio, or PipeWire's PulseAudio service with its session manager: the
#                       one the desktop has is kept (see below); without any, pulseaudio. Only for
#                       playing: the tests and the benchmark play no sound, and a test machine
#                       keeps its services as they are.
set -euo pipefail
spielen=false
if [ "${1:-}" = --spielen ]; then
  spielen=true
  shift
fi
PAKETE=(cmake g++ make qt6-base-dev qt6-multimedia-dev libfontconfig-dev libgtest-dev fonts-liberation2
        fonts-noto-color-emoji libqt6gui6 libjpeg62-turbo-dev qt6-qpa-plugins libqt6multimedia6 "$@")
da() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
# The two sound servers exclude each other: the one the machine has stays. PipeWire's PulseAudio
# service routes no sound without a session manager, which it only recommends.
if $spielen; then
  if da pipewire-pulse; then
    da wireplumber || da pipewire-media-session || PAKETE+=(wireplumber)
  elif ! da pulseaudio; then
    PAKETE+=(pulseaudio)
  fi
fi
fehlt=()
for p in "${PAKETE[@]}"; do
  da "$p" || fehlt+=("$p")
done
if [ ${#fehlt[@]} -gt 0 ]; then
  als_root=()
  [ "$(id -u)" -eq 0 ] || als_root=(sudo)
  "${als_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y "${fehlt[@]}"
fi
