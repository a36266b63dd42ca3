#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need (only what is missing), and
# the further packages named as arguments.
set -euo pipefail
PAKETE=(cmake g++ make qt6-base-dev qt6-multimedia-dev libfontconfig-dev libgtest-dev fonts-liberation2
        fonts-noto-color-emoji "$@")
fehlt=()
for p in "${PAKETE[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlt+=("$p")
done
if [ ${#fehlt[@]} -gt 0 ]; then
  als_root=()
  [ "$(id -u)" -eq 0 ] || als_root=(sudo)
  "${als_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y "${fehlt[@]}"
fi
