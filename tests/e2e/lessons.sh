#!/usr/bin/env bash
# The real program under Xvfb on a classroom laptop's screen (1366 x 768): a teacher makes a lesson
# of four tasks (watch, predict, exercise at a level, construction) in «Новый урок» and saves it;
# two pupils, each in a program of their own started on the lesson file as a double click starts
# it, do it with different mistakes; the teacher reads both results in «Итоги класса», saves the
# table as CSV, and it holds both pupils with the right scores and mistakes.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}
trace=$(dirname "$program")/graph-components-trace
[ -x "$trace" ] || fail "no trace command beside the program: $trace"

# The lesson graph «компоненты»: the path 1–2–3, the triangle 4–5–6, the edge 7–8 and vertex 9; its
# search has 1 2 3 on the stack after three steps, and four components.
cp "$(dirname "$0")/../../graphs/компоненты.txt" "$E2E_TMP/graph.txt"
mkdir "$E2E_TMP/results"
lesson=$E2E_TMP/lesson.gclesson
main_title="Выявление компонент связности на графе"

# Waits up to 20 seconds until the python expression $2 holds of the JSON file $1 (read as `f`).
wait_json() {
    local i
    for i in $(seq 1 200); do
        [ -s "$1" ] && python3 -c "import json,sys; f=json.load(open(sys.argv[1])); sys.exit(0 if ($2) else 1)" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# The one results file of pupil $1 in the results folder.
results_of() {
    ls "$E2E_TMP/results/$1 — "*.gcresults 2>/dev/null | head -n 1
}

# A point of the square of vertex $2 (from 1) of $1 vertices in the main window's client area,
# clear of its number.
square() {
    local left top
    read -r left top < <(vertex_square "$1" $(($2 - 1)))
    echo $((8 + left + 5)) $((8 + top + 5))
}

# Ends the program started last, as a pupil closing the laptop's lid would: its results are on
# the disk already.
end_program() {
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
}

start_xvfb 1366x768

# --- The teacher makes the lesson. --------------------------------------------------------------
start_program "$program" "$E2E_TMP/graph.txt"
main=$(wait_window "$main_title") || fail "main window did not appear"
wait_window "Матрица смежности" >/dev/null || fail "the matrix window did not appear"
click_in "$main" 640 300
for step in 1 2 3; do
    key_in "$main" ctrl+Right
    wait_pixel "$main" $(square 9 "$step") FF0000 || fail "step $step did not put vertex $step on the stack"
done
key_in "$main" alt+Cyrillic_u
key_in "$main" Cyrillic_en
editor=$(wait_window "Новый урок") || fail "«Новый урок...» did not open the editor"

fill_in "$editor" $((120 + 136)) $((8 + 11)) "Components"
fill_in "$editor" $((120 + 136)) $((64 + 11)) "$E2E_TMP/results"
add=$((304 + 44))
# A watch task at the step shown, a prediction, an exercise of the easy level, a construction.
click_in "$editor" "$add" $((279 + 12))
choose_kind() {
    click_in "$editor" $((120 + 88)) $((280 + 11))
    local k
    for k in $(seq 1 "$1"); do
        xdotool key Down
    done
    xdotool key Return
}
choose_kind 1
click_in "$editor" "$add" $((279 + 12))
click_in "$editor" "$add" $((307 + 12))
choose_kind 2
click_in "$editor" "$add" $((279 + 12))
click_in "$editor" $((104 + 45)) $((564 + 12))
dialog=$(wait_window "Сохранить урок") || fail "«Сохранить...» showed no save dialog"
key_in "$dialog" ctrl+a
type_in "$dialog" "$E2E_TMP/lesson"
key_in "$dialog" Return
wait_json "$lesson" "[t['kind'] for t in f['tasks']] == ['watch', 'predict', 'exercise', 'construction']" ||
    fail "the lesson saved is not the four tasks: $(cat "$lesson" 2>/dev/null)"
wait_json "$lesson" "f['tasks'][0]['step'] == 3 and f['tasks'][0]['answer'] == {'line': [1, 2, 3]} and f['results-folder'] == '$E2E_TMP/results'" ||
    fail "the watch task or the folder is not what the window showed: $(cat "$lesson")"
seed=$(python3 -c "import json,sys; print(json.load(open(sys.argv[1]))['tasks'][2]['seed'])" "$lesson")
echo "lesson: ok (exercise $seed)"
end_program

# --- The pupils. --------------------------------------------------------------------------------
# The exercise's steps as the trace command gives them: the action and the vertex, one a line.
"$trace" --task "$seed" --csv | tail -n +2 | cut -d, -f2,3 >"$E2E_TMP/steps.txt"
steps=$(wc -l <"$E2E_TMP/steps.txt")

# Does the exercise in window $1 from its row $2 of the steps on: a vertex typed into «Вершина»
# (64, 44), «Компонента найдена» (144, 43) or «Поиск окончен» (286, 43).
do_steps() {
    local row action vertex
    tail -n +"$2" "$E2E_TMP/steps.txt" | while IFS=, read -r action vertex; do
        case $action in
        empty) click_in "$1" $((144 + 68)) $((43 + 12)) ;;
        final) click_in "$1" $((286 + 60)) $((43 + 12)) ;;
        *)
            fill_in "$1" $((64 + 36)) $((44 + 11)) "$vertex"
            xdotool key Return
            ;;
        esac
    done
}

# Pupil $1 does the lesson: $2 and $3 answer the watch and the predict task, $4 is "careful" or
# "hasty" (one mistake in the exercise and a construction right at once, or two mistakes and two
# hints in the exercise and a construction checked too early).
pupil() {
    local name=$1 watch=$2 guess=$3 manner=$4
    start_program "$program" "$lesson"
    local main lesson_window exercise result file
    main=$(wait_window "$main_title") || fail "$name: the main window did not appear"
    lesson_window=$(wait_window "Урок") || fail "$name: the lesson file opened no lesson"
    fill_in "$lesson_window" $((64 + 120)) $((50 + 11)) "$name"
    xdotool key Return
    wait_pixel "$main" $(square 9 1) 00FF00 || fail "$name: the watch task's graph is not shown"
    for step in 1 2 3; do
        click_in "$main" $((560 + 80)) $((416 + 12))
        wait_pixel "$main" $(square 9 "$step") FF0000 || fail "$name: step $step was not made"
    done
    file=$(results_of "$name")
    [ -n "$file" ] || fail "$name: no results file at the start"
    fill_in "$lesson_window" $((64 + 100)) $((240 + 11)) "$watch"
    xdotool key Return
    wait_json "$file" "len(f['tasks']) == 1" || fail "$name: the watch task's result was not written"

    click_in "$lesson_window" $((272 + 60)) $((488 + 12))
    fill_in "$lesson_window" $((64 + 100)) $((240 + 11)) "$guess"
    xdotool key Return
    wait_json "$file" "len(f['tasks']) == 2" || fail "$name: the prediction was not written"

    click_in "$lesson_window" $((272 + 60)) $((488 + 12))
    click_in "$lesson_window" $((272 + 60)) $((239 + 12))
    exercise=$(wait_window "Тренировка") || fail "$name: «Начать тренировку» opened no exercise"
    # The guess is skipped (464, 7); «Поиск окончен» before the first step is a mistake.
    click_in "$exercise" $((464 + 44)) $((7 + 12))
    click_in "$exercise" $((286 + 60)) $((43 + 12))
    if [ "$manner" = careful ]; then
        do_steps "$exercise" 1
    else
        # A vertex that is not the first root, then a hint that asks and a second that makes the
        # first step.
        fill_in "$exercise" $((64 + 36)) $((44 + 11)) 2
        xdotool key Return
        click_in "$exercise" $((412 + 70)) $((43 + 12))
        click_in "$exercise" $((412 + 70)) $((43 + 12))
        do_steps "$exercise" 2
    fi
    result=$(wait_window "Работа завершена") || fail "$name: the exercise reached no result box"
    key_in "$result" Return
    wait_window_gone "Тренировка" || fail "$name: the exercise's window stayed after its end"
    wait_json "$file" "len(f['tasks']) == 3" || fail "$name: the exercise was not written"

    click_in "$lesson_window" $((272 + 60)) $((488 + 12))
    wait_pixel "$main" $(square 8 1) 00FF00 || fail "$name: the construction's empty graph is not shown"
    if [ "$manner" = hasty ]; then
        click_in "$lesson_window" $((272 + 60)) $((239 + 12))
        wait_json "$file" "len(f['tasks']) == 4 and f['tasks'][3]['tries'] == 1" ||
            fail "$name: the early check was not written"
    fi
    # Nine vertices in four components: a vertex added («Правка», «Добавить вершину»), then
    # 1–2, 7–8, 3–4, 8–9 and 5–6 (no square clicked twice in a row, which would be a double click).
    key_in "$main" alt+Cyrillic_pe
    key_in "$main" Cyrillic_ve
    wait_pixel "$main" $(square 9 9) 00FF00 || fail "$name: no ninth vertex"
    local a b
    for pair in "1 2" "7 8" "3 4" "8 9" "5 6"; do
        read -r a b <<<"$pair"
        click_in "$main" $(square 9 "$a")
        click_in "$main" $(square 9 "$b")
    done
    click_in "$lesson_window" $((272 + 60)) $((239 + 12))
    wait_json "$file" "len(f['tasks']) == 4 and f['tasks'][3]['score'] == 2" ||
        fail "$name: the construction did not meet its conditions: $(cat "$file")"
    click_in "$lesson_window" $((272 + 60)) $((488 + 12))
    wait_json "$file" "'ended' in f" || fail "$name: the end of the lesson was not written"
    screenshot root "$E2E_TMP/$manner.png"
    end_program
    echo "pupil $name: ok"
}

pupil "Masha Ivanova" "1 2 3" 4 careful
pupil "Kolya Petrov" "1 2" 3 hasty

# --- The teacher reads the class's results. -----------------------------------------------------
start_program "$program"
main=$(wait_window "$main_title") || fail "main window did not appear"
key_in "$main" alt+Cyrillic_u
key_in "$main" Cyrillic_i
dialog=$(wait_window "Папка с результатами учеников") || fail "«Итоги класса...» asked for no folder"
key_in "$dialog" ctrl+a
type_in "$dialog" "$E2E_TMP/results"
key_in "$dialog" Return
table=$(wait_window "Итоги класса") || fail "no class table"
wait_window_gone "Папка с результатами учеников" || fail "the folder dialog did not close"
screenshot root "$E2E_TMP/class.png"
# «Сохранить CSV...» at the bottom right of the window as it opens (900 x 560).
click_in "$table" $((900 - 8 - 3 * 120 - 16 + 60)) $((560 - 8 - 25 + 12))
dialog=$(wait_window "Сохранить итоги как CSV") || fail "«Сохранить CSV...» showed no save dialog"
key_in "$dialog" ctrl+a
type_in "$dialog" "$E2E_TMP/class"
key_in "$dialog" Return
for i in $(seq 1 200); do
    [ -s "$E2E_TMP/class.csv" ] && break
    sleep 0.1
done
[ -s "$E2E_TMP/class.csv" ] || fail "the class table was not saved as CSV"

STEPS=$steps python3 - "$E2E_TMP/class.csv" <<'PY' || fail "the class table is not what the pupils did: $(cat "$E2E_TMP/class.csv")"
import os
import sys

steps = int(os.environ["STEPS"])
lines = open(sys.argv[1], encoding="utf-8-sig").read().split("\n")
rows = {line.split(";")[0]: line.split(";") for line in lines if ";" in line}
header = rows["Ученик"]
assert header[3:7] == ["Задание 1: наблюдение", "Задание 2: предсказание",
                       "Задание 3: тренировка", "Задание 4: построение"], header
# Masha: all right, the exercise with one mistake; Kolya: the watch and the guess wrong, the
# exercise with two mistakes and two hints, the construction at the second check.
masha, kolya = rows["Masha Ivanova"], rows["Kolya Petrov"]
assert masha[3:8] == ["1", "1", str(steps), "2", str(steps + 4)], masha
assert masha[8:10] == ["1", "0"], masha
assert kolya[3:8] == ["0", "0", str(steps - 1), "2", str(steps + 1)], kolya
assert kolya[8:10] == ["6", "2"], kolya
text = "\n".join(lines)
for mistake in ("Ответ «1 2» вместо «1 2 3».", "Прогноз 3 вместо 4.",
                "Не выполнено: Вершин: 9.", "Не выполнено: Компонент связности: 4."):
    assert mistake in text, mistake
print("class table: ok")
PY
if [ -n "${E2E_SHOTS:-}" ]; then
    cp "$E2E_TMP"/careful.png "$E2E_TMP"/hasty.png "$E2E_TMP"/class.png "$E2E_SHOTS"/
fi
program_alive || fail "the program ended"
echo "lessons: ok"
