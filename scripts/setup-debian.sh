#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, test and run.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache lld pkg-config git
  clang libclang-rt-14-dev
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-5compat-dev qt6-webengine-dev qt6-webengine-dev-tools qt6-svg-dev
  # Qt's own catalogues (qt_, qtbase_) for the interface languages
  qt6-translations-l10n
  libgl-dev libegl-dev libxkbcommon-dev qtkeychain-qt6-dev
  # SDK libraries
  libboost-dev libboost-filesystem-dev libboost-system-dev libboost-regex-dev
  libboost-date-time-dev libboost-program-options-dev
  libjsoncpp-dev libpugixml-dev libcpprest-dev libssl-dev zlib1g-dev libsqlite3-dev
  # measure scripts: the interpreters and the SWIG bindings of the SDK for Ruby and Python
  ruby ruby-dev python3 python3-dev swig
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # three.js under node: the 3-D preview's scene is loaded by the real ObjectLoader
  nodejs libjs-three
  xvfb xauth
  # pictures of the program's own windows on a virtual display: X's client
  # library, keys and clicks, and a light window manager
  libxcb1-dev xdotool openbox
  # fonts used by the image generator and the offscreen platform; the dialog font
  fonts-dejavu-core fonts-open-sans
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Page scripts Debian does not package (GSAP for the 3-D preview), pinned by
# package-lock.json; the build inlines them from node_modules/.
if ! command -v npm > /dev/null; then
  $SUDO apt-get install -y -qq --no-install-recommends npm
fi
(cd "$(dirname "$0")/.." && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
