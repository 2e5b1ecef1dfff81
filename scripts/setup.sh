#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the program and the tests need, only those missing,
# so that a second run costs a few dpkg queries.
set -euo pipefail
want=(cmake g++ qt6-base-dev qt6-multimedia-dev qt6-serialport-dev
      gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-dejavu-core fonts-dejavu-extra
      libgtest-dev libbenchmark-dev libsndfile1-dev pkg-config)
want+=(qt6-tools-dev qt6-l10n-tools)  # lrelease and its CMake package: the interface languages
want+=(libaubio-dev libsoundtouch-dev)  # beat detection of the sound track
want+=(libltc-dev libasound2-dev)  # timecode: LTC audio and the ALSA sequencer's MIDI port
if [[ "${1:-}" == "--tests" ]]; then
  want+=(xvfb xauth imagemagick socat openbox xdotool wmctrl x11-utils clang)
  want+=(tshark alsa-utils)  # the timecode tests: Art-Net dissector, the sequencer's aseqdump
  want+=(dpkg-dev lintian desktop-file-utils appstream xdg-utils shared-mime-info libfile-mimeinfo-perl debootstrap)  # the package test
  want+=(ola tshark)  # the DMX tests: a real Art-Net/sACN receiver and Wireshark's dissectors
fi
want+=(qt6-translations-l10n)  # Qt's own dialogs (files, colours, progress) in the interface's language
want+=(ffmpeg)  # the video export encodes through the ffmpeg program and checks with ffprobe
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -ne 0 ]] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
