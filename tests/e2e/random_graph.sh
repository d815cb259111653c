#!/usr/bin/env bash
# The real program under Xvfb: a random graph at the start values, its squares and its matrix
# window, an automatic run to its result, and a graph too large for the memory refused.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}

start_main_window "$program"
main=$MAIN

# "Создать случайный граф" at 8 vertices and 20 %.
click_in "$main" $((560 + 80)) $((40 + 12))
matrix=$(wait_window "Матрица смежности") || fail "matrix window did not appear"
[ "$(window_size "$matrix")" = "254x254" ] ||
    fail "matrix window's client area is $(window_size "$matrix"), not 254x254"

# Eight lime squares on the circle; the drawing area stands at 8, 8 of the client area.
wait_pixel "$main" $((8 + 257 + 5)) $((8 + 41 + 5)) 00FF00 || fail "the squares were not drawn"
cp "$E2E_TMP/last.png" "$E2E_TMP/graph.png"
for i in $(seq 0 7); do
    read -r left top < <(vertex_square 8 "$i")
    colour=$(pixel "$E2E_TMP/graph.png" $((8 + left + 5)) $((8 + top + 5)))
    [ "$colour" = "00FF00" ] || fail "square $((i + 1)) at $left, $top is $colour, not lime"
done
read -r left top < <(vertex_square 8 0)
[ "$left $top" = "257 41" ] || fail "square 1 placed at $left, $top"

# "Авторежим": the run goes to its end and reports the components.
click_in "$main" $((560 + 80)) $((448 + 12))
result=$(wait_window "Работа завершена" 30) || fail "no result box after the automatic run"
key_in "$result" Return
wait_window_gone "Работа завершена" || fail "result box did not close"

# 99,999 vertices would need 40 GB: a message box, and the program goes on, small.
fill_in "$main" $((560 + 40)) $((88 + 11)) 99999
click_in "$main" $((560 + 80)) $((40 + 12))
box=$(wait_window "Граф не создан" 10) || fail "no message box for 99999 vertices"
program_alive || fail "the program ended"
rss=$(resident_mib)
[ "$rss" -lt 300 ] || fail "resident memory grew to $rss MiB"
key_in "$box" Return
wait_window_gone "Граф не создан" || fail "message box did not close"
program_alive || fail "the program ended after the message box"
[ "$(window_size "$matrix")" = "254x254" ] || fail "the matrix window changed"
echo "random graph: ok"
