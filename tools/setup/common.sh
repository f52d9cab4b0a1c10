# Shared set-up of ./play and ./test: install the Debian packages the build needs, then configure
# and build a CMake preset. Sourced, not run.

MUSICOM_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache clang-format clang libclang-rt-14-dev
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libcairo2-dev libjpeg62-turbo-dev libpng-dev libvorbis-dev
  default-jdk-headless xvfb xauth time
)

# What a cross build for Debian architecture ARCH (arm64, armhf) needs besides MUSICOM_PACKAGES: the
# cross compiler, qemu-user to run its programs, and the target's own -dev packages of every library
# the build without SDL links (those of the GLES renderer and the sound decoder too), which install
# beside the build machine's under multiarch.
musicom_cross_packages() {
  local arch="$1"
  echo crossbuild-essential-"$arch" qemu-user
  local p
  for p in libgtest-dev libgmock-dev libcairo2-dev libjpeg62-turbo-dev libpng-dev libvorbis-dev \
    libegl-dev libgles-dev; do
    echo "$p:$arch"
  done
}

# Lets dpkg install packages of architecture $1 (then the package lists must be updated, which
# musicom_install_packages does whenever it installs).
musicom_add_architecture() {
  local arch="$1"
  [ "$arch" = "$(dpkg --print-architecture)" ] && return 0
  dpkg --print-foreign-architectures | grep -qx "$arch" && return 0
  echo "Adding the Debian architecture $arch" >&2
  musicom_as_root dpkg --add-architecture "$arch"
}

musicom_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    command -v sudo >/dev/null || { echo "error: not root and no sudo to run: $*" >&2; return 1; }
    sudo "$@"
  fi
}

# Installs what is missing of the packages given (MUSICOM_PACKAGES when none are).
musicom_install_packages() {
  local missing=()
  local p
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${MUSICOM_PACKAGES[@]}")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}" >&2
  musicom_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2 &&
    musicom_as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
      --no-install-recommends "${missing[@]}" >&2
}

# Fails, naming each file and line, when a C++ file of the tree is not laid out as .clang-format says.
musicom_check_format() {
  find src apps tools tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 clang-format --dry-run -Werror
}

musicom_build() {
  local preset="$1"
  shift
  cmake --preset "$preset" "$@" >/dev/null && cmake --build --preset "$preset"
}
