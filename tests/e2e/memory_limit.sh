#!/usr/bin/env bash
# The real program under an address-space limit (ulimit -v) of 1.5 GB, as a shell or a desktop
# session can set it: a graph that the limit cannot hold is refused before anything changes, and
# the previous graph stays, searchable.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}

start_xvfb
start_program bash -c 'ulimit -v 1500000 && exec "$0"' "$program"
main=$(wait_window "Выявление компонент связности на графе") || fail "main window did not appear"

# "Создать случайный граф" at 8 vertices and 20 %.
click_in "$main" $((560 + 80)) $((40 + 12))
matrix=$(wait_window "Матрица смежности") || fail "matrix window did not appear"
wait_pixel "$main" $((8 + 257 + 5)) $((8 + 41 + 5)) 00FF00 || fail "the squares were not drawn"

# 20,000 vertices at 1 %: the matrix alone needs 1.6 GB, more than the limit leaves.
fill_in "$main" $((560 + 40)) $((88 + 11)) 20000
fill_in "$main" $((560 + 40)) $((136 + 11)) 1
click_in "$main" $((560 + 80)) $((40 + 12))
box=$(wait_window "Граф не создан" 30) || fail "no message box for 20000 vertices"
program_alive || fail "the program ended"
key_in "$box" Return
wait_window_gone "Граф не создан" || fail "message box did not close"
program_alive || fail "the program ended after the message box"

# The previous graph is all there: its matrix window, its eight lime squares, and its search.
[ "$(window_size "$matrix")" = "254x254" ] || fail "the matrix window changed"
screenshot "$main" "$E2E_TMP/kept.png"
for i in $(seq 0 7); do
    read -r left top < <(vertex_square 8 "$i")
    colour=$(pixel "$E2E_TMP/kept.png" $((8 + left + 5)) $((8 + top + 5)))
    [ "$colour" = "00FF00" ] || fail "square $((i + 1)) is $colour, not lime"
done
# "Следующий шаг": the search starts on the kept graph, square 1 turns red.
click_in "$main" $((560 + 80)) $((416 + 12))
wait_pixel "$main" $((8 + 257 + 5)) $((8 + 41 + 5)) FF0000 || fail "the kept graph cannot be searched"
echo "memory limit: ok"
