#!/usr/bin/env bash
# The real program under Xvfb with a window manager: each menu of the bar opens by Alt and its
# letter, and its items are chosen by theirs: the step log, the exercise begun and ended, the About
# box; F1 opens the guide; Ctrl+Q ends the program.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}
graphs=$(cd "$(dirname "$0")/../../graphs" && pwd)

start_xvfb
openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
E2E_PIDS+=($!)
for i in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
start_program "$program" "$graphs/компоненты.txt"
main=$(wait_window "Выявление компонент связности на графе") || fail "main window did not appear"
wait_window "Матрица смежности" >/dev/null || fail "the graph was not loaded"

# Makes the main window the active one, and waits until it is.
activate_main() {
    local i
    for i in $(seq 1 100); do
        xdotool windowactivate --sync "$main" 2>/dev/null || true
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ] && return 0
        sleep 0.05
    done
    fail "the main window did not become the active one"
}

# Chooses item letter $2 of the menu opened by Alt and letter $1 (X key names).
choose() {
    activate_main
    import -window root "$E2E_TMP/closed.png"
    key_in "$main" "alt+$1"
    # The letter goes to the menu once it shows; until then it would go to the window.
    local i
    for i in $(seq 1 100); do
        import -window root "$E2E_TMP/open.png"
        cmp -s "$E2E_TMP/closed.png" "$E2E_TMP/open.png" || break
        sleep 0.1
    done
    cmp -s "$E2E_TMP/closed.png" "$E2E_TMP/open.png" && fail "Alt with $1 opened no menu"
    xdotool key "$2"
}

choose Cyrillic_o Cyrillic_ha
log=$(wait_window "Ход поиска") || fail "«Поиск» → «Ход поиска...» did not open the step log"
xdotool windowclose "$log"
wait_window_gone "Ход поиска" || fail "the step log did not close"

choose Cyrillic_te Cyrillic_en
wait_window "Тренировка" >/dev/null || fail "«Тренировка» → «Начать тренировку» did not start it"
choose Cyrillic_te Cyrillic_ze
wait_window_gone "Тренировка" || fail "«Тренировка» → «Завершить тренировку» did not end it"

choose Cyrillic_es Cyrillic_o
about=$(wait_window "О программе") || fail "«Справка» → «О программе» did not open the About box"
key_in "$about" Escape
wait_window_gone "О программе" || fail "the About box did not close"

activate_main
key_in "$main" F1
wait_window "Руководство" >/dev/null || fail "F1 did not open the guide"

activate_main
key_in "$main" ctrl+q
for i in $(seq 1 200); do
    program_alive || break
    sleep 0.05
done
program_alive && fail "Ctrl+Q did not end the program"
echo "menu bar: ok"
