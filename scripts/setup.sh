# Shared set-up of scripts/play and scripts/test: installs what is missing, then builds a preset.
# Sourced, not run.

# What building and playing need: the compilers and build tools, the libraries the game and the
# asset generator link, and the font the words are drawn with.
ZENTAROK_PLAY_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libvorbis-dev libogg-dev libfontconfig-dev libfreetype-dev libpng-dev zlib1g-dev
  libtomlplusplus-dev libcli11-dev
  fontconfig fonts-ipafont-gothic
  gettext
)

# What the tests, benchmarks and developer scripts add: the test and benchmark libraries, clang
# for fuzzing, a virtual X server with a window manager and input for the window tests, picture
# tools, strace for the audio measurement, and the package checks (dpkg-shlibdeps, desktop entry,
# metainfo, lintian, manual pages, the desktop's file types as an installed copy sets them).
ZENTAROK_TEST_PACKAGES=(
  git libgtest-dev libgmock-dev libbenchmark-dev
  clang
  xvfb xauth xdotool openbox x11-utils imagemagick python3 strace libxtst-dev
  dpkg-dev desktop-file-utils appstream lintian mandoc
  xdg-utils shared-mime-info libglib2.0-bin
)

# install_missing_packages PACKAGE...: installs those of the packages that are not installed.
install_missing_packages() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_preset PRESET [CMAKE_OPTION...]: configures (with the options given) and builds the preset.
build_preset() {
  local preset="$1"
  shift
  cmake --preset "$preset" "$@" >/dev/null
  cmake --build --preset "$preset"
}
