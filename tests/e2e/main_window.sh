#!/usr/bin/env bash
# The real program under Xvfb: its main window, the drawing area and the author box.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}

start_main_window "$program"
main=$MAIN
# The client area is 729 x 558, below the menu bar.
size=$(window_size "$main")
[ "${size%x*}" = 729 ] && ((${size#*x} > 558)) ||
    fail "the window is $size, not 729 wide with the client area of 558 below a menu bar"

screenshot "$main" "$E2E_TMP/main.png"
# Inside the drawing area, away from its bevel: the button-highlight colour (white).
[ "$(pixel "$E2E_TMP/main.png" 200 200)" = "FFFFFF" ] || fail "drawing area is not white"
# The window face around the controls: the button face.
face=$(pixel "$E2E_TMP/main.png" 640 300)
[ "$face" != "FFFFFF" ] || fail "window face is white"

# The author box opens over the main window and closes with Enter.
click_in "$main" $((561 + 80)) $((168 + 12))
box=$(wait_window "Author") || fail "author box did not open"
key_in "$box" Return
wait_window_gone "Author" || fail "author box did not close"
program_alive || fail "the program ended"
echo "main window: ok"
