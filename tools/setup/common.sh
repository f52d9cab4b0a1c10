# Shared set-up of ./play and ./test: install the Debian packages the build needs, then configure
# and build a CMake preset. Sourced, not run.

MUSICOM_PACKAGES=(
  cmake ninja-build g++ pkg-config ccache clang-format clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libcairo2-dev libjpeg62-turbo-dev libpng-dev libvorbis-dev
  default-jdk-headless xvfb xauth time
)

musicom_install_packages() {
  local missing=()
  local p
  for p in "${MUSICOM_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}" >&2
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "error: not root and no sudo to install: ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >&2 &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" >&2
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
