# shellcheck shell=bash
# What ./run and ./check share. Sourced with $root set to the top of the clone.

# Installs those of the packages named on stdin that are missing.
install_missing() {
  local wanted missing sudo=()
  wanted=$(grep -E '^[a-z0-9]' | sort)
  # shellcheck disable=SC2086
  missing=$(comm -23 <(echo "$wanted") \
    <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort))
  [[ -n $missing ]] || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing: ${missing//$'\n'/ }"
  "${sudo[@]}" apt-get update -qq
  # shellcheck disable=SC2086
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing </dev/null
}

# build PRESET [TARGET...]: configures the preset on first use and builds it.
build() {
  local preset=$1
  shift
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "$root/build/$preset" ${1:+--target "$@"}
}
