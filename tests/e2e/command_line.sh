#!/usr/bin/env bash
# The program's command line as a user meets it: --help and --version answer without a display, an
# unknown option is refused with exit code 2, a missing or unreachable display is said in one
# Russian line with exit code 1, Qt's own -display works, and a graph file named on the command line
# loads at start; a refused one shows the file button's message and the program goes on.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$(realpath "${1:?path of the program}")
trace="$(dirname "$program")/graph-components-trace"

# Runs the program with no display at all; its exit code goes to $code, its output to out and err.
run_bare() {
    code=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        >"$E2E_TMP/out" 2>"$E2E_TMP/err" || code=$?
}

# Fails unless the command given answers on stdout alone, with exit code 0.
answers() {
    run_bare "$@"
    [ "$code" = 0 ] || fail "$*: exit code $code: $(cat "$E2E_TMP/err")"
    [ -s "$E2E_TMP/out" ] || fail "$* printed nothing"
    [ ! -s "$E2E_TMP/err" ] || fail "$* wrote to stderr: $(cat "$E2E_TMP/err")"
}
answers "$program" --help
answers "$program" --version
answers "$trace" --version
run_bare "$program" --help
grep -q '^Использование: graph-components \[ФАЙЛ\]' "$E2E_TMP/out" || fail "help: $(cat "$E2E_TMP/out")"
run_bare "$program" --version
grep -q 'версия' "$E2E_TMP/out" || fail "version: $(cat "$E2E_TMP/out")"

run_bare "$program" --frobnicate
[ "$code" = 2 ] || fail "an unknown option: exit code $code"
grep -q '«--frobnicate»' "$E2E_TMP/err" || fail "an unknown option: $(cat "$E2E_TMP/err")"
[ ! -s "$E2E_TMP/out" ] || fail "an unknown option printed to stdout"

# No display, then a display that nobody serves: one line each, no abort.
run_bare "$program"
[ "$code" = 1 ] || fail "no display: exit code $code: $(cat "$E2E_TMP/err")"
[ "$(wc -l <"$E2E_TMP/err")" = 1 ] || fail "no display: $(cat "$E2E_TMP/err")"
grep -q '^graph-components: нет дисплея' "$E2E_TMP/err" || fail "no display: $(cat "$E2E_TMP/err")"
free_display=""
for n in $(seq 200 260); do
    [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] || { free_display=":$n"; break; }
done
run_bare env DISPLAY="$free_display" "$program"
[ "$code" = 1 ] || fail "unreachable display: exit code $code: $(cat "$E2E_TMP/err")"
[ "$(wc -l <"$E2E_TMP/err")" = 1 ] || fail "unreachable display: $(cat "$E2E_TMP/err")"
grep -q "не удалось подключиться к дисплею «$free_display»" "$E2E_TMP/err" ||
    fail "unreachable display: $(cat "$E2E_TMP/err")"

# A graph file on the command line, the display given by Qt's own option alone.
folder="$E2E_TMP/Графы для урока"
mkdir -p "$folder"
printf '4\n1 2\n2 3\n3 4\n4 1\n' >"$folder/квадрат.txt"
start_xvfb
start_program env -u DISPLAY "$program" -display "$DISPLAY" "$folder/квадрат.txt"
MAIN=$(wait_window "Выявление компонент связности на графе") || fail "main window did not appear"
wait_window "Матрица смежности" >/dev/null || fail "the file named on the command line did not load"
# The square of vertex 1 at the top of the circle is lime (Panel1 sits at 8, 8).
wait_pixel "$MAIN" $((8 + 257 + 4)) $((8 + 41 + 4)) 00FF00 || fail "the squares were not drawn"
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true

# A file that is no graph: the loader's message box, then the window goes on with no graph.
printf '"два\n1 2\n' >"$folder/не граф.txt" # a quote never closed
start_program "$program" "$folder/не граф.txt"
box=$(wait_window "Граф не загружен") || fail "no message box for a refused file"
key_in "$box" Return
wait_window_gone "Граф не загружен" || fail "the message box did not close"
MAIN=$(wait_window "Выявление компонент связности на графе") || fail "main window did not appear"
program_alive || fail "the program ended after a refused file"
if xdotool search --onlyvisible --name '^Матрица смежности$' >/dev/null 2>&1; then
    fail "a refused file left a matrix window"
fi
echo "command line: ok"
