# What the end-to-end tests read of the program as a screen reader reads it, over AT-SPI: imported
# by the Python parts of the scripts, which find it through E2E_DIR.
import sys
import time

import pyatspi
from gi.repository import GLib


# Waits until `condition` gives something true and returns it; meanwhile the events that listeners
# registered with pyatspi wait for are handed to them.
def wait(what, condition, limit=20):
    context = GLib.MainContext.default()
    end = time.monotonic() + limit
    while True:
        while context.iteration(False):
            pass
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            sys.exit(f"timed out waiting for {what}")
        time.sleep(0.05)


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "graph-components":
            return a
    return None


# Roles are compared as numbers: their names change between AT-SPI versions (a push button reads
# "button" on Debian 13).
def find(root, role, name):
    return pyatspi.findDescendant(
        root, lambda o: o is not None and o.getRole() == role and o.name == name)


def text_of(o):
    t = o.queryText()
    return t.getText(0, t.characterCount)
