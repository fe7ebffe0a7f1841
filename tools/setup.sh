# Shared by ./play and ./test, which set $root to the project's folder. Everything here prints to standard error.

install_missing_packages() {
    if ! command -v dpkg-query > /dev/null; then
        echo "This is not Debian, so the libraries of packages.txt are taken to be installed." >&2
        return
    fi
    local package missing=()
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2> /dev/null) == *[ih]i\ * ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    echo "Installing these Debian packages: ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo > /dev/null || { echo "That needs root, and there is no sudo." >&2; exit 1; }
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update -qq < /dev/null >&2
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" < /dev/null >&2
}

# One job a core, but no more than there are gibibytes of free memory.
job_count() {
    awk -v cores="$(nproc)" '/^MemAvailable/ { n = int($2 / 1048576); print (n < 1 ? 1 : n < cores ? n : cores) }' /proc/meminfo
}

# build FOLDER "TARGET..." [CMAKE_OPTION...]
build() {
    local folder=$root/$1 targets=$2
    shift 2
    cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@" < /dev/null > /dev/null
    # shellcheck disable=SC2086 # The targets are separate words.
    cmake --build "$folder" --parallel "$(job_count)" --target $targets < /dev/null >&2
}
