# What ./play and ./check share. They source this file from the top of the checkout.

say() { printf '%s\n' "$*" >&2; }

die() {
    say "${0##*/}: $*"
    exit 1
}

# install_packages LIST...: installs what is missing of those lists of packages.txt.
install_packages() {
    command -v dpkg-query >/dev/null || return 0

    local list package missing=()
    for list in "$@"; do
        for package in $(sed -n "/^\[$list\]/,/^\$/{/^[a-z]/p}" packages.txt); do
            [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
                missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "please install these packages as root: ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null ||
        die "the packages could not be installed"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ ! -f build/$preset/build.ninja ]]; then
        say "Building in build/$preset; the first time takes a few minutes"
        cmake --preset "$preset" --log-level=ERROR >/dev/null || die "the build could not be configured"
    fi
    cmake --build --preset "$preset" ${1:+--target "$@"} || die "the build failed"
}
