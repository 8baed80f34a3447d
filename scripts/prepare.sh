# Shared by ./run and ./check; both call these from the top of the tree.

# Installs those of the packages in packages.txt that are missing.
install_packages() {
    local wanted missing
    wanted=$(grep -vE '^\s*(#|$)' packages.txt | sort -u)
    if ! command -v dpkg-query >/dev/null; then
        printf 'This is not a Debian system. Pictavo needs what these Debian packages hold:\n%s\n' "$wanted" >&2
        return
    fi
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            printf 'Please have these packages installed, then try again:\n%s\n' "$missing" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# One job a core, but no more than memory holds. PICTAVO_JOBS or `git config pictavo.jobs` chooses another number.
job_count() {
    local cores by_memory
    cores=$(nproc)
    by_memory=$(awk '/^MemTotal/ { print int($2 / 1000000) + 1 }' /proc/meminfo)
    echo "${PICTAVO_JOBS:-$(git config pictavo.jobs 2>/dev/null || echo $((cores < by_memory ? cores : by_memory)))}"
}

# configure PRESET FOLDER: once; Ninja configures again by itself when a build file changes.
configure() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    configure "$preset" "$folder"
    ninja -C "$folder" -j "$(job_count)" "$@"
}
