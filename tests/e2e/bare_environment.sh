#!/usr/bin/env bash
# The real program under Xvfb, started with no environment but the display: no locale variables at
# all. Every window's WM_NAME and _NET_WM_NAME hold its Russian title, and a graph file whose path
# holds Cyrillic letters and spaces loads through the real open dialog.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$(realpath "${1:?path of the program}")

folder="$E2E_TMP/Графы для урока"
graph="$folder/квадрат с диагональю.txt"
mkdir -p "$folder"
printf '4\n1 2\n2 3\n3 4\n4 1\n1 3\n' >"$graph"

# Fails unless both title properties of window $1 read exactly $2.
check_titles() {
    local property value
    for property in WM_NAME _NET_WM_NAME; do
        value=$(xprop -id "$1" "$property" | sed -n 's/^[A-Z_]*([A-Z0-9_]*) = "\(.*\)"$/\1/p')
        [ "$value" = "$2" ] || fail "$property of \"$2\" reads \"$value\": $(xprop -id "$1" "$property")"
    done
}

start_xvfb
start_program env -i DISPLAY="$DISPLAY" "$program"
MAIN=$(wait_window "Выявление компонент связности на графе") || fail "main window did not appear"
check_titles "$MAIN" "Выявление компонент связности на графе"

# "Загрузить граф из файла..." at 560, 8 (161 x 25).
click_in "$MAIN" $((560 + 80)) $((8 + 12))
dialog=$(wait_window "Открыть") || fail "the open dialog did not appear"
check_titles "$dialog" "Открыть"
sleep 0.5
# Into the test's folder by its path, then by the keyboard alone: xdotool types a letter that the
# keyboard map lacks by remapping a spare key for it, and the program can miss such a letter. In the
# list the folder, and in the folder the file, is the only entry the "*.txt" filter shows.
key_in "$dialog" ctrl+a
type_in "$dialog" "$E2E_TMP/"
key_in "$dialog" Return
sleep 0.5
key_in "$dialog" shift+Tab
key_in "$dialog" Home
key_in "$dialog" Return
sleep 0.5
key_in "$dialog" Home
key_in "$dialog" Return
wait_window_gone "Открыть" || fail "the open dialog did not close"
matrix=$(wait_window "Матрица смежности") || fail "the matrix window did not appear"
check_titles "$matrix" "Матрица смежности"

# Four lime squares at the top, right, bottom and left of the circle (Panel1 sits at 8, 8).
wait_pixel "$MAIN" $((8 + 257 + 4)) $((8 + 41 + 4)) 00FF00 || fail "the squares were not drawn"
for square in "457 241" "257 441" "57 241"; do
    x=$((8 + ${square% *} + 4))
    y=$((8 + ${square#* } + 4))
    [ "$(pixel "$E2E_TMP/last.png" "$x" "$y")" = "00FF00" ] || fail "no lime square at $square"
done
program_alive || fail "the program ended"
echo "bare environment: ok"
