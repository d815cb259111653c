#!/usr/bin/env bash
# The real program under Xvfb: the shortcuts after a new graph and in the matrix window, the drawing
# area's context menu opened by a real right click, its items chosen with the keys, the step log
# beside the main window, and the graph saved.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}

# Types the name $2 into the save dialog $1 and waits up to five seconds for the file $3 it saves.
save_as() {
    key_in "$1" ctrl+a
    type_in "$1" "$2"
    key_in "$1" Return
    local i
    for i in $(seq 1 100); do
        [ -s "$3" ] && return 0
        sleep 0.05
    done
}

start_main_window "$program"
main=$MAIN

# The program's visible windows: the open menu is one of them.
windows() { xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | wc -l; }

# Right-clicks the drawing area and waits for the menu to open.
open_menu() {
    local before i
    before=$(windows)
    click_in "$main" 200 200
    origin=$(client_origin "$main")
    xdotool mousemove $((${origin% *} + 150)) $((${origin#* } + 150)) click 3
    for i in $(seq 1 100); do
        [ "$(windows)" -gt "$before" ] && return 0
        sleep 0.05
    done
    fail "no menu after a right click on the drawing area"
}

click_in "$main" $((560 + 80)) $((40 + 12))
matrix=$(wait_window "Матрица смежности") || fail "matrix window did not appear"

# The matrix window comes up in front but leaves the keyboard where it was: Ctrl+Right steps at
# once, square 1 turns red. In the matrix window the shortcuts act too: Ctrl+Left steps back.
square1() { echo $((8 + 257 + 5)) $((8 + 41 + 5)); }
wait_pixel "$main" $(square1) 00FF00 || fail "the squares were not drawn"
xdotool key ctrl+Right
wait_pixel "$main" $(square1) FF0000 || fail "Ctrl+Right after a new graph did not step"
key_in "$matrix" ctrl+Left
wait_pixel "$main" $(square1) 00FF00 || fail "Ctrl+Left in the matrix window did not step back"

# «В конец»: the first enabled item is «Шаг вперёд», the next «В конец».
open_menu
xdotool key Down Down Return
result=$(wait_window "Работа завершена" 10) || fail "«В конец» did not reach the result box"
key_in "$result" Return
wait_window_gone "Работа завершена" || fail "result box did not close"

# Ctrl+L opens the step log beside the main window, wholly on the screen.
click_in "$main" 640 300
xdotool key ctrl+l
log=$(wait_window "Ход поиска") || fail "Ctrl+L did not open the step log"
read -r x y < <(window_origin "$log")
size=$(window_size "$log")
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + ${size%x*})) -le 1280 ] && [ $((y + ${size#*x})) -le 1024 ] ||
    fail "the step log at $x, $y ($size) is not on the screen"

# «Сохранить граф...», above the last item «Сохранить рисунок...»: the dialog, a name without
# extension, and the file.
open_menu
xdotool key Up Up Return
dialog=$(wait_window "Сохранить граф") || fail "no save dialog"
save_as "$dialog" "$E2E_TMP/saved" "$E2E_TMP/saved.txt"
[ "$(head -n 1 "$E2E_TMP/saved.txt" 2>/dev/null)" = "8" ] || fail "the graph was not saved as saved.txt"

# «Сохранить рисунок...» by its shortcut: a name without extension becomes a PNG of the drawing
# area, its squares in their colours after the final step (no lime square is left).
click_in "$main" 640 300
xdotool key ctrl+shift+s
dialog=$(wait_window "Сохранить рисунок") || fail "Ctrl+Shift+S did not open the picture dialog"
save_as "$dialog" "$E2E_TMP/picture" "$E2E_TMP/picture.png"
[ "$(identify -format '%m %wx%h' "$E2E_TMP/picture.png" 2>/dev/null)" = "PNG 545x513" ] ||
    fail "the picture was not saved as a PNG of the drawing area"
convert "$E2E_TMP/picture.png" -format %c histogram:info:- | grep -qi "#FFFF00" ||
    fail "the saved picture has no yellow square of the first component"
! convert "$E2E_TMP/picture.png" -format %c histogram:info:- | grep -qi "#00FF00 " ||
    fail "the saved picture still shows a lime square after the final step"
program_alive || fail "the program ended"
echo "context menu: ok"
