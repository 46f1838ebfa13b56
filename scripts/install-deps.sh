#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running yKEW need.
# Does nothing when they are all there already. qt6-base-dev brings the offscreen and xcb platform
# plugins (libqt6gui6) and fontconfig; the fonts come from fonts-dejavu-core and -extra (the condensed face the forms use).
set -euo pipefail
packages=(build-essential cmake pkg-config qt6-base-dev libqt6printsupport6 libcups2-dev libsqlite3-dev
          libbenchmark-dev fonts-dejavu-core fonts-dejavu-extra xdg-utils)
missing=()
for p in "${packages[@]}"; do
    # Only a package that is fully installed counts: one removed with its configuration files
    # kept is still known to dpkg.
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
$sudo_cmd apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
