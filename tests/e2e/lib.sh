# Helpers for the end-to-end tests: a private X server, the real program, its windows, clicks and
# screenshots. Source it; every function fails loudly.

# xdotool, xprop and the rest read and print the Russian titles in UTF-8, whatever locale (or none)
# the test was started with.
export LC_ALL=C.UTF-8

E2E_TMP=$(mktemp -d)
E2E_PIDS=()

e2e_cleanup() {
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Reports the failure, with what the program printed, and ends the test.
fail() {
    echo "FAIL: $*" >&2
    if [ -s "$E2E_TMP/program.log" ]; then
        echo "the program printed:" >&2
        tail -n 40 "$E2E_TMP/program.log" >&2
    fi
    exit 1
}

# Starts Xvfb on a free display and exports DISPLAY; the screen is $1 (default 1280x1024). Xvfb
# picks the display itself and names it once it takes connections, so that a test run beside this
# one never meets this one's server or answers in its place. -noreset: by default the server resets
# whenever its last client leaves, and a program that connects while a poll of xdotool's is leaving
# is refused.
start_xvfb() {
    local size=${1:-1280x1024} i number=
    : >"$E2E_TMP/display"
    Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp 3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
    local pid=$!
    E2E_PIDS+=($pid)
    for i in $(seq 1 600); do
        read -r number <"$E2E_TMP/display" && break
        kill -0 "$pid" 2>/dev/null || fail "Xvfb ended: $(cat "$E2E_TMP/xvfb.log")"
        sleep 0.05
    done
    [ -n "$number" ] || fail "Xvfb named no display within 30 seconds"
    export DISPLAY=":$number"
}

# Starts openbox on the X server and waits until it manages the screen, so that the windows get
# the frames and places a desktop gives them.
start_window_manager() {
    local i
    openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
    E2E_PIDS+=($!)
    for i in $(seq 1 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    fail "openbox did not start: $(cat "$E2E_TMP/wm.log")"
}

# Runs the program (a command with its arguments, from $3 on) on a fresh screen $1 (WxH) with
# openbox, at Qt's scale $2, and waits for its main window, whose id is then in MAIN; the screen,
# window manager and program of an earlier call end first.
start_on_screen() {
    [ -n "${DISPLAY_PIDS:-}" ] && kill $DISPLAY_PIDS 2>/dev/null
    start_xvfb "$1"
    DISPLAY_PIDS="${E2E_PIDS[-1]}"
    start_window_manager
    DISPLAY_PIDS="$DISPLAY_PIDS ${E2E_PIDS[-1]}"
    QT_SCALE_FACTOR=$2 start_program "${@:3}"
    DISPLAY_PIDS="$DISPLAY_PIDS $PROGRAM_PID"
    MAIN=$(wait_window "Выявление компонент связности на графе") || fail "main window did not appear"
}

# Starts the program (a command with its arguments) in the background; PROGRAM_PID holds its
# process id.
start_program() {
    unset QT_QPA_PLATFORM
    "$@" >"$E2E_TMP/program.log" 2>&1 &
    PROGRAM_PID=$!
    E2E_PIDS+=($PROGRAM_PID)
}

program_alive() { kill -0 "$PROGRAM_PID" 2>/dev/null; }

# Prints the id of the visible window titled exactly $1, waiting up to $2 seconds (default 10).
wait_window() {
    local title=$1 limit=${2:-10} i id
    for i in $(seq 1 $((limit * 20))); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        program_alive || fail "the program ended while waiting for \"$title\""
        sleep 0.05
    done
    return 1
}

# Waits up to $2 seconds (default 10) until no visible window is titled $1.
wait_window_gone() {
    local title=$1 limit=${2:-10} i
    for i in $(seq 1 $((limit * 20))); do
        xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1 || return 0
        sleep 0.05
    done
    return 1
}

# Prints "WIDTHxHEIGHT" of window $1.
window_size() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# Prints "X Y" of the top-left corner of window $1 on the screen.
window_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}'
}

# Prints "X Y" of the top-left corner of window $1's client area on the screen: the window's own
# corner, but for the main window, whose client area (729 x 558, at Qt's scale) fills its bottom
# below the menu bar.
client_origin() {
    local origin size
    origin=$(window_origin "$1")
    if [ "$(xdotool getwindowname "$1")" = "Выявление компонент связности на графе" ]; then
        size=$(window_size "$1")
        echo "${origin% *} $((${origin#* } + ${size#*x} - 558 * ${size%x*} / 729))"
    else
        echo "$origin"
    fi
}

# Clicks at ($2, $3) of window $1's client area.
click_in() {
    local origin x y
    origin=$(client_origin "$1")
    x=$((${origin% *} + $2))
    y=$((${origin#* } + $3))
    xdotool mousemove "$x" "$y" click 1
}

# Clicks the edit field at ($2, $3) inside window $1 and types $4 in place of its text.
fill_in() {
    click_in "$1" "$2" "$3"
    key_in "$1" ctrl+a
    type_in "$1" "$4"
}

# Types text $2 into window $1 (the focused control receives it).
type_in() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool type --delay 20 "$2"
}

# Presses key $2 in window $1.
key_in() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key "$2"
}

# Saves a screenshot of window $1's client area (or of the whole screen with "root") to $2.
screenshot() {
    import -window "$1" "$2"
    if [ "$1" != root ]; then
        local origin client size
        origin=$(window_origin "$1")
        client=$(client_origin "$1")
        size=$(window_size "$1")
        local bar=$((${client#* } - ${origin#* }))
        if ((bar > 0)); then
            convert "$2" -crop "${size%x*}x$((${size#*x} - bar))+0+$bar" +repage "$2"
        fi
    fi
}

# Prints the colour of pixel ($2, $3) of image $1 as six hex digits RRGGBB.
pixel() {
    convert "$1" -format "%[hex:u.p{$2,$3}]" info: | tail -c 7 | tr 'a-f' 'A-F'
}

# Prints the process's resident memory in MiB.
resident_mib() {
    awk '/VmRSS:/ {print int($2 / 1024)}' "/proc/$PROGRAM_PID/status"
}

# Prints "LEFT TOP" of the square of vertex $2 (0-based) of $1 vertices inside the drawing area
# (545 x 513): on the circle of radius 200 around its centre, vertex 0 at the top, clockwise; every
# coordinate truncated toward zero.
vertex_square() {
    awk -v n="$1" -v i="$2" 'BEGIN {
        t = i / n * 2 * 3.141592653589793
        printf "%d %d\n", int(200 * sin(t) + 272 - 15), int(256 - 200 * cos(t) - 15)
    }'
}

# Waits up to $5 seconds (default 10) until pixel ($2, $3) of window $1 shows colour $4 (RRGGBB);
# the last screenshot stays in $E2E_TMP/last.png.
wait_pixel() {
    local window=$1 x=$2 y=$3 want=$4 limit=${5:-10} i
    for i in $(seq 1 $((limit * 5))); do
        screenshot "$window" "$E2E_TMP/last.png"
        [ "$(pixel "$E2E_TMP/last.png" "$x" "$y")" = "$want" ] && return 0
        sleep 0.2
    done
    return 1
}

# Starts a private X server and the program $1 on it, and waits for the main window, whose id is
# then in MAIN.
start_main_window() {
    start_xvfb
    start_program "$1"
    MAIN=$(wait_window "Выявление компонент связности на графе") || fail "main window did not appear"
}

# Starts a private X server with an accessibility bus, on which a screen reader finds the program,
# and the program $1 on it; waits for the main window, whose id is then in MAIN. The test runs on a
# session bus of its own (dbus-run-session).
start_main_window_for_screen_reader() {
    start_xvfb
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/bus.log" 2>&1 &
    E2E_PIDS+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    start_program "$1"
    MAIN=$(wait_window "Выявление компонент связности на графе") || fail "main window did not appear"
}

# Loads the graph file $2 in main window $1 through "Загрузить граф из файла..." (at 560, 8,
# 161 x 25) and its open dialog.
load_graph_file() {
    local dialog
    click_in "$1" $((560 + 80)) $((8 + 12))
    dialog=$(wait_window "Открыть") || fail "the open dialog did not appear"
    key_in "$dialog" ctrl+a
    type_in "$dialog" "$2"
    key_in "$dialog" Return
    wait_window_gone "Открыть" || fail "the open dialog did not close"
}

# Starts Debian's screen reader Orca as a pupil's desktop runs it, on the X server and the session
# bus that the test has, with a home, a runtime folder and Orca's settings of the test's own (no
# user's settings are read or touched). It speaks through a speech-dispatcher of its own, whose
# output module writes every utterance as one line into $SPOKEN instead of sounding it (no sound
# card is opened: libao's null device). Orca's debug log is $E2E_TMP/orca-debug.txt. Returns once
# Orca has said its first words.
start_orca() {
    local modules= d i
    for d in /usr/lib/speech-dispatcher-modules /usr/libexec/speech-dispatcher-modules \
        /usr/lib/*/speech-dispatcher-modules; do
        [ -x "$d/sd_generic" ] && modules=$d && break
    done
    [ -n "$modules" ] || fail "speech-dispatcher's generic output module is not installed"
    export HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache"
    mkdir -p "$HOME" "$E2E_TMP/speech/modules" "$E2E_TMP/orca"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    echo default_driver=null >"$HOME/.libao"

    export SPOKEN="$E2E_TMP/spoken.txt"
    : >"$SPOKEN"
    # The module runs this with the utterance as its argument, the text as Orca sent it.
    cat >"$E2E_TMP/speech/say" <<'SAY'
#!/bin/sh
printf '%s\n' "$1" >>"$SPOKEN"
SAY
    chmod +x "$E2E_TMP/speech/say"
    cat >"$E2E_TMP/speech/speechd.conf" <<CONF
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
AudioOutputMethod "libao"
CONF
    # An utterance is one line: the module may cut a text only at the unit separator (0x1f), which
    # no text holds.
    {
        echo "GenericExecuteSynth \"$E2E_TMP/speech/say \\'\$DATA\\'\""
        printf 'GenericDelimiters "\037"\n'
        echo 'GenericMaxChunkLength 100000'
        # Every language Orca may ask for takes the text in UTF-8 (one not listed would come as
        # ISO 8859-1, the Cyrillic lost): in the C locale Debian 12's Orca asks for "en-us",
        # Debian 13's for "c".
        for language in c en en-us en-US ru ru-ru ru-RU; do
            echo "GenericLanguage \"$language\" \"$language\" \"utf-8\""
            echo "AddVoice \"$language\" \"MALE1\" \"$language\""
        done
    } >"$E2E_TMP/speech/modules/capture.conf"
    speech-dispatcher --run-single --timeout 0 --config-dir "$E2E_TMP/speech" \
        --module-dir "$modules" --communication-method unix_socket \
        --socket-path "$XDG_RUNTIME_DIR/speechd.sock" --log-dir "$E2E_TMP/speech" \
        >"$E2E_TMP/speech-dispatcher.log" 2>&1 &
    E2E_PIDS+=($!)
    for i in $(seq 1 600); do
        [ -S "$XDG_RUNTIME_DIR/speechd.sock" ] && break
        sleep 0.05
    done
    [ -S "$XDG_RUNTIME_DIR/speechd.sock" ] ||
        fail "speech-dispatcher did not start: $(tail -n 20 "$E2E_TMP/speech-dispatcher.log")"
    export SPEECHD_ADDRESS="unix_socket:$XDG_RUNTIME_DIR/speechd.sock"

    orca --user-prefs "$E2E_TMP/orca" --debug-file "$E2E_TMP/orca-debug.txt" \
        >"$E2E_TMP/orca.log" 2>&1 &
    E2E_PIDS+=($!)
    for i in $(seq 1 1200); do
        [ -s "$SPOKEN" ] && return 0
        kill -0 "${E2E_PIDS[-1]}" 2>/dev/null || fail "Orca ended: $(tail -n 20 "$E2E_TMP/orca.log")"
        sleep 0.05
    done
    fail "Orca said nothing within a minute"
}
