#!/usr/bin/env bash
# The real program under Xvfb: a graph file chosen in the real open dialog is drawn.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}

graph="$E2E_TMP/square.txt"
printf '4\n1 2\n2 3\n3 4\n4 1\n' >"$graph"

start_main_window "$program"
main=$MAIN

# "Загрузить граф из файла..." at 560, 8 (161 x 25).
click_in "$main" $((560 + 80)) $((8 + 12))
dialog=$(wait_window "Открыть") || fail "the open dialog did not appear"
# The name field has the focus, holding the program's own name: replace it by the file's path. Keys
# that come before the dialog takes them are lost, so until it closes they are sent again.
for attempt in $(seq 1 10); do
    key_in "$dialog" ctrl+a
    type_in "$dialog" "$graph"
    key_in "$dialog" Return
    wait_window_gone "Открыть" 3 && break
done
wait_window_gone "Открыть" 1 || fail "the open dialog did not close"
matrix=$(wait_window "Матрица смежности") || fail "the matrix window did not appear"
[ "$(window_size "$matrix")" = "150x150" ] || fail "matrix window is $(window_size "$matrix")"

wait_pixel "$main" $((8 + 257 + 4)) $((8 + 41 + 4)) 00FF00 || fail "the squares were not drawn"
cp "$E2E_TMP/last.png" "$E2E_TMP/loaded.png"
# Four lime squares at the top, right, bottom and left of the circle (Panel1 sits at 8, 8).
for square in "257 41" "457 241" "257 441" "57 241"; do
    x=$((8 + ${square% *} + 4))
    y=$((8 + ${square#* } + 4))
    [ "$(pixel "$E2E_TMP/loaded.png" "$x" "$y")" = "00FF00" ] || fail "no lime square at $square"
done
# The edge from vertex 1 to vertex 2 runs through the middle of its chord.
[ "$(pixel "$E2E_TMP/loaded.png" $((8 + 372)) $((8 + 156)))" = "000000" ] || fail "no edge 1-2"
program_alive || fail "the program ended"
echo "load file: ok"
