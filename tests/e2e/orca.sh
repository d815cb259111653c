#!/usr/bin/env bash
# The real program heard through Debian's screen reader Orca, its speech written down instead of
# sounded: the steps of the search made by Ctrl+Right while a button keeps the focus; in the
# exercise the algorithm table named, and the sentence after a right action («Верно: вершина 1 в
# стеке. Стек: 1.», the step told once, with its verdict), a wrong one (twice the same) and
# «Подсказка» pressed by Enter (asking, then making the step), each time with one object focused
# and no other taking the focus meanwhile; an automatic run far faster than speech heard at a
# person's pace, never falling behind.
set -euo pipefail
# A session bus of the test's own, on which Orca finds the accessibility bus and speech.
if [ -z "${E2E_OWN_SESSION_BUS:-}" ]; then
    E2E_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
program=$(realpath "${1:?path of the program}")
command -v orca >/dev/null || fail "Orca is not installed (scripts/setup test installs it)"

# Four components: the path 1-2-3, the triangle 4-5-6, the edge 7-8 and vertex 9 alone.
cp "$(dirname "$0")/../../graphs/компоненты.txt" "$E2E_TMP/components.txt"

start_xvfb
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/bus.log" 2>&1 &
E2E_PIDS+=($!)
openbox --sm-disable >"$E2E_TMP/wm.log" 2>&1 &
E2E_PIDS+=($!)
for i in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
start_orca
# The program learns of the screen reader as on a pupil's desktop: nothing tells it to listen.
start_program "$program" "$E2E_TMP/components.txt"
MAIN=$(wait_window "Выявление компонент связности на графе" 30) || fail "main window did not appear"

# On a failure: the end of what Orca said, and all of it with Orca's debug log kept beside the
# program (the test's own folder goes).
show_orca_log() {
    local kept
    kept="$(dirname "$program")/orca-test"
    echo "Orca said, at the end:" >&2
    tail -n 40 "$SPOKEN" >&2
    mkdir -p "$kept"
    cp "$E2E_TMP/orca-debug.txt" "$SPOKEN" "$kept/" 2>/dev/null || true
    echo "(all that Orca said, and its debug log, are kept in $kept)" >&2
}

# (libatspi warns of every change of the drawing's squares that Qt signals in an older form.)
quiet() { grep -v -e dbind-WARNING -e '^$' >&2; }
E2E_DIR=$(dirname "$0") MAIN_WINDOW=$MAIN /usr/bin/python3 - 2> >(quiet) <<'PY' || { show_orca_log; fail "Orca did not say what the program shows"; }
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.environ["E2E_DIR"])
from atspi_reader import app, find, text_of, wait  # noqa: E402

SPOKEN = os.environ["SPOKEN"]


def lines():
    with open(SPOKEN, encoding="utf-8", errors="replace") as f:
        return f.read().splitlines()


def heard(what, mark, predicate, limit=60):
    """Waits until Orca says, after its first `mark` lines, a line that `predicate` takes; returns
    the number of lines up to that one."""
    def found():
        for i, line in enumerate(lines()[mark:]):
            if predicate(line):
                return mark + i + 1
        return None
    return wait(f"Orca to say {what}", found, limit)


# Every object that gains the focus, as a screen reader learns of it.
focus_events = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None:
        focus_events.append((event.source.getRole(), event.source.name))


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def focused_objects(root):
    found = []

    def walk(o, depth=0):
        if o is None or depth > 12:
            return
        if o.getState().contains(pyatspi.STATE_FOCUSED):
            found.append((o.getRole(), o.name))
        for i in range(o.childCount):
            walk(o.getChildAtIndex(i), depth + 1)

    walk(root)
    return found


def one_object_focused(window, since, action):
    """After `action`, one object of `window` has the focus, and it is the only one that gained
    it meanwhile: no other control, nor a table's cell, took it for a moment."""
    now = wait(f"an object focused after {action}", lambda: focused_objects(window))
    if len(now) != 1:
        sys.exit(f"after {action} these objects have the focus: {now}")
    gained = set(focus_events[since:])
    if gained - set(now):
        sys.exit(f"after {action} the focus went to {sorted(gained)}; it is on {now[0]}")


def grab(o):
    o.queryComponent().grabFocus()
    wait(f"the focus on {o.name!r}", lambda: o.getState().contains(pyatspi.STATE_FOCUSED))


def activate(frame):
    """Makes `frame` the active window, which the keys xdotool presses go to."""
    if frame.getState().contains(pyatspi.STATE_ACTIVE):
        return
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{frame.name}$"],
                         capture_output=True, text=True).stdout.split()
    for window in ids:
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
    wait(f"«{frame.name}» active", lambda: frame.getState().contains(pyatspi.STATE_ACTIVE))


title = "Выявление компонент связности на графе"
program = wait("the program on the accessibility bus", app)
main = wait("the main window", lambda: find(program, pyatspi.ROLE_FRAME, title))
heard("the main window's title", 0, lambda line: title in line)

# --- The steps, by Ctrl+Right, while a button keeps the focus. ---------------------------------
step = wait("«Следующий шаг»", lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "Следующий шаг"))
wait("«Следующий шаг» enabled", lambda: step.getState().contains(pyatspi.STATE_ENABLED))
activate(main)
grab(step)
for stack in ("1", "1 2", "1 2 3"):
    mark, since = len(lines()), len(focus_events)
    key("ctrl+Right")
    heard(f"the step that leaves the stack {stack}", mark, lambda line: f"Стек: {stack}." in line)
    one_object_focused(main, since, "Ctrl+Right")
print("steps heard: ok")

# --- The exercise. ------------------------------------------------------------------------------
key("ctrl+t")
exercise = wait("the exercise window", lambda: find(program, pyatspi.ROLE_FRAME, "Тренировка"))
table = wait("the algorithm table named «Алгоритм:»",
             lambda: find(exercise, pyatspi.ROLE_TABLE, "Алгоритм:"))
skip = wait("«Пропустить»", lambda: find(exercise, pyatspi.ROLE_PUSH_BUTTON, "Пропустить"))
wait("«Пропустить» enabled", lambda: skip.getState().contains(pyatspi.STATE_ENABLED))
skip.queryAction().doAction(0)
field = wait("«Вершина:»", lambda: find(exercise, pyatspi.ROLE_TEXT, "Вершина:"))
wait("«Вершина:» enabled", lambda: field.getState().contains(pyatspi.STATE_ENABLED))
feedback = wait("«Пояснение:»", lambda: find(exercise, pyatspi.ROLE_TEXT, "Пояснение:"))
activate(exercise)
grab(field)


def answered(action, act, sentence=None, same=False):
    """Does `act` and waits until Orca says the sentence that the window then shows (a right
    action's verdict is shown without the line that Orca hears after it): `sentence` where given,
    once, and nothing else of the step with it. Orca may say the earlier sentence once more while
    the action is typed: until the window shows another (or, with `same`, the same again), that
    is not taken for the answer."""
    mark, since = len(lines()), len(focus_events)
    before = text_of(feedback)
    act()

    def answer(line):
        if sentence is not None:
            return sentence in line and sentence.startswith(text_of(feedback))
        shown = text_of(feedback)
        return shown != "" and (same or shown != before) and shown in line
    end = heard(f"the sentence after {action}", mark, answer)
    said = lines()[end - 1]
    if sentence is not None:
        if not sentence.startswith(text_of(feedback)):
            sys.exit(f"after {action} the window shows {text_of(feedback)!r}, not the start of "
                     f"{sentence!r}")
        # The step is told by the verdict's sentence alone, not again in the drawing's words.
        if said.count(sentence) != 1 or ": в стеке" in said:
            sys.exit(f"after {action} Orca said {said!r}")
    one_object_focused(exercise, since, action)
    return said


def vertex(n):
    return lambda: (typed(n), key("Return"))


# Root 1 and then its neighbour 2: right twice, each step told with its verdict in one sentence.
answered("vertex 1 (right)", vertex("1"), "Верно: вершина 1 в стеке. Стек: 1.")
answered("vertex 2 (right)", vertex("2"), "Верно: вершина 2 в стеке. Стек: 1 2.")
answered("vertex 9 (wrong)", vertex("9"))
answered("vertex 9 again (the same mistake)", vertex("9"), same=True)
hint = wait("«Подсказка»", lambda: find(exercise, pyatspi.ROLE_PUSH_BUTTON, "Подсказка"))
# Enter on the focused button presses it, and the keyboard goes back to «Вершина:»: the first hint
# asks where to look, the second makes the step.
for which in ("first", "second"):
    grab(hint)
    said = answered(f"the {which} «Подсказка»", lambda: key("Return"))
    if ": в стеке" in said:
        sys.exit(f"after the {which} «Подсказка» Orca said {said!r}")
    wait("the keyboard back in «Вершина:»",
         lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
if not text_of(feedback).startswith("Подсказка"):
    sys.exit(f"the second «Подсказка» shows {text_of(feedback)!r}")
# The hint put 3 on the stack; 3 has no neighbour left unvisited.
answered("vertex 3 (right)", vertex("3"),
         "Верно: вершина 3 пройдена, компонента 1, жёлтый. Стек: 1 2.")
print("the exercise heard: ok")

# --- An automatic run, far faster than speech. --------------------------------------------------
finish = find(exercise, pyatspi.ROLE_PUSH_BUTTON, "Завершить тренировку")
finish.queryAction().doAction(0)
wait("the exercise closed", lambda: not exercise.getState().contains(pyatspi.STATE_SHOWING))
activate(main)


def set_number(label, value):
    spin = wait(label, lambda: find(main, pyatspi.ROLE_SPIN_BUTTON, label))
    wait(f"{label} enabled", lambda: spin.getState().contains(pyatspi.STATE_ENABLED))
    grab(spin)
    key("End", *["BackSpace"] * 6)
    typed(value)
    wait(f"{value} in {label}", lambda: text_of(spin) == value)


# 2000 vertices without edges: 6001 steps, half a minute or more at 5 ms a step.
set_number("Количество вершин:", "2000")
set_number("Вероятность связи, %:", "0")
make = find(main, pyatspi.ROLE_PUSH_BUTTON, "Создать случайный граф")
grab(make)
key("space")
# A key may reach the program late, once a screen reader has let it through: the next control
# takes the focus only after the new graph is there.
drawing = find(main, pyatspi.ROLE_IMAGE, "Граф")
wait("the graph of 2000 vertices", lambda: drawing.description.startswith("Вершин: 2000,"), 60)
run = wait("«Авторежим»", lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "Авторежим"))
wait("«Авторежим» enabled", lambda: run.getState().contains(pyatspi.STATE_ENABLED))
set_number("Задержка, мс:", "5")
activate(main)
grab(run)
mark = len(lines())
started = time.monotonic()
key("space")
# Heard while it runs: two steps, one after the other.
wait("Orca to say two steps of the run",
     lambda: len({line for line in lines()[mark:] if "Стек" in line}) >= 2, 60)
key("space")
# The run lasted until «Стоп» gave its caption back, at the latest.
wait("the run stopped", lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "Авторежим"), 60)
ran_ms = (time.monotonic() - started) * 1000
# Orca presents events in the order they come: once it has said where a Tab put the focus, it has
# said all that the run gave it.
before, since = len(lines()), len(focus_events)
key("Tab")
wait("a control focused by Tab", lambda: len(focus_events) > since)
name = focus_events[-1][1]
end = heard(f"the control that Tab focused, {name!r}", before, lambda line: name in line)
steps = [line for line in lines()[mark:end] if "Стек" in line]
print(f"{len(steps)} steps heard of a run of {ran_ms:.0f} ms")
# A person hears the first step at once, then a few a second: what came meanwhile gave way.
if len(steps) > ran_ms / 250 + 2:
    sys.exit(f"{len(steps)} steps heard of a run of {ran_ms:.0f} ms: {steps}")
print("the run heard at a person's pace: ok")
PY
program_alive || fail "the program ended"
echo "orca: ok"
