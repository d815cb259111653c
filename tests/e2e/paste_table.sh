#!/usr/bin/env bash
# The real program under Xvfb: an exam's table, put on the clipboard as a spreadsheet puts it
# (tabs, Cyrillic letters, blank cells, road lengths), pasted with Ctrl+Shift+V, is drawn with its
# letters on the squares, read back as a screen reader reads them, and searched to its result.
set -euo pipefail
# A session bus of the test's own, on which the accessibility bus is found.
if [ -z "${E2E_OWN_SESSION_BUS:-}" ]; then
    E2E_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}

start_main_window_for_screen_reader "$program"
main=$MAIN

# Five towns, the roads А–Б, Б–В, Г–Д with their lengths; a spreadsheet ends its rows with CR LF.
# xclip keeps serving the clipboard from the background until the X server goes.
printf '\tА\tБ\tВ\tГ\tД\r\nА\t\t12\t\t\t\r\nБ\t12\t\t7\t\t\r\nВ\t\t7\t\t\t\r\nГ\t\t\t\t\t4\r\nД\t\t\t\t4\t\r\n' |
    xclip -selection clipboard -i
# Keys that come before the window takes them are lost: sent again until the graph is there.
for attempt in $(seq 1 10); do
    key_in "$main" ctrl+shift+v
    wait_window "Матрица смежности" 3 >/dev/null && break
done
wait_window "Матрица смежности" 1 >/dev/null || fail "the pasted table gave no graph"

# Five lime squares on the circle, each with dark strokes of its letter in the middle.
read -r left top < <(vertex_square 5 0)
wait_pixel "$main" $((8 + left + 4)) $((8 + top + 4)) 00FF00 || fail "the squares were not drawn"
cp "$E2E_TMP/last.png" "$E2E_TMP/pasted.png"
for v in 0 1 2 3 4; do
    read -r left top < <(vertex_square 5 "$v")
    x=$((8 + left))
    y=$((8 + top))
    [ "$(pixel "$E2E_TMP/pasted.png" $((x + 4)) $((y + 4)))" = "00FF00" ] || fail "no square $v"
    dark=$(convert "$E2E_TMP/pasted.png" -crop "18x14+$((x + 6))+$((y + 8))" -colorspace gray \
        -threshold 50% -format '%[fx:int(w*h*(1-mean))]' info:)
    [ "$dark" -gt 4 ] || fail "square $v shows no caption"
done

E2E_DIR=$(dirname "$0") /usr/bin/python3 - <<'PY' || fail "the squares do not read as the table's letters"
import os
import sys

import pyatspi

sys.path.insert(0, os.environ["E2E_DIR"])
from atspi_reader import app, find, text_of, wait  # noqa: E402

program = wait("the program on the accessibility bus", app)
window = wait("the main window", lambda: find(program, pyatspi.ROLE_FRAME, "Выявление компонент связности на графе"))
drawing = wait("a graphic named «Граф»", lambda: find(window, pyatspi.ROLE_IMAGE, "Граф"))
wait("the pasted graph", lambda: drawing.description.startswith("Вершин: 5, рёбер: 3"))
names = [drawing.getChildAtIndex(i).name for i in range(drawing.childCount)]
if names != ["Вершина А", "Вершина Б", "Вершина В", "Вершина Г", "Вершина Д"]:
    sys.exit(f"the squares read {names}")
stack = wait("a text named «Стек:»", lambda: find(window, pyatspi.ROLE_TEXT, "Стек:"))
step = wait("the step button", lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Следующий шаг"))
for expected in ("А ", "А Б ", "А Б В "):
    wait("the step button enabled", lambda: step.getState().contains(pyatspi.STATE_ENABLED))
    step.queryAction().doAction(0)
    wait(f"the stack line {expected!r}", lambda: text_of(stack) == expected)
print("names read: ok")
PY

# To the end: Ctrl+End, and the result box comes.
key_in "$main" ctrl+End
box=$(wait_window "Работа завершена") || fail "no result box"
key_in "$box" Return
wait_window_gone "Работа завершена" || fail "the result box stayed"
screenshot "$main" "$E2E_TMP/searched.png"
program_alive || fail "the program ended"
echo "paste table: ok"
