#!/usr/bin/env bash
# Installs the Debian 12 packages a command needs:
#   install-deps.sh run      what building and running the program needs
#   install-deps.sh package  that and what making its Debian package needs
#   install-deps.sh test     all that and everything the tests, benchmarks and validators need
set -euo pipefail
set_name=${1:-test}
run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-image-formats-plugins libgl-dev
  libsqlcipher-dev libssl-dev libgif-dev
  fonts-dejavu-core fonts-liberation fonts-urw-base35
)
# dpkg-shlibdeps (dpkg-dev) and file find the package's dependencies.
package_packages=(
  dpkg-dev file
)
# The screen-reader test reads the program over a desktop's accessibility bus: a session bus
# (dbus-daemon), its accessibility bus (at-spi2-core) and the reader's library (libatspi2.0-dev).
test_packages=(
  sqlcipher
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb x11-apps imagemagick xdotool locales poppler-utils
  dbus-daemon at-spi2-core libatspi2.0-dev
  desktop-file-utils appstream lintian
  clang-format iwyu
)
case "$set_name" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 run|package|test" >&2; exit 2 ;;
esac
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
# A comma-decimal locale for the locale-proof number tests.
if [ "$set_name" = test ] && ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
fi
