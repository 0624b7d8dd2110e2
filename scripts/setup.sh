# Shared set-up of scripts/play and scripts/test: installs what is missing, then builds a preset.
# Sourced, not run.

ZENTAROK_PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libvorbis-dev libogg-dev libfontconfig-dev libfreetype-dev libpng-dev zlib1g-dev
  fontconfig fonts-ipafont-gothic
  libgtest-dev libgmock-dev libbenchmark-dev
  clang
  xvfb xauth xdotool imagemagick python3
  dpkg-dev desktop-file-utils appstream strace
)

install_missing_packages() {
  local missing=()
  for pkg in "${ZENTAROK_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_preset() {
  local preset="$1"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
}
