#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config clang-format
  # compiler cache: several checkouts of one tree rebuild mostly the same files
  ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev librecast-dev libsqlite3-dev
  nlohmann-json3-dev libcpp-httplib-dev libssl-dev zlib1g-dev libcli11-dev libglm-dev
  # clang and its libFuzzer runtime, for the readers' fuzz targets
  clang-14 libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
