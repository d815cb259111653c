#!/usr/bin/env bash
# Where the open dialog starts, and what it keeps. Laid out as installed (the program in bin/, the
# graphs for lessons in share/graph-components/graphs/), the dialog opens among the lesson graphs
# and one of them loads by the keyboard alone. Under a fresh home folder that already holds the
# file dialog settings of other Qt programs, the program reads nothing from there and leaves
# nothing behind: that file is as it was, and no other file appears.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=$(realpath "${1:?path of the program}")
source_tree=$(realpath "$(dirname "$0")/../..")

prefix="$E2E_TMP/prefix"
mkdir -p "$prefix/bin" "$prefix/share/graph-components"
cp "$program" "$prefix/bin/graph-components"
cp -r "$source_tree/graphs" "$prefix/share/graph-components/graphs"

home="$E2E_TMP/home"
mkdir -p "$home/.config"
printf '[FileDialog]\nhistory=file:///elsewhere\nlastVisited=file:///elsewhere\n' \
    >"$home/.config/QtProject.conf"
cp "$home/.config/QtProject.conf" "$E2E_TMP/other-programs.conf"

start_xvfb
start_program env -i DISPLAY="$DISPLAY" HOME="$home" "$prefix/bin/graph-components"
MAIN=$(wait_window "Выявление компонент связности на графе") || fail "main window did not appear"
# "Загрузить граф из файла..." at 560, 8 (161 x 25).
click_in "$MAIN" $((560 + 80)) $((8 + 12))
dialog=$(wait_window "Открыть") || fail "the open dialog did not appear"
# From the empty name field back to the list of files, down to a file, and open it; the list fills
# a moment after the dialog shows, so until a file opens, focus returns to the name field and the
# keys are tried again.
opened=no
for attempt in $(seq 1 20); do
    key_in "$dialog" shift+Tab
    key_in "$dialog" Down
    key_in "$dialog" Return
    if wait_window_gone "Открыть" 1; then
        opened=yes
        break
    fi
    key_in "$dialog" Tab
done
[ "$opened" = yes ] || fail "no lesson graph could be opened from where the dialog starts"
wait_window "Матрица смежности" >/dev/null || fail "no lesson graph loaded"

# Qt's dialog writes its settings as it goes, before the chosen graph is read: by now they would be
# there.
program_alive || fail "the program ended"
cmp -s "$home/.config/QtProject.conf" "$E2E_TMP/other-programs.conf" ||
    fail "the shared Qt settings changed: $(cat "$home/.config/QtProject.conf")"
written=$(cd "$home" && find . -type f ! -path ./.config/QtProject.conf)
[ -z "$written" ] || fail "files left in the home folder: $written"
echo "open dialog: ok"
