#!/usr/bin/env bash
# The trace command's worksheet as a teacher prints it: opened in Chromium (headless) and printed
# to PDF on A4 by the README's command, without the browser's header and footer. The exercise comes
# first with the picture, which fills the page's width with numbers a pupil reads, the instruction
# and an empty table whose header repeats on its second page; the answers only on the page after
# it.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}
trace="$(dirname "$program")/graph-components-trace"

# 8 vertices, 3 components, 20 steps: the empty table needs a second page.
graph="$E2E_TMP/граф.txt"
printf '8\n1 5\n2 7\n3 6\n6 8\n1 2\n' >"$graph"
"$trace" "$graph" --worksheet "$E2E_TMP/лист.html" || fail "the worksheet was not written"
"$trace" "$graph" --worksheet "$E2E_TMP/ученики.html" --no-key || fail "the pupils' copy was not written"

# Prints $1 to the PDF $2 by the README's command, with a profile of its own that nothing keeps.
print_pdf() {
    local profile
    profile=$(mktemp -d "$E2E_TMP/chromium.XXXXXX")
    timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$profile" --no-pdf-header-footer --print-to-pdf="$2" "file://$1" \
        >"$E2E_TMP/chromium.log" 2>&1 || { cat "$E2E_TMP/chromium.log" >&2; fail "chromium failed on $1"; }
    [ -s "$2" ] || fail "chromium printed nothing for $1"
}

pages() { pdfinfo "$1" | awk '/^Pages:/ { print $2 }'; }
page_text() { pdftotext -f "$2" -l "$2" -raw "$1" -; }
has() { grep -qF -- "$2" <<<"$1"; }

print_pdf "$E2E_TMP/лист.html" "$E2E_TMP/лист.pdf"
print_pdf "$E2E_TMP/ученики.html" "$E2E_TMP/ученики.pdf"
grep -qF -- '--no-pdf-header-footer --print-to-pdf=лист.pdf "file://$PWD/лист.html"' \
    "$(dirname "$0")/../../README.md" || fail "the README prints the sheet by another command"

# No header or footer: neither the file's path nor the date is printed on any page.
for pdf in "$E2E_TMP/лист.pdf" "$E2E_TMP/ученики.pdf"; do
    ! pdftotext "$pdf" - | grep -qF 'file://' || fail "$(basename "$pdf") prints the file's path"
    ! pdftotext "$pdf" - | grep -qE "$(date +%-d)\.$(date +%-m)\.$(date +%y)|$(date +%-m)/$(date +%-d)/$(date +%y)" ||
        fail "$(basename "$pdf") prints the date"
done

# Two pages of exercise, two of answers with their sentences and the final picture.
[ "$(pages "$E2E_TMP/лист.pdf")" = 4 ] || fail "the worksheet has $(pages "$E2E_TMP/лист.pdf") pages, not 4"
[ "$(pages "$E2E_TMP/ученики.pdf")" = 2 ] || fail "the pupils' copy has $(pages "$E2E_TMP/ученики.pdf") pages, not 2"
cmp -s <(pdftotext "$E2E_TMP/ученики.pdf" -) <(pdftotext -l 2 "$E2E_TMP/лист.pdf" -) ||
    fail "the pupils' copy is not the exercise of the full sheet"

one=$(page_text "$E2E_TMP/лист.pdf" 1)
two=$(page_text "$E2E_TMP/лист.pdf" 2)
key=$(page_text "$E2E_TMP/лист.pdf" 3; page_text "$E2E_TMP/лист.pdf" 4)
has "$one" "Найдите компоненты связности этого графа" || fail "no instruction on the first page"
has "$one" "граф.txt" || fail "the first page does not name the graph's file"
# The empty table: its header, step numbers and nothing in the rows; the header again on page 2.
for page in "$one" "$two"; do
    grep -qE 'Шаг +Действие +Стек +Компонент' <<<"$page" || fail "an exercise page lacks the table's header"
done
for row in 12 20; do
    grep -qE "^ *$row *\$" <<<"$two" || fail "row $row is not an empty row of the second page"
done
# The picture's captions: the large words of the first page are the vertex numbers 1 to 8, each at
# least 3.5 mm high on paper. pdftotext gives a word's box from the font's ascent to its descent
# (1.117 em in Liberation Sans), of which a digit takes 0.716 em; its points are 1/72 inch.
captions=$(pdftotext -f 1 -l 1 -bbox "$E2E_TMP/лист.pdf" - |
    awk -F'"' '/<word / && $9 ~ /^>[0-9]+</ { if ($8 - $4 > 14) { sub(/^>/, "", $9); sub(/<.*/, "", $9); print $9 } }' |
    sort -n | tr '\n' ' ')
[ "$captions" = "1 2 3 4 5 6 7 8 " ] || fail "the picture's vertex numbers are «$captions»"
lowest=$(pdftotext -f 1 -l 1 -bbox "$E2E_TMP/лист.pdf" - |
    awk -F'"' '/<word / && $9 ~ /^>[0-9]+</ && $8 - $4 > 14 { mm = ($8 - $4) * 0.716 / 1.117 * 25.4 / 72
                                             if (low == "" || mm < low) low = mm }
               END { printf "%.2f", low }')
awk -v mm="$lowest" 'BEGIN { exit !(mm >= 3.5) }' || fail "the vertex numbers are $lowest mm high, not 3.5"
# The picture fills the page's width, A4's 210 mm less the margins of 15 mm.
width=$(pdftotext -f 1 -l 1 -bbox "$E2E_TMP/лист.pdf" - |
    awk -F'"' '/<word / && $9 ~ /^>[0-9]+</ && $8 - $4 > 14 { if (l == "" || $2 < l) l = $2; if ($6 > r) r = $6 }
               END { printf "%.0f", (r - l) * 25.4 / 72 }')
[ "$width" -ge 120 ] || fail "the vertex numbers span $width mm of the page's width"

# The answers, and only in the key: a stack line, a colour and the result.
has "$key" "Ответы" || fail "no answer key on pages 3 and 4"
has "$key" "Выявлено компонент связности: 3" || fail "the key lacks the result"
grep -qE '^3 продвижение 7 1 2 7 0 ' <<<"$key" || fail "the key lacks the row of step 3"
has "$key" "голубой" || fail "the key lacks the colours"
for page in "$one" "$two"; do
    ! has "$page" "Выявлено компонент" || fail "the result shows on an exercise page"
    ! grep -qE '1 2 7|жёлтый|голубой' <<<"$page" || fail "an answer shows on an exercise page"
done

# The squares' fills as printed: lime before the search; the final colours in the key.
count_colour() { convert "$1" -format %c histogram:info:- | awk -v c="$2" '$3 == c { n += $1 } END { print n + 0 }'; }
pdftoppm -r 60 -png "$E2E_TMP/лист.pdf" "$E2E_TMP/page"
[ "$(count_colour "$E2E_TMP/page-1.png" "#00FF00")" -gt 300 ] || fail "no lime squares on page 1"
for colour in "#FFFF00" "#0000FF" "#00FFFF"; do
    [ "$(count_colour "$E2E_TMP/page-4.png" "$colour")" -gt 40 ] || fail "no $colour squares in the key"
done
[ "$(count_colour "$E2E_TMP/page-4.png" "#00FF00")" -eq 0 ] || fail "a square is still lime after the search"

echo "worksheet: ok"
