# Shared by ./check: the PDF printer that the printing tests print to. Needs root, or sudo.
#
# The queue `PictavoPdf` prints through CUPS and its cups-pdf backend into /var/spool/cups-pdf/pictavo, one file a job,
# named after the job's title.

pdf_queue=PictavoPdf
pdf_folder=/var/spool/cups-pdf/pictavo

# Starts the CUPS scheduler when it is not running, and adds the queue when it is missing.
prepare_printer() {
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    command -v cupsd >/dev/null && command -v lpadmin >/dev/null || return 0

    # A scheduler that the package's installation started may be one whose filters cannot run.
    local running
    running=$(cat /run/cups/cupsd.pid 2>/dev/null || true)
    if [ -n "$running" ] && ! filters_can_run && [ "$("${as_root[@]}" readlink "/proc/$running/root")" = / ]; then
        "${as_root[@]}" kill "$running"
        while lpstat -r 2>/dev/null | grep -q 'is running'; do sleep 0.1; done
    fi
    if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
        "${as_root[@]}" bash -c "$(declare -f filters_can_run start_scheduler); start_scheduler"
        local tries=0
        until lpstat -r 2>/dev/null | grep -q 'is running'; do
            tries=$((tries + 1))
            if [ $tries -gt 100 ]; then
                echo "The CUPS scheduler did not start." >&2
                return 1
            fi
            sleep 0.1
        done
    fi

    local settings="Out $pdf_folder
UserUMask 0000
Label 0
TitlePref 1"
    if [ ! -d "$pdf_folder" ] || [ "$(cat /etc/cups/cups-pdf-pictavo.conf 2>/dev/null)" != "$settings" ]; then
        "${as_root[@]}" mkdir -p "$pdf_folder"
        "${as_root[@]}" chmod 1777 "$pdf_folder"
        echo "$settings" | "${as_root[@]}" tee /etc/cups/cups-pdf-pictavo.conf >/dev/null
    fi
    if ! lpstat -v "$pdf_queue" >/dev/null 2>&1; then
        "${as_root[@]}" lpadmin -p "$pdf_queue" -E -v cups-pdf:/pictavo -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd \
            -o printer-error-policy=abort-job -o pdftops-renderer-default=pdftocairo 2>/dev/null
    fi
}

# The scheduler runs its filters as the user lp. Where that user may not enter the root folder, it gets a root folder
# of its own, in a mount namespace that holds the same folders.
filters_can_run() {
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" setpriv --reuid=lp --regid=lp --clear-groups true 2>/dev/null
}

start_scheduler() {
    if filters_can_run; then
        cupsd
        return
    fi
    local root
    root=$(mktemp -d /tmp/cups-root.XXXXXX)
    unshare --mount --propagation private bash -c '
        set -e
        root=$1
        mount -t tmpfs -o mode=755 cups-root "$root"
        for entry in /*; do
            name=${entry#/}
            if [ -L "$entry" ]; then
                ln -s "$(readlink "$entry")" "$root/$name"
            elif [ -d "$entry" ] && [ "$entry" != /proc ] && [ "$entry" != "$root" ]; then
                mkdir "$root/$name"
                mount --rbind "$entry" "$root/$name"
            fi
        done
        mkdir -p "$root/proc"
        mount -t proc proc "$root/proc"
        exec chroot "$root" cupsd' bash "$root"
}
