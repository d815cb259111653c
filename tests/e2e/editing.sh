#!/usr/bin/env bash
# The real program under Xvfb, edited by hand: «Пустой граф» of 6 vertices, edges joined by real
# clicks on the squares, the last one undone, the graph saved through the real save dialog; then the
# program started again with the saved file, read as a screen reader reads it: the matrix and the
# number of components.
set -euo pipefail
# A session bus of the test's own, on which the accessibility bus is found.
if [ -z "${E2E_OWN_SESSION_BUS:-}" ]; then
    E2E_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}

start_main_window_for_screen_reader "$program"
main=$MAIN

# «Количество вершин:» at 560, 88 (161 x 22): 6.
fill_in "$main" $((560 + 80)) $((88 + 11)) 6
# The context menu by a right click on the drawing area; before the first graph «Пустой граф» is
# its only item that acts, the first one the keys reach.
origin=$(client_origin "$main")
xdotool mousemove $((${origin% *} + 8 + 150)) $((${origin#* } + 8 + 150)) click 3
for i in $(seq 1 100); do
    [ "$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | wc -l)" -gt 1 ] && break
    sleep 0.05
done
xdotool key Down Return
wait_window "Матрица смежности" >/dev/null || fail "«Пустой граф» did not make a graph"

# The middle of the square of vertex $1 (from 1) of 6, in the main window.
square() {
    local left_top
    left_top=$(vertex_square 6 $(($1 - 1)))
    echo $((8 + ${left_top% *} + 15)) $((8 + ${left_top#* } + 15))
}
read -r x y < <(square 1)
wait_pixel "$main" $((x - 11)) $((y - 11)) 00FF00 || fail "the squares of the empty graph were not drawn"

# The vertex count's spin edit keeps Ctrl+E for its text (the end of the line): the focus goes on
# to «Автор...» first. Then «Правка графа», and the edges 1–2, 2–3, 4–5 and 5–6 by clicks, each square chosen (its frame
# shows) before the second end is clicked.
key_in "$main" Tab
key_in "$main" Tab
key_in "$main" ctrl+e
join() {
    read -r x y < <(square "$1")
    click_in "$main" "$x" "$y"
    wait_pixel "$main" $((x - 15)) "$y" 000000 || fail "square $1 shows no frame when chosen"
    read -r x y < <(square "$2")
    click_in "$main" "$x" "$y"
}
join 1 2
join 2 3
join 4 5
join 5 6
# The edge 5–6 runs through the middle of its chord; Ctrl+Z takes it away again.
read -r x5 y5 < <(square 5)
read -r x6 y6 < <(square 6)
wait_pixel "$main" $(((x5 + x6) / 2)) $(((y5 + y6) / 2)) 000000 || fail "no edge 5-6 after the clicks"
key_in "$main" ctrl+z
wait_pixel "$main" $(((x5 + x6) / 2)) $(((y5 + y6) / 2)) FFFFFF || fail "Ctrl+Z left the edge 5-6"

# «Сохранить граф...» by its shortcut, a name typed into the real dialog.
key_in "$main" ctrl+s
dialog=$(wait_window "Сохранить граф") || fail "no save dialog"
saved="$E2E_TMP/урок.txt"
key_in "$dialog" ctrl+a
type_in "$dialog" "$saved"
key_in "$dialog" Return
for i in $(seq 1 100); do
    [ -s "$saved" ] && break
    sleep 0.05
done
[ "$(cat "$saved" 2>/dev/null)" = "$(printf '6\n1 2\n2 3\n4 5')" ] ||
    fail "the saved graph reads: $(cat "$saved" 2>/dev/null)"

# Saved, the graph goes without a question: the program ends, and starts again with the file.
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
start_program "$program" "$saved"
main=$(wait_window "Выявление компонент связности на графе") || fail "main window did not appear again"
wait_window "Матрица смежности" >/dev/null || fail "the saved graph did not open"
key_in "$main" ctrl+End
result=$(wait_window "Работа завершена" 10) || fail "Ctrl+End did not reach the result box"

E2E_DIR=$(dirname "$0") /usr/bin/python3 - <<'PY' || fail "the saved graph does not read back"
import os
import sys

import pyatspi

sys.path.insert(0, os.environ["E2E_DIR"])
from atspi_reader import app, find, wait  # noqa: E402

program = wait("the program on the accessibility bus", app)
matrix = wait("the matrix window", lambda: find(program, pyatspi.ROLE_FRAME, "Матрица смежности"))
table = wait("its table", lambda: find(matrix, pyatspi.ROLE_TABLE, "")).queryTable()
rows = [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)] for r in range(table.nRows)]
expected = [["0", "1", "0", "0", "0", "0"],
            ["1", "0", "1", "0", "0", "0"],
            ["0", "1", "0", "0", "0", "0"],
            ["0", "0", "0", "0", "1", "0"],
            ["0", "0", "0", "1", "0", "0"],
            ["0", "0", "0", "0", "0", "0"]]
if rows != expected:
    sys.exit(f"the matrix reads {rows}")
window = wait("the main window",
              lambda: find(program, pyatspi.ROLE_FRAME, "Выявление компонент связности на графе"))
drawing = wait("the drawing", lambda: find(window, pyatspi.ROLE_IMAGE, "Граф"))
wait("three components found",
     lambda: drawing.description.startswith("Вершин: 6, рёбер: 3, найдено компонент: 3"))
PY
key_in "$result" Return
program_alive || fail "the program ended"
echo "editing: ok"
