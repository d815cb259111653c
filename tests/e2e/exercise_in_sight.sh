#!/usr/bin/env bash
# The real program under Xvfb with a window manager, on a classroom's screen of 1024 x 768 and on one
# of 2048 x 1536 at a scale of 2: the exercise «Тренировка» opens where the screen shows every
# square of the drawing and the exercise's feedback at once; they stay in sight after a click on a
# square, which brings the main window forward, and with the step log open as well.
set -euo pipefail
source "$(dirname "$0")/lib.sh"
program=${1:?path of the program}

# The lesson graph «компоненты»: 9 vertices in 4 components.
cp "$(dirname "$0")/../../graphs/компоненты.txt" "$E2E_TMP/components.txt"
vertices=9

# Runs the program on a fresh screen $1 (WxH) at Qt's scale $2 with the lesson graph.
start_with_graph() {
    start_on_screen "$1" "$2" "$program" "$E2E_TMP/components.txt"
    wait_window "Матрица смежности" >/dev/null || fail "the graph did not come"
}

# The share of dark pixels in the part ($2, $3, $4 x $5) of the screenshot $1.
dark_share() {
    convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -threshold 50% -negate \
        -format "%[fx:mean]" info:
}

# What the screenshot $1 does not show of the squares, each in its colour (the first $2, the others
# lime) at a point of its face clear of its number; empty when it shows them all.
squares_hidden() {
    local shot=$1 colour=$2 left top i x y seen
    read -r left top < <(client_origin "$MAIN")
    for i in $(seq 0 $((vertices - 1))); do
        read -r x y < <(vertex_square "$vertices" "$i")
        x=$((left + (8 + x + 4) * scale))
        y=$((top + (8 + y + 4) * scale))
        seen=$(pixel "$shot" "$x" "$y")
        [ "$seen" = "$colour" ] || echo "square $((i + 1)) at $x, $y shows $seen, not $colour; "
        colour=00FF00
    done
}

# What the screenshot $1 does not show of the exercise's feedback, or empty: the box where it
# stands (the narrow layout's at 8, 162, 284 x 110 on a small screen, the wide one's at 8, 118,
# 544 x 40), with the bevel the stack line has, its white face and its sentence's dark letters.
feedback_hidden() {
    local shot=$1 left top width x y w h mleft mtop bevel share
    read -r left top < <(client_origin "$EXERCISE")
    width=$(window_size "$EXERCISE")
    if ((${width%x*} < 400 * scale)); then
        read -r x y w h <<<"8 162 284 110"
    else
        read -r x y w h <<<"8 118 544 40"
    fi
    # The stack line's bevel at its top-left corner (43, 529 in the main window).
    read -r mleft mtop < <(client_origin "$MAIN")
    bevel=$(pixel "$shot" $((mleft + 43 * scale)) $((mtop + 529 * scale)))
    [ "$(pixel "$shot" $((left + x * scale)) $((top + y * scale)))" = "$bevel" ] ||
        echo "the feedback's corner at $((left + x * scale)), $((top + y * scale)) is covered; "
    [ "$(pixel "$shot" $((left + (x + 3) * scale)) $((top + (y + h - 4) * scale)))" = FFFFFF ] ||
        echo "the feedback's face is covered; "
    share=$(dark_share "$shot" $((left + (x + 2) * scale)) $((top + (y + 2) * scale)) \
        $(((w - 4) * scale)) $(((h - 4) * scale)))
    awk -v s="$share" 'BEGIN { exit !(s > 0.0005 && s < 0.3) }' ||
        echo "the feedback shows no sentence (dark share $share); "
}

# Waits until a screenshot shows every square (the first in colour $1) and the feedback; fails
# saying what stays hidden.
wait_in_sight() {
    local i hidden
    for i in $(seq 1 100); do
        import -window root "$E2E_TMP/shot.png"
        hidden="$(squares_hidden "$E2E_TMP/shot.png" "$1")$(feedback_hidden "$E2E_TMP/shot.png")"
        [ -z "$hidden" ] && return 0
        sleep 0.1
    done
    cp "$E2E_TMP/shot.png" "/tmp/exercise-in-sight-$size.png" 2>/dev/null || true
    fail "on $size at scale $scale: $hidden"
}

for screen in "1024x768 1" "2048x1536 2"; do
    read -r size scale <<<"$screen"
    start_with_graph "$size" "$scale"
    click_in "$MAIN" $((640 * scale)) $((300 * scale))
    key_in "$MAIN" ctrl+t
    EXERCISE=$(wait_window "Тренировка") || fail "Ctrl+T did not open the exercise"

    # «Пропустить», then vertex 5 typed into «Вершина» and Enter: a mistake, as the search begins
    # at vertex 1, answered in the feedback.
    read -r width _ < <(window_size "$EXERCISE" | tr x ' ')
    if ((width < 400 * scale)); then
        click_in "$EXERCISE" $(((194 + 49) * scale)) $(((25 + 12) * scale))
    else
        click_in "$EXERCISE" $(((464 + 44) * scale)) $(((7 + 12) * scale))
    fi
    type_in "$EXERCISE" 5
    key_in "$EXERCISE" Return
    wait_in_sight 00FF00

    # A click on the square of vertex 1, the right root: the main window comes forward, the square
    # turns red, and the feedback stays in sight.
    read -r x y < <(vertex_square "$vertices" 0)
    click_in "$MAIN" $(((8 + x + 4) * scale)) $(((8 + y + 4) * scale))
    wait_in_sight FF0000

    # The step log by Ctrl+L from the exercise: it covers neither.
    key_in "$EXERCISE" ctrl+l
    wait_window "Ход поиска" >/dev/null || fail "Ctrl+L did not open the step log"
    wait_in_sight FF0000
    program_alive || fail "the program ended"
    echo "squares and feedback in sight on $size at scale $scale: ok"
done
