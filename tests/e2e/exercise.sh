#!/usr/bin/env bash
# The real program under Xvfb: a lesson graph, the exercise «Тренировка» by Ctrl+T, the whole search
# done by real clicks on the squares and numbers typed into «Вершина», with one deliberate mistake,
# and the summary read as a screen reader reads it; then another lesson graph loaded and its whole
# exercise done by the keyboard alone (numbers, Tab and Enter), to «Поиск окончен».
set -euo pipefail
# A session bus of the test's own, on which the accessibility bus is found.
if [ -z "${E2E_OWN_SESSION_BUS:-}" ]; then
    E2E_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}

# The lesson graph «пример»: 1-2, 2-3, 4-1. Its search: root 1, push 2, push 3, pop 3, pop 2,
# push 4, pop 4, pop 1, the component found, the end; 10 steps.
cp "$(dirname "$0")/../../graphs/пример.txt" "$E2E_TMP/example.txt"
# Four components: the path 1-2-3, the triangle 4-5-6, the edge 7-8 and vertex 9 alone.
cp "$(dirname "$0")/../../graphs/компоненты.txt" "$E2E_TMP/components.txt"

# Waits for the result box after the final step, $1 saying what should have shown it, and closes it
# with Enter.
close_result_box() {
    local result
    result=$(wait_window "Работа завершена") || fail "$1 showed no result box"
    key_in "$result" Return
    wait_window_gone "Работа завершена" || fail "the result box did not close"
}
# Runs the Python on the standard input with `window`, the exercise window as a screen reader finds
# it; fails saying $1 when the check does.
check_exercise() {
    {
        cat <<'PY'
import os
import sys

sys.path.insert(0, os.environ["E2E_DIR"])
from atspi_reader import app, find, text_of, wait  # noqa: E402,F401

import pyatspi  # noqa: E402

program = wait("the program on the accessibility bus", app)
window = wait("the exercise window", lambda: find(program, pyatspi.ROLE_FRAME, "Тренировка"))
PY
        cat
    } | E2E_DIR=$(dirname "$0") /usr/bin/python3 - || fail "$1"
}

start_main_window_for_screen_reader "$program"
main=$MAIN
load_graph_file "$main" "$E2E_TMP/example.txt"

# Ctrl+T from the main window, with the focus on a button.
click_in "$main" 640 300
key_in "$main" ctrl+t
exercise=$(wait_window "Тренировка") || fail "Ctrl+T did not open the exercise"

# The guess first: one component, «Ответить» at 370, 7 (88 x 25).
key_in "$exercise" ctrl+a
type_in "$exercise" "1"
click_in "$exercise" $((370 + 44)) $((7 + 12))

# A point of the square of vertex $2 of a graph of $1 vertices in the main window, clear of its
# number.
square() {
    local left top
    read -r left top < <(vertex_square "$1" $(($2 - 1)))
    echo $((8 + left + 5)) $((8 + top + 5))
}
# Clicks the square of vertex $1 and waits until it shows colour $2.
click_square() {
    local x y
    read -r x y < <(square 4 "$1")
    click_in "$main" "$x" "$y"
    wait_pixel "$main" "$x" "$y" "$2" || fail "a click on square $1 did not make it $2"
}
# Types vertex $1 into «Вершина» (64, 44, 72 x 22) with Enter and waits until it shows colour $2.
type_vertex() {
    local x y
    fill_in "$exercise" $((64 + 36)) $((44 + 11)) "$1"
    key_in "$exercise" Return
    read -r x y < <(square 4 "$1")
    wait_pixel "$main" "$x" "$y" "$2" || fail "vertex $1 typed did not make its square $2"
}

# The mistake: «Поиск окончен» (286, 43, 120 x 25) before the first step.
click_in "$exercise" $((286 + 60)) $((43 + 12))

click_square 1 FF0000
type_vertex 2 FF0000
click_square 3 FF0000
click_square 3 FFFF00
type_vertex 2 FFFF00
click_square 4 FF0000
type_vertex 4 FFFF00
click_square 1 FFFF00
# «Компонента найдена» (144, 43, 136 x 25), then «Поиск окончен»: the result box.
click_in "$exercise" $((144 + 68)) $((43 + 12))
click_in "$exercise" $((286 + 60)) $((43 + 12))
close_result_box "the final step"

check_exercise "the summary is not what the pupil did" <<'PY'
said = wait("the line «Пояснение:»", lambda: find(window, pyatspi.ROLE_TEXT, "Пояснение:"))
summary = ("Итог: компонент — 1, прогноз 1 верен. Ваших шагов — 10 из 10, ошибок — 1, подсказок "
           "— 0, решение не показано.")
wait(f"the summary {summary!r}; it reads {text_of(said)!r}", lambda: text_of(said) == summary)
print("summary: ok")
PY

# --- By the keyboard alone: Ctrl+O, the file's name and Enter; Ctrl+T; the guess and Enter. ------
key_in "$main" ctrl+o
dialog=$(wait_window "Открыть") || fail "Ctrl+O did not open the open dialog"
key_in "$dialog" ctrl+a
type_in "$dialog" "$E2E_TMP/components.txt"
key_in "$dialog" Return
wait_window_gone "Открыть" || fail "the open dialog did not close"
wait_window_gone "Тренировка" || fail "the new graph did not end the exercise"
key_in "$main" ctrl+t
exercise=$(wait_window "Тренировка") || fail "Ctrl+T did not open the exercise"
# The guess's field has the keyboard, empty: 4 and Enter answer it, and «Вершина» has it next.
type_in "$exercise" "4"
key_in "$exercise" Return

# Types vertex $1 with Enter and waits until its square shows colour $2.
key_vertex() {
    local x y
    type_in "$exercise" "$1"
    key_in "$exercise" Return
    read -r x y < <(square 9 "$1")
    wait_pixel "$main" "$x" "$y" "$2" || fail "vertex $1 by the keyboard did not make its square $2"
}
# From «Вершина», Tab $1 times to a button and Enter on it.
key_button() {
    local i
    for i in $(seq 1 "$1"); do key_in "$exercise" Tab; done
    key_in "$exercise" Return
}
yellow=FFFF00 blue=0000FF cyan=00FFFF pink=FF00FF
for v in 1 2 3; do key_vertex $v FF0000; done
for v in 3 2 1; do key_vertex $v $yellow; done
# «Компонента найдена», one Tab from «Вершина»; the keyboard comes back for the next root.
key_button 1
for v in 4 5 6; do key_vertex $v FF0000; done
for v in 6 5 4; do key_vertex $v $blue; done
key_button 1
key_vertex 7 FF0000
key_vertex 8 FF0000
key_vertex 8 $cyan
key_vertex 7 $cyan
key_button 1
key_vertex 9 FF0000
key_vertex 9 $pink
key_button 1
# «Поиск окончен», two Tabs from «Вершина»: the result box, closed by Enter.
key_button 2
close_result_box "«Поиск окончен» by the keyboard"

check_exercise "the keyboard's exercise did not end as the pupil did it" <<'PY'
for label in ("Шаг 23 из 23", "Ошибок: 0", "Подсказок: 0"):
    wait(f"«{label}»", lambda: find(window, pyatspi.ROLE_LABEL, label))
print("the exercise by the keyboard: ok")
PY
program_alive || fail "the program ended"
echo "exercise: ok"
