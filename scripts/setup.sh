# shellcheck shell=bash
# What ./run and ./check share. Sourced with $root set to the top of the clone.

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the packages named on stdin that are missing.
install_missing() {
  local wanted missing
  wanted=$(grep -E '^[a-z0-9]' | sort)
  # shellcheck disable=SC2086
  missing=$(comm -23 <(echo "$wanted") \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort))
  [[ -n $missing ]] || return 0
  echo "Installing: ${missing//$'\n'/ }"
  as_root apt-get update -qq
  # shellcheck disable=SC2086
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing </dev/null
}

# Takes the standard's preset shape definitions out of the Debian package that carries them, without installing
# it, and puts them where src/shapes/CMakeLists.txt looks.
fetch_preset_shapes() (
  file=${XDG_CACHE_HOME:-$HOME/.cache}/zfxlxu/presetShapeDefinitions.xml
  package=libapache-poi-java
  sha256=a7dad593d27bd70536b41da9b761fa16409536cc0c25ef2b6c7a61c5d9b3e738
  [[ ! -f $file ]] || return 0
  echo "Taking ${file##*/} from $package"
  mkdir -p "${file%/*}"
  work=$(mktemp -d "$file.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  cd "$work" || return
  download() { apt-get download -qq -o APT::Sandbox::User="$(id -un)" "$package"; }
  download 2>/dev/null || { as_root apt-get update -qq && download; }
  dpkg-deb --extract "$package"_*.deb .
  unzip -p usr/share/java/poi.jar "*/${file##*/}" >definitions
  sha256sum --check --quiet <<<"$sha256  definitions" && mv definitions "$file"
)

# build PRESET [TARGET...]: configures the preset on first use and builds it.
build() {
  local preset=$1
  shift
  fetch_preset_shapes
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "$root/build/$preset" ${1:+--target "$@"}
}

# Builds the release preset with the benchmark, whose library ./run does not install.
build_bench() {
  build release
  cmake -S "$root" --preset release -DZFX_BENCH=ON --log-level=WARNING >/dev/null
  build release
}
