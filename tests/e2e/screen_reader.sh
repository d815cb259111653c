#!/usr/bin/env bash
# The real program under Xvfb with an accessibility bus, read as a screen reader reads it: the
# names and roles of its controls, the stack line after a few steps of a known graph, the state of
# a square, the matrix window as a table, a step back heard by a listening reader, the count heard
# when a component is completed, and a wrong action of the exercise heard as its sentence.
set -euo pipefail
# A session bus of the test's own, on which the accessibility bus is found.
if [ -z "${E2E_OWN_SESSION_BUS:-}" ]; then
    E2E_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}

# Vertices 1, 2, 3 in a path and 4 alone.
graph="$E2E_TMP/path.txt"
printf '4\n1 2\n2 3\n' >"$graph"

start_main_window_for_screen_reader "$program"
main=$MAIN
load_graph_file "$main" "$graph"

E2E_DIR=$(dirname "$0") MAIN_WINDOW=$main /usr/bin/python3 - <<'PY' || fail "the accessible tree is not what a screen reader needs"
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

sys.path.insert(0, os.environ["E2E_DIR"])
from atspi_reader import app, find, text_of, wait  # noqa: E402


program = wait("the program on the accessibility bus", app)
window = wait("the main window", lambda: find(program, pyatspi.ROLE_FRAME, "Выявление компонент связности на графе"))

for label in ("Количество вершин:", "Вероятность связи, %:", "Задержка, мс:"):
    wait(f"a spin button named {label!r}", lambda: find(window, pyatspi.ROLE_SPIN_BUTTON, label))

stack = wait("a text named «Стек:»", lambda: find(window, pyatspi.ROLE_TEXT, "Стек:"))
if stack.getState().contains(pyatspi.STATE_EDITABLE):
    sys.exit("the stack line says it can be edited")

drawing = wait("a graphic named «Граф»", lambda: find(window, pyatspi.ROLE_IMAGE, "Граф"))
wait("the drawing's description of the loaded graph",
     lambda: drawing.description.startswith("Вершин: 4, рёбер: 2, найдено компонент: 0"))

step = wait("the step button", lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Следующий шаг"))
for expected in ("1 ", "1 2 ", "1 2 3 ", "1 2 "):
    wait("the step button enabled", lambda: step.getState().contains(pyatspi.STATE_ENABLED))
    step.queryAction().doAction(0)
    wait(f"the stack line {expected!r}", lambda: text_of(stack) == expected)

squares = {}
for i in range(drawing.childCount):
    child = drawing.getChildAtIndex(i)
    squares[child.name] = child
for name, state in (("Вершина 1", "в стеке"), ("Вершина 3", "компонента 1, жёлтый"),
                    ("Вершина 4", "не посещена")):
    if name not in squares:
        sys.exit(f"no object named {name!r} in the drawing: {sorted(squares)}")
    if squares[name].description != state:
        sys.exit(f"{name} reads {squares[name].description!r}, not {state!r}")
# The matrix window reads as a table: the path's matrix, 4 x 4, vertex 1 joined to 2 only.
matrix = wait("the matrix window", lambda: find(program, pyatspi.ROLE_FRAME, "Матрица смежности"))
table = wait("its table", lambda: find(matrix, pyatspi.ROLE_TABLE, "")).queryTable()
if (table.nRows, table.nColumns) != (4, 4):
    sys.exit(f"the matrix reads as {table.nRows} x {table.nColumns}")
first_row = [table.getAccessibleAt(0, c).name for c in range(4)]
if first_row != ["0", "1", "0", "0"]:
    sys.exit(f"the matrix's first row reads {first_row}")
print("accessible tree: ok")

# Going back is heard as a step forward is: Ctrl+Left after the four steps above gives vertex 3
# back to the stack, and a listening screen reader is told so, and told the stack line.
heard = {"squares": {}, "stack": None}


def on_description(event):
    if event.source is not None and event.source.name.startswith("Вершина "):
        heard["squares"][event.source.name] = event.source.description
    if event.source is not None and event.source.name == "Граф":
        heard["drawing"] = event.source.description


def on_text(event):
    if event.source is not None and event.source.name == "Стек:":
        t = event.source.queryText()
        heard["stack"] = t.getText(0, t.characterCount)


pyatspi.Registry.registerEventListener(on_description,
                                       "object:property-change:accessible-description")
pyatspi.Registry.registerEventListener(on_text, "object:text-changed")


def wait_heard(what, condition, limit=20):
    context = GLib.MainContext.default()
    end = time.monotonic() + limit
    while not condition():
        if time.monotonic() > end:
            sys.exit(f"timed out waiting for {what}; heard {heard}")
        while context.iteration(False):
            pass
        time.sleep(0.02)


# The shortcut acts from a button (a spin edit keeps Ctrl+Left for its text).
subprocess.run(["xdotool", "windowfocus", "--sync", os.environ["MAIN_WINDOW"]], check=False)
step.queryComponent().grabFocus()
wait_heard("the focus on the step button", lambda: step.getState().contains(pyatspi.STATE_FOCUSED))
# The program learns that someone listens before the move is made.
end = time.monotonic() + 1
wait_heard("a moment", lambda: time.monotonic() > end)
heard["squares"].clear()
heard["stack"] = None
subprocess.run(["xdotool", "key", "ctrl+Left"], check=True)
wait_heard("vertex 3 heard back on the stack",
           lambda: heard["squares"].get("Вершина 3") == "в стеке")
wait_heard("the stack line heard as «1 2 3 »", lambda: heard["stack"] == "1 2 3 ")
print("going back heard: ok")

# The step that finds the stack empty changes no square, only the count: step 7 of the path
# (three pushes, three finishes). Three steps on from here vertex 1 is finished and heard so; the
# next step alone is then heard in the drawing's description.
for _ in range(3):
    subprocess.run(["xdotool", "key", "ctrl+Right"], check=True)
wait_heard("vertex 1 heard finished",
           lambda: heard["squares"].get("Вершина 1") == "компонента 1, жёлтый")
end = time.monotonic() + 1
wait_heard("what the finishes changed told", lambda: time.monotonic() > end)
heard["drawing"] = None
subprocess.run(["xdotool", "key", "ctrl+Right"], check=True)
wait_heard("the count after the empty stack heard as 1",
           lambda: (heard["drawing"] or "").startswith("Вершин: 4, рёбер: 2, найдено компонент: 1."))
print("a component completed heard: ok")

# The exercise: Ctrl+T takes the search back to its start; a wrong action there («Поиск окончен»
# before the first step) is heard as the sentence that says what is wrong.
heard["said"] = None


def on_said(event):
    if event.source is not None and event.source.name == "Пояснение:":
        t = event.source.queryText()
        heard["said"] = t.getText(0, t.characterCount)


pyatspi.Registry.registerEventListener(on_said, "object:text-changed")
subprocess.run(["xdotool", "key", "ctrl+t"], check=True)
exercise = wait("the exercise window", lambda: find(program, pyatspi.ROLE_FRAME, "Тренировка"))
skip = wait("«Пропустить»", lambda: find(exercise, pyatspi.ROLE_PUSH_BUTTON, "Пропустить"))
skip.queryAction().doAction(0)
over = wait("«Поиск окончен»", lambda: find(exercise, pyatspi.ROLE_PUSH_BUTTON, "Поиск окончен"))
wait("«Поиск окончен» enabled", lambda: over.getState().contains(pyatspi.STATE_ENABLED))
over.queryAction().doAction(0)
wait_heard("the wrong action's sentence",
           lambda: heard["said"] == "Осталось непосещённых вершин: 4 — поиск не окончен.")
print("a wrong action heard: ok")
PY
program_alive || fail "the program ended"
echo "screen reader: ok"
