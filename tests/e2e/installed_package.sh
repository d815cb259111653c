#!/usr/bin/env bash
# The Debian package made by scripts/package beside the program: what it holds, its menu entry and
# metadata checked by the freedesktop validators, and the program started from the tree the package
# unpacks to, under Xvfb, by its menu entry's command, with its icon on its window.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}

packages=("$(dirname "$program")"/graph-components_*.deb)
[ -e "${packages[0]}" ] || fail "no package beside $program: make it with scripts/package"
package=${packages[0]}
id=org.example.graph_components

root="$E2E_TMP/root"
dpkg-deb -x "$package" "$root"
expected=(
    usr/bin/graph-components
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    usr/share/icons/hicolor/scalable/apps/graph-components.svg
    usr/share/doc/graph-components/copyright
    usr/share/doc/graph-components/changelog.gz
    usr/share/doc/graph-components/README.md.gz
)
# The graphs for lessons that the README lists, where the program's open dialog starts.
for graph in "$(dirname "$0")"/../../graphs/*.txt; do
    expected+=("usr/share/graph-components/graphs/$(basename "$graph")")
done
# The guide and its pictures, which F1 opens.
expected+=(usr/share/graph-components/guide/index.html)
for picture in "$(dirname "$0")"/../../guide/images/*.png; do
    expected+=("usr/share/graph-components/guide/images/$(basename "$picture")")
done
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/graph-components.png")
done
for file in "${expected[@]}"; do
    [ -f "$root/$file" ] || fail "the package holds no $file"
done
for command in "$root"/usr/bin/*; do
    name=$(basename "$command")
    [ -f "$root/usr/share/man/man1/$name.1.gz" ] || fail "$name has no manual page"
    [ -f "$root/usr/share/man/ru/man1/$name.1.gz" ] || fail "$name has no Russian manual page"
    file "$command" | grep -q ', stripped' || fail "$name is not stripped"
done
listing=$(dpkg-deb -c "$package")
owners=$(awk '{print $2}' <<<"$listing" | sort -u)
[ "$owners" = "root/root" ] || fail "files owned by $owners"
awk '$1 ~ /^.....w|^........w/ {print; bad = 1} END {exit bad}' <<<"$listing" ||
    fail "files writable by others than their owner"
depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins qt6-translations-l10n; do
    grep -q "$needed" <<<"$depends" || fail "the dependencies miss $needed: $depends"
done

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop entry refused"
# The project has no public homepage and names none. Newer validators (Debian 13's) warn about
# that (url-homepage-missing) and fail the file for it, and lintian there reports the failure as a
# warning; older ones (Debian 12's) do not know the warning. That one finding is let through by
# name; any other warning or error refuses the file.
if ! report=$(appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1); then
    others=$(grep -E '^[EW]: ' <<<"$report" | grep -v ': url-homepage-missing$' || true)
    if [ -n "$others" ] || ! grep -q '^W: .*: url-homepage-missing$' <<<"$report"; then
        fail "AppStream metadata refused: $report"
    fi
fi

# The menu entry passes a chosen file on, and offers the program for plain text under "Open with"
# without making it the default for any file; lesson files are its own type, which the package
# declares to the MIME database by their extension.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
[ "$exec_line" = "graph-components %f" ] || fail "the menu entry runs \"$exec_line\""
grep -qx 'MimeType=text/plain;application/x-graph-components-lesson;' \
    "$root/usr/share/applications/$id.desktop" ||
    fail "the menu entry declares not text/plain and the lesson type"
[ -f "$root/usr/share/mime/packages/$id.xml" ] || fail "the package declares no lesson type"
# (It notes on stderr that the unpacked tree is not where desktops look for types.)
update-mime-database "$root/usr/share/mime" 2>/dev/null ||
    fail "the MIME database refuses the lesson type"
grep -qx 'application/x-graph-components-lesson:\*\.gclesson' "$root/usr/share/mime/globs" ||
    fail "*.gclesson is not a lesson in the MIME database"
if grep -q 'mimeapps.list' <<<"$listing"; then
    fail "the package installs a default association"
fi
command=${exec_line% %f}
start_main_window "$root/usr/bin/$command"
icon=$(xprop -id "$MAIN" _NET_WM_ICON)
grep -q 'Icon (32 x 32)' <<<"$icon" || fail "the main window has no icon: ${icon:0:200}"
# The program finds its guide where the package put it.
key_in "$MAIN" F1
wait_window "Руководство" >/dev/null || fail "F1 did not open the installed guide"
program_alive || fail "the program ended"
echo "installed package: ok"
