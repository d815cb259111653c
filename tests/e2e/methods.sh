#!/usr/bin/env bash
# The real program under Xvfb with a window manager on a 1366 x 768 screen, read as a screen reader
# reads it: the lesson graph компоненты.txt, the breadth-first search chosen in the context menu,
# the comparison of the two methods after a few steps (the other method's squares, the differences
# marked in both drawings, both searches heard from its drawing), and an exercise in each method
# by a pupil who follows the other one, whose misconception the exercise names.
set -euo pipefail
# A session bus of the test's own, on which the accessibility bus is found.
if [ -z "${E2E_OWN_SESSION_BUS:-}" ]; then
    E2E_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}

cp "$(dirname "$0")/../../graphs/компоненты.txt" "$E2E_TMP/components.txt"

start_xvfb 1366x768
start_window_manager
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/bus.log" 2>&1 &
E2E_PIDS+=($!)
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program "$program" "$E2E_TMP/components.txt"
main=$(wait_window "Выявление компонент связности на графе") || fail "main window did not appear"

# Square 1 of the graph's 9, on the circle's top, unvisited once the graph is drawn.
wait_pixel "$main" $((8 + 257 + 5)) $((8 + 41 + 5)) 00FF00 || fail "the lesson graph was not drawn"

PROGRAM_PID=$PROGRAM_PID MAIN_WINDOW=$main E2E_DIR=$(dirname "$0") E2E_TMP=$E2E_TMP /usr/bin/python3 - <<'PY' || fail "the methods are not what a teacher and a pupil meet"
import math
import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.environ["E2E_DIR"])
from atspi_reader import app, find, text_of, wait  # noqa: E402

main_id = os.environ["MAIN_WINDOW"]
shot = os.path.join(os.environ["E2E_TMP"], "shot.png")
program = wait("the program on the accessibility bus", app)
window = wait("the main window", lambda: find(program, pyatspi.ROLE_FRAME, "Выявление компонент связности на графе"))


def geometry(window_id):
    out = subprocess.run(["xwininfo", "-id", window_id], check=True, capture_output=True, text=True).stdout
    value = {}
    for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
        value[name] = int(next(l for l in out.splitlines() if name + ":" in l).split()[-1])
    return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
            value["Height"])


def client(window_id):
    """The top left corner of the window's client area on the screen: below the main window's
    menu bar, its client area 729 x 558 filling its bottom (as lib.sh's client_origin)."""
    x, y, width, height = geometry(window_id)
    if window_id == main_id:
        y += height - 558 * width // 729
    return x, y


def square(number, width=545, height=513, n=9):
    """The top left corner of vertex `number`'s square in a drawing area at 8, 8 of its window."""
    t = (number - 1) / n * 2 * math.pi
    return 8 + int(200 * math.sin(t) + width // 2 - 15), 8 + int(height // 2 - 200 * math.cos(t) - 15)


def pixel(window_id, x, y):
    """The colour of pixel (x, y) of the window's client area."""
    y += client(window_id)[1] - geometry(window_id)[1]
    subprocess.run(["import", "-window", window_id, shot], check=True)
    out = subprocess.run(["convert", shot, "-format", f"%[hex:u.p{{{x},{y}}}]", "info:"],
                         check=True, capture_output=True, text=True).stdout
    return out.strip()[-6:].upper()


def key(window_id, keys):
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=False)
    subprocess.run(["xdotool", "key", keys], check=True)


def windows():
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", os.environ["PROGRAM_PID"]],
                         capture_output=True, text=True).stdout
    return len(out.split())


def choose(downs, name, opens=0):
    """Opens the drawing area's menu by a right click and chooses its item `name`, the enabled
    item `downs` presses of Down from the top, which opens `opens` windows."""
    before = windows()
    x, y = client(main_id)
    subprocess.run(["xdotool", "mousemove", str(x + 150), str(y + 150), "click", "3"], check=True)
    wait(f"the menu for {name!r}", lambda: windows() > before)
    subprocess.run(["xdotool", "key"] + ["Down"] * downs + ["Return"], check=True)
    wait(f"the menu closed after {name!r}", lambda: windows() == before + opens)


def click(number):
    """A real click on the middle of the square of vertex `number` in the main window."""
    x, y = client(main_id)
    left, top = square(number)
    subprocess.run(["xdotool", "mousemove", str(x + left + 15), str(y + top + 15), "click", "1"],
                   check=True)


# Nothing to go back to: «Шаг вперёд», «В конец», «Ход поиска...», the two methods.
choose(5, "В ширину (очередь)")
line = wait("the line named «Очередь:»", lambda: find(window, pyatspi.ROLE_TEXT, "Очередь:"))
step = wait("the step button", lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Следующий шаг"))
# Root 1, 2 to the back, 1 off the front, 3 to the back, 2 off the front.
for expected in ("1 ", "1 2 ", "2 ", "2 3 ", "3 "):
    wait("the step button enabled", lambda: step.getState().contains(pyatspi.STATE_ENABLED))
    step.queryAction().doAction(0)
    wait(f"the queue {expected!r}", lambda: text_of(line) == expected)
print("breadth-first steps: ok")

# Five steps made: «Шаг назад» to «Ход поиска...», the two methods, «Сравнить методы».
choose(8, "Сравнить методы", 1)
compare = wait("the comparison", lambda: find(program, pyatspi.ROLE_FRAME, "Сравнение методов"))
drawing = wait("its drawing", lambda: find(compare, pyatspi.ROLE_IMAGE, "Сравнение методов"))
both = ("В глубину: в стеке 1; посещены по порядку 1 2 3; найдено компонент: 0. "
        "В ширину: в очереди 3; посещены по порядку 1 2 3; найдено компонент: 0. "
        "Различаются вершины: 1 3.")
wait(f"both searches described, {both!r}", lambda: drawing.description == both)
wait("the comparison's drawing with the focus", lambda: drawing.getState().contains(pyatspi.STATE_FOCUSED))
stack = wait("the other method's line «Стек:»", lambda: find(compare, pyatspi.ROLE_TEXT, "Стек:"))
if text_of(stack) != "1 ":
    sys.exit(f"the comparison's stack reads {text_of(stack)!r}")
compare_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Сравнение методов$"],
                            check=True, capture_output=True, text=True).stdout.split()[0]
# Vertex 1 is finished in the main window and on the stack in the comparison: both squares are
# marked, a dash at their corners.
left, top = square(1)
wait("square 1 finished in the main window", lambda: pixel(main_id, left + 5, top + 5) == "FFFF00")
wait("square 1 marked in the main window", lambda: pixel(main_id, left, top) == "000000")
left, top = square(1, 461, 461)
wait("square 1 on the stack in the comparison", lambda: pixel(compare_id, left + 5, top + 5) == "FF0000")
wait("square 1 marked in the comparison", lambda: pixel(compare_id, left, top) == "000000")
if client(compare_id)[0] < client(main_id)[0] + 8 + 545:
    sys.exit("the comparison covers the main window's drawing")
print("comparison: ok")

# A step back in the main window moves the comparison too.
key(main_id, "ctrl+Left")
wait("the comparison back at step 4", lambda: text_of(stack) == "1 2 ")
print("the comparison follows: ok")


def exercise(pupil, named):
    """Ctrl+T, the guess skipped, and the pupil's clicks, each waited for: a right one until its
    step is made, a wrong one until it is counted."""
    key(main_id, "ctrl+t")
    frame = wait("the exercise window", lambda: find(program, pyatspi.ROLE_FRAME, "Тренировка"))
    skip = wait("«Пропустить»", lambda: find(frame, pyatspi.ROLE_PUSH_BUTTON, "Пропустить"))
    wait("«Пропустить» enabled", lambda: skip.getState().contains(pyatspi.STATE_ENABLED))
    skip.queryAction().doAction(0)
    said = wait("«Пояснение:»", lambda: find(frame, pyatspi.ROLE_TEXT, "Пояснение:"))
    wait("the guess skipped", lambda: text_of(said) == "Прогноз пропущен.")
    steps = wait("the score", lambda: find(frame, pyatspi.ROLE_LABEL, "Шаг 0 из 23"))
    errors = wait("the errors", lambda: find(frame, pyatspi.ROLE_LABEL, "Ошибок: 0"))
    made = 0
    wrong = 0
    for number, right in pupil:
        click(number)
        if right:
            made += 1
            wait(f"step {made} made by a click on {number}", lambda: steps.name == f"Шаг {made} из 23")
        else:
            wrong += 1
            wait(f"a wrong click on {number}", lambda: errors.name == f"Ошибок: {wrong}")
    wait(f"the misconception named; it reads {text_of(said)!r}", lambda: text_of(said).endswith(named))
    find(frame, pyatspi.ROLE_PUSH_BUTTON, "Завершить тренировку").queryAction().doAction(0)
    wait("the exercise window closed", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Тренировка$"],
        capture_output=True).returncode != 0)


# Breadth-first: after 1 and 2, a pupil takes 3 in from 2 at the back; with 2 3 in the queue, the
# pupil finishes 3.
exercise([(1, True), (2, True), (3, False), (1, True), (3, True), (3, False)],
         "Похоже, вы берёте вершины из конца, как при поиске в глубину. В поиске в ширину соседа "
         "ищут у вершины в начале очереди.")
print("breadth-first exercise: ok")

# Depth-first: with 1 2 on the stack, a pupil finishes 1 at the bottom, as a queue's front.
# The exercise left some steps made: «Шаг назад» to «Ход поиска...», «В глубину (стек)».
choose(6, "В глубину (стек)")
wait("the line named «Стек:»", lambda: find(window, pyatspi.ROLE_TEXT, "Стек:"))
exercise([(1, True), (2, True), (1, False), (3, True), (1, False)],
         "Похоже, вы берёте вершины из начала, как при поиске в ширину. В поиске в глубину соседа "
         "ищут у вершины наверху стека.")
print("depth-first exercise: ok")
PY
program_alive || fail "the program ended"
echo "methods: ok"
