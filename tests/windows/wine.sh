# Helpers for the Windows edition's tests under Wine, beside tests/e2e/lib.sh (source that first).

# Wine keeps to the test's folder: no menu entries or file types for the host's desktop, no Mono or
# Gecko to install, and only its errors printed.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export WINEDEBUG=${WINEDEBUG:--all}

# Makes a new Wine prefix $1 for one run and exports it, with a home of its own and the user $2,
# by default one whose name is Cyrillic, so that the user's folders (C:\users\Учитель\...) are too.
new_prefix() {
    export WINEPREFIX=$1 HOME=$1.home USER=${2:-Учитель} LOGNAME=${2:-Учитель}
    mkdir -p "$HOME"
    timeout 300 wineboot -i >"$1.boot.log" 2>&1 || fail "wineboot -i did not make the prefix $1: $(tail -n 5 "$1.boot.log")"
    [ -d "$WINEPREFIX/drive_c/users/$USER" ] || fail "the prefix has no folder for the user $USER"
}

# Ends every program of the current prefix and waits for its server to go.
end_prefix() {
    timeout 60 wineserver -k 2>/dev/null || true
    timeout 60 wineserver -w 2>/dev/null || true
}

# The Linux path of the user's folder in the current prefix.
user_folder() { echo "$WINEPREFIX/drive_c/users/$USER"; }

# True when the registry key $1 is there (HKCU\...).
has_key() { timeout 60 wine reg query "$1" >/dev/null 2>&1; }

# Waits up to $2 seconds (default 30) for the condition $1 (a shell command) to hold.
wait_until() {
    local i
    for i in $(seq 1 $((${2:-30} * 10))); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}
