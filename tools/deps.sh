# Debian packages that building, running and testing Tervika need.
# Sourced by ./run and ./test; installs only what is missing.

TERVIKA_PACKAGES=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  libzip-dev libdeflate-dev
  libgtest-dev libbenchmark-dev libxlsxwriter-dev
  libreoffice-dev libreoffice-core libreoffice-calc libreoffice-writer python3-uno
  cups-daemon cups-client printer-driver-cups-pdf
  fonts-liberation fonts-liberation2 fonts-wine qt6-translations-l10n
  clang libclang-rt-14-dev
  desktop-file-utils appstream man-db dpkg-dev librsvg2-bin
  poppler-utils python3-xlsxwriter python3-openpyxl
  xvfb xauth
)

tervika_install_deps() {
  local missing=()
  local p
  for p in "${TERVIKA_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

tervika_build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build "$dir" -j"$(nproc)"
}
