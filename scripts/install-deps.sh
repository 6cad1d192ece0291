#!/usr/bin/env bash
# Installs the Debian packages the console needs to build, run and test.
# Only what is missing is installed, so a rerun costs a few dpkg queries.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qtbase5-dev qtbase5-dev-tools
  libqt5serialport5-dev
  libqt5sql5-sqlite
  libssl-dev
  libpng-dev
  qttools5-dev-tools
  qtdeclarative5-dev
  qttranslations5-l10n
  qt5-image-formats-plugins
  fonts-wqy-microhei
  tzdata
  libxcb1-dev libxcb-randr0-dev
  xvfb
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
