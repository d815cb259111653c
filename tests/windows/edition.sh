#!/usr/bin/env bash
# The Windows edition under Wine in Xvfb, as a teacher uses it:
#   tests/windows/edition.sh installer graph-components-<version>-setup.exe
#   tests/windows/edition.sh portable graph-components-<version>-windows-x64.zip
# The installer is run silently, the program started from its Start menu entry's target; the zip is
# unpacked into a folder whose path holds a space and Cyrillic letters. Either way the program loads
# a lesson graph named on its command line from the user's folder C:\users\Учитель, is stepped to the
# end by keys, saves the graph and a picture there through the context menu's shortcuts and the
# worksheet as PDF through the menu bar, and is closed; it has left no settings behind. The trace
# command writes the worksheet's PDF too, through the module it loads for the pages. The installed program is then uninstalled silently, and
# nothing it installed is left.
#
# Wine's windows are X windows titled as the program titles them, so they are found by title. The
# result box's text is drawn by Qt and not readable from outside; the result is read from what the
# program saves: the graph file and the picture of the final colouring.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
source "$here/wine.sh"
kind=${1:?installer or portable}
package=$(realpath "${2:?the installer or the zip}")
source_tree=$(cd "$here/../.." && pwd)
title="Выявление компонент связности на графе"

start_xvfb
openbox >"$E2E_TMP/openbox.log" 2>&1 &
E2E_PIDS+=($!)
new_prefix "$E2E_TMP/prefix"
trap 'end_prefix; [ -n "${KEEP_WINE_TEST:-}" ] && cp -r "$E2E_TMP" "$KEEP_WINE_TEST"; e2e_cleanup' EXIT

# The graph for the lesson: 9 vertices in 4 components (a path 1-2-3, a triangle 4-5-6, an edge 7-8
# and vertex 9 alone).
folder=$(user_folder)
cp "$source_tree/graphs/компоненты.txt" "$folder/компоненты.txt"

case "$kind" in
installer)
    timeout 120 wine "$package" /S >"$E2E_TMP/setup.log" 2>&1 || fail "the installer failed: $(tail -n 5 "$E2E_TMP/setup.log")"
    shortcut="$folder/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$title.lnk"
    [ -f "$shortcut" ] || fail "no Start menu entry «$title»"
    target=$(python3 "$here/lnk_target.py" "$shortcut") || fail "the Start menu entry's target cannot be read"
    program=$(winepath -u "$target" 2>/dev/null)
    [ -f "$program" ] || fail "the Start menu entry's target $target is not there"
    installed=$(dirname "$program")
    # Per user, under the user's own programs, and registered for removal there.
    [[ "$target" == 'C:\users\Учитель\AppData\Local\Programs\'* ]] || fail "installed at $target, not for the user"
    uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\graph-components'
    has_key "$uninstall_key" || fail "no uninstaller is registered under $uninstall_key"
    # Every file of the portable folder is installed, and the uninstaller beside them.
    (cd "$installed" && find . -type f | sort) >"$E2E_TMP/installed.txt"
    unzip -Z1 "${package%-setup.exe}-windows-x64.zip" | grep -v '/$' | sed 's|^[^/]*/|./|' |
        { cat; echo ./uninstall.exe; } | sort >"$E2E_TMP/expected.txt"
    diff "$E2E_TMP/expected.txt" "$E2E_TMP/installed.txt" >&2 || fail "the installer put other files than the portable folder's"
    ;;
portable)
    unpacked="$E2E_TMP/Портативная папка"
    mkdir -p "$unpacked"
    unzip -q "$package" -d "$unpacked"
    program=$(find "$unpacked" -name graph-components.exe | head -n 1)
    [ -n "$program" ] || fail "the zip holds no graph-components.exe"
    installed=$(dirname "$program")
    (cd "$installed" && find . | sort) >"$E2E_TMP/unpacked.txt"
    ;;
*) fail "unknown kind $kind" ;;
esac

# `--version` prints where it is asked, from the window program too.
version=$(timeout 60 wine "$program" --version 2>/dev/null | tr -d '\r' | head -n 1)
[[ "$version" == *1.* ]] || fail "graph-components.exe --version printed «$version»"

graph=$(winepath -w "$folder/компоненты.txt")
# The trace command, a console program, reads the graph from the Cyrillic folder, prints its answer
# key and writes a picture there.
trace=$(timeout 60 wine "$installed/graph-components-trace.exe" "$graph" 2>"$E2E_TMP/trace.err" | tr -d '\r' | tail -n 1)
[ "$trace" = "Выявлено компонент связности: 4" ] || fail "the trace command printed «$trace»: $(tail -n 3 "$E2E_TMP/trace.err")"
timeout 60 wine "$installed/graph-components-trace.exe" "$graph" --at-step end \
    --svg "$(winepath -w "$folder")\\итог.svg" 2>"$E2E_TMP/trace.err" || fail "the trace command wrote no picture: $(tail -n 3 "$E2E_TMP/trace.err")"
grep -q '<svg' "$folder/итог.svg" 2>/dev/null || fail "the trace command wrote no picture into the user's folder"
# The worksheet as PDF pages, with its key: the exercise's two pages at least and the key after them.
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }'; }
timeout 120 wine "$installed/graph-components-trace.exe" "$graph" \
    --pdf "$(winepath -w "$folder")\\лист.pdf" 2>"$E2E_TMP/trace.err" || fail "the trace command wrote no PDF: $(tail -n 3 "$E2E_TMP/trace.err")"
[ "$(pages "$folder/лист.pdf")" -ge 3 ] 2>/dev/null || fail "the trace's PDF has $(pages "$folder/лист.pdf") pages"
pdftotext "$folder/лист.pdf" - | grep -q 'Выявлено компонент связности: 4' || fail "the trace's PDF holds no key with the count"
start_program wine "$program" "$graph"
main=$(wait_window "$title" 60) || fail "no main window titled «$title»"
wait_window "Матрица смежности" 30 >/dev/null || fail "the graph named on the command line did not load"

# Steps by keys, Ctrl+Right each, until the result box.
xdotool windowactivate --sync "$main" 2>/dev/null || true
result=
for step in $(seq 1 100); do
    xdotool key ctrl+Right
    result=$(wait_window "Работа завершена" 1) && break
done
[ -n "$result" ] || fail "no result box after 100 steps"
key_in "$result" Return
wait_window_gone "Работа завершена" 10 || fail "the result box did not close"

# Saves by the context menu's shortcuts; both dialogs start in the user's folder.
save_as() {
    local shortcut=$1 dialog_title=$2 name=$3 file=$4 dialog
    xdotool windowactivate --sync "$main" 2>/dev/null || true
    xdotool key "$shortcut"
    dialog=$(wait_window "$dialog_title" 30) || fail "$shortcut did not open «$dialog_title»"
    key_in "$dialog" ctrl+a
    type_in "$dialog" "$name"
    key_in "$dialog" Return
    wait_until "[ -s '$file' ]" 30 || fail "«$dialog_title» did not save $file"
    wait_window_gone "$dialog_title" 10 || fail "«$dialog_title» did not close"
}
save_as ctrl+s "Сохранить граф" saved "$folder/saved.txt"
save_as ctrl+shift+s "Сохранить рисунок" picture "$folder/picture.png"

# «Рабочий лист в PDF...», the item above «Выход» in «Файл» on the menu bar above the client area: the
# worksheet's choices taken as they stand, then the save dialog, which starts in the user's folder.
xdotool windowactivate --sync "$main" 2>/dev/null || true
before=$(xdotool search --onlyvisible --name '' 2>/dev/null | sort)
xdotool mousemove --window "$main" 20 10 click 1
# The menu is a window of its own, without a title.
wait_until "[ -n \"\$(comm -13 <(echo \"\$before\") <(xdotool search --onlyvisible --name '' 2>/dev/null | sort))\" ]" 30 ||
    fail "a click on «Файл» opened no menu"
# Up from no item is the last, «Выход»; once more, the item above it.
xdotool key Up Up
xdotool key Return
choices=$(wait_window "Рабочий лист" 30) || fail "«Рабочий лист в PDF...» showed no worksheet's choices"
key_in "$choices" Return
save_as_dialog=$(wait_window "Рабочий лист в PDF" 30) || fail "no save dialog for the worksheet's PDF"
key_in "$save_as_dialog" ctrl+a
type_in "$save_as_dialog" "window-sheet"
key_in "$save_as_dialog" Return
wait_until "[ -s '$folder/window-sheet.pdf' ]" 60 || fail "the window wrote no worksheet PDF"
wait_window_gone "Рабочий лист в PDF" 10 || fail "the save dialog did not close"
wait_until "[ \"\$(pages '$folder/window-sheet.pdf')\" -ge 2 ] 2>/dev/null" 30 || fail "the window's PDF has $(pages "$folder/window-sheet.pdf") pages"

# The saved graph is the loaded one: the same vertex count and the same edges.
edges() { tr -s ' \t\r\n' '\n\n\n\n' <"$1" | awk 'NF { v[n++] = $1 } END {
    print v[0]; for (i = 1; i + 1 < n; i += 2) print (v[i] < v[i+1] ? v[i] " " v[i+1] : v[i+1] " " v[i]) }' |
    { read -r count; echo "$count"; sort -u; }; }
[ "$(edges "$folder/saved.txt")" = "$(edges "$folder/компоненты.txt")" ] || fail "the saved graph is not the loaded one"
# The picture of the final colouring: the drawing area, its squares in the colours of four components
# (жёлтый, синий, голубой, ярко-розовый) and none lime (unvisited) or red (on the stack).
[ "$(identify -format '%m %wx%h' "$folder/picture.png" 2>/dev/null)" = "PNG 545x513" ] ||
    fail "the picture is not a PNG of the drawing area"
colours=$(convert "$folder/picture.png" -format %c histogram:info:- | grep -o '#[0-9A-F]\{6\}' | sort -u)
for colour in FFFF00 0000FF 00FFFF FF00FF; do
    grep -qx "#$colour" <<<"$colours" || fail "the picture has no square of colour #$colour"
done
for colour in 00FF00 FF0000; do
    ! grep -qx "#$colour" <<<"$colours" || fail "the picture still has a square of colour #$colour"
done

# No settings: Qt's file dialogs, used twice, kept nothing in the registry, neither where Qt keeps
# them nor below the key the program lends Qt for the dialog's time (which Wine never saves).
for key in 'HKCU\Software\QtProject' 'HKLM\HARDWARE\Software' 'HKLM\HARDWARE\QtProject'; do
    ! has_key "$key" || fail "the key $key was written"
done

# Closed by its window, the program ends with 0.
key_in "$main" alt+F4
wait_until "! program_alive" 30 || fail "the program did not end when its main window was closed"
wait "$PROGRAM_PID" || fail "the program ended with $?"
timeout 60 wineserver -w || true

# Nor in the registry's files, nor in a settings file.
! grep -qi 'QtProject' "$WINEPREFIX"/*.reg || fail "a QtProject key was written to the registry"
[ -z "$(find "$WINEPREFIX" "$HOME" -iname 'QtProject*' -print -quit)" ] || fail "a QtProject settings file was written"

case "$kind" in
installer)
    timeout 60 wine "$installed/uninstall.exe" /S >"$E2E_TMP/uninstall.log" 2>&1 || fail "the uninstaller failed"
    # The uninstaller runs on from a copy of itself in the temporary folder.
    wait_until "[ ! -e '$installed' ] && [ ! -e '$shortcut' ]" 60 ||
        fail "left behind: $(find "$installed" "$shortcut" 2>/dev/null | head -n 10 | tr '\n' ' ')"
    timeout 60 wineserver -w || true
    ! has_key "$uninstall_key" || fail "the uninstaller's key is still registered"
    ;;
portable)
    # The program wrote nothing beside itself.
    diff "$E2E_TMP/unpacked.txt" <(cd "$installed" && find . | sort) >&2 || fail "the program changed its own folder"
    ;;
esac
echo "windows $kind: ok"
