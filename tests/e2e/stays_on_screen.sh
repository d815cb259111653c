#!/usr/bin/env bash
# The real program under Xvfb with a window manager: its windows lie on the screen at a display
# scale of 2 on a 1600 x 1200 screen and on an 800 x 600 screen (the main window, higher than that
# with its menu bar, at the screen's top), and stay at their laid-out places where those fit; the step log opens below the main window, clear of its frame (the stack line
# along its bottom), by the frames the window manager gives them; the matrix window's title is
# whole at any vertex count.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}

# Prints "LEFT TOP RIGHT BOTTOM" of window $1's frame on the screen, once the window manager has
# framed it; fails when it does not.
frame_of() {
    local id=$1 i extents origin size
    for i in $(seq 1 200); do
        extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ',')
        if [ -n "$extents" ]; then
            read -r l r t b <<<"$extents"
            origin=$(window_origin "$id")
            size=$(window_size "$id")
            echo "$((${origin% *} - l)) $((${origin#* } - t)) $((${origin% *} + ${size%x*} + r))" \
                "$((${origin#* } + ${size#*x} + b))"
            return 0
        fi
        sleep 0.05
    done
    fail "window $id was never framed"
}

# Waits until window $1 lies wholly on a screen of $2 x $3.
wait_on_screen() {
    local id=$1 width=$2 height=$3 i frame
    for i in $(seq 1 200); do
        read -r left top right bottom < <(frame_of "$id")
        ((left >= 0 && top >= 0 && right <= width && bottom <= height)) && return 0
        sleep 0.05
    done
    fail "window $id lies at $left $top $right $bottom, off a screen of $width x $height"
}

# Waits until the main window lies on a screen of $1 x $2 at Qt's scale $3: wholly where it fits;
# on a screen lower than the window with its menu bar, at the screen's top, with its title, its bar
# and all of its client area but the bar's height on the screen.
wait_main_on_screen() {
    local width=$1 height=$2 scale=$3 i left top right bottom client bar
    read -r left top right bottom < <(frame_of "$MAIN")
    if ((bottom - top <= height)); then
        wait_on_screen "$MAIN" "$width" "$height"
        return
    fi
    for i in $(seq 1 200); do
        read -r left top right bottom < <(frame_of "$MAIN")
        client=$(client_origin "$MAIN")
        bar=$((${client#* } - $(window_origin "$MAIN" | cut -d' ' -f2)))
        ((top == 0 && left >= 0 && right <= width &&
            ${client#* } + 558 * scale - height <= bar)) && return 0
        sleep 0.05
    done
    fail "the main window lies at $left $top $right $bottom, its client area from ${client#* }" \
        "below a bar of $bar, on a screen of $width x $height"
}


for screen in "1600 1200 2" "800 600 1"; do
    read -r width height scale <<<"$screen"
    start_on_screen "${width}x${height}" "$scale" "$program"
    wait_main_on_screen "$width" "$height" "$scale"
    # "Создать случайный граф" with 25 vertices: a matrix window larger than the smaller screen.
    read -r left top _ < <(client_origin "$MAIN")
    xdotool mousemove $((left + (560 + 40) * scale)) $((top + (88 + 11) * scale)) click 1
    key_in "$MAIN" ctrl+a
    type_in "$MAIN" 25
    read -r left top _ < <(client_origin "$MAIN")
    xdotool mousemove $((left + (560 + 80) * scale)) $((top + (40 + 12) * scale)) click 1
    matrix=$(wait_window "Матрица смежности") || fail "matrix window did not appear"
    wait_on_screen "$matrix" "$width" "$height"
    wait_main_on_screen "$width" "$height" "$scale"
    program_alive || fail "the program ended"
    echo "on ${width}x${height} at scale $scale: ok"
done

# Where the laid-out places fit, nothing moves: the main window's frame at 196, 119.
start_on_screen 1280x1024 1 "$program"
read -r left top _ < <(frame_of "$MAIN")
[ "$left $top" = "196 119" ] || fail "the main window's frame moved to $left, $top"

# "Создать случайный граф", then Ctrl+L: the log lies below the main window, wholly on the screen.
click_in "$MAIN" $((560 + 80)) $((40 + 12))
wait_window "Матрица смежности" >/dev/null || fail "matrix window did not appear"
click_in "$MAIN" 640 300
xdotool key ctrl+l
log=$(wait_window "Ход поиска") || fail "Ctrl+L did not open the step log"
read -r _ _ _ main_bottom < <(frame_of "$MAIN")
for i in $(seq 1 200); do
    read -r log_left log_top log_right log_bottom < <(frame_of "$log")
    ((log_top >= main_bottom && log_left >= 0 && log_right <= 1280 && log_bottom <= 1024)) && break
    sleep 0.05
done
((log_top >= main_bottom && log_left >= 0 && log_right <= 1280 && log_bottom <= 1024)) ||
    fail "the step log at $log_left $log_top $log_right $log_bottom covers the main window down to $main_bottom or leaves the screen"

# The matrix window's title is whole whatever the graph: openbox draws «Матрица смежности» as wide
# at 1 and at 7 vertices as at 12, where the matrix is wider than the title needs. Measured between
# the title bar's icon and its buttons, as the width of its dark letters.
title_width() {
    local left top right bottom
    read -r left top right bottom < <(frame_of "$1")
    # No room for a title at all between the icon and the buttons.
    ((right - left - 78 > 0)) || {
        echo 0
        return
    }
    import -window root "$E2E_TMP/title.png"
    convert "$E2E_TMP/title.png" -crop "$((right - left - 78))x16+$((left + 22))+$((top + 2))" \
        +repage -colorspace Gray -threshold 60% -negate -trim -format "%w" info:
}
# Makes a random graph of $1 vertices and waits for the matrix window's client area to be $2 high.
random_graph_of() {
    local i
    fill_in "$MAIN" $((560 + 40)) $((88 + 11)) "$1"
    click_in "$MAIN" $((560 + 80)) $((40 + 12))
    for i in $(seq 1 200); do
        [ "$(window_size "$matrix" | cut -dx -f2)" = "$2" ] && return 0
        sleep 0.05
    done
    fail "the matrix window of $1 vertices is $(window_size "$matrix"), not $2 high"
}
matrix=$(wait_window "Матрица смежности") || fail "matrix window did not appear"
random_graph_of 12 358
whole=$(title_width "$matrix")
for n in 1 7; do
    random_graph_of "$n" $((26 * (n + 1) + 20))
    [ "$(title_width "$matrix")" = "$whole" ] ||
        fail "at $n vertices the matrix window's title is $(title_width "$matrix") pixels wide, not $whole"
done
echo "stays on screen: ok"
