#!/usr/bin/env bash
# The real program under Xvfb: the drawing area's context menu opened by a real right click, its
# items chosen with the keys, the step log beside the main window, and the graph saved.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}

start_main_window "$program"
main=$MAIN

# The program's visible windows: the open menu is one of them.
windows() { xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | wc -l; }

# Right-clicks the drawing area and waits for the menu to open.
open_menu() {
    local before i
    before=$(windows)
    click_in "$main" 200 200
    origin=$(window_origin "$main")
    xdotool mousemove $((${origin% *} + 150)) $((${origin#* } + 150)) click 3
    for i in $(seq 1 100); do
        [ "$(windows)" -gt "$before" ] && return 0
        sleep 0.05
    done
    fail "no menu after a right click on the drawing area"
}

click_in "$main" $((560 + 80)) $((40 + 12))
wait_window "Матрица смежности" >/dev/null || fail "matrix window did not appear"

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

# «Сохранить граф...», the last item: the dialog, a name without extension, and the file.
open_menu
xdotool key Up Return
dialog=$(wait_window "Сохранить граф") || fail "no save dialog"
key_in "$dialog" ctrl+a
type_in "$dialog" "$E2E_TMP/saved"
key_in "$dialog" Return
for i in $(seq 1 100); do
    [ -s "$E2E_TMP/saved.txt" ] && break
    sleep 0.05
done
[ "$(head -n 1 "$E2E_TMP/saved.txt" 2>/dev/null)" = "8" ] || fail "the graph was not saved as saved.txt"
program_alive || fail "the program ended"
echo "context menu: ok"
