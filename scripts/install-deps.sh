#!/usr/bin/env bash
# Installs the Debian packages the atlas needs to build, test and run; quick when all are there.
set -euo pipefail
# The desktop tests run the atlas on Xvfb with the openbox window manager, and the window
# states also with xfwm4 (on a D-Bus session of its own: dbus-daemon), and read it over X
# (libxcb, with XTest for the pointer and the keys, named by the X keysyms). Two monitors
# on one X server: Xorg's dummy video driver, the second made with xrandr.
packages=(cmake g++ make pkg-config qt6-base-dev libnetcdf-dev netcdf-bin libjpeg62-turbo-dev
          libgtest-dev fonts-liberation fonts-dejavu-core xvfb xauth ferret-datasets
          clang libclang-rt-14-dev locales poppler-utils openbox xfwm4 dbus-daemon libxcb1-dev libxcb-xtest0-dev x11proto-dev
          xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -q "${missing[@]}"
fi
# A decimal-comma locale for the export tests (they fall back to the separator alone
# without it).
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  $sudo_cmd locale-gen >/dev/null
fi
