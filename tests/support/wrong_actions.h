// Wrong actions of a pupil at chosen states of one graph, one for each kind of mistake, with the
// sentence each gets.
#pragma once

#include "edge_lists.h"
#include "exercise_grading.h"

#include <cstddef>
#include <string>

// Vertices 1-2, 1-3, 2-4 joined, 5 alone, 6 alone with a loop. Its search: root 1, push 2, push 4,
// pop 4, pop 2, push 3, pop 3, pop 1, component 1; root 5, pop 5, component 2; root 6, pop 6,
// component 3; end.
inline constexpr int WrongActionsVertices = 6;
inline const EdgeList WrongActionsEdges = {{0, 1}, {0, 2}, {1, 3}, {5, 5}};

struct WrongActionCase {
    // The steps made before the action.
    std::size_t steps;
    ExerciseAction action;
    std::string sentence;
};

inline ExerciseAction Pick(int number) {
    return {ExerciseActionKind::Vertex, number - 1};
}
inline const ExerciseAction ComponentFound{ExerciseActionKind::ComponentFound};
inline const ExerciseAction SearchOver{ExerciseActionKind::SearchOver};

inline const WrongActionCase WrongActions[] = {
    // The next step is a new root.
    {0, Pick(3),
     "Вершина 3 не посещена, но есть непосещённая вершина с меньшим номером: новым корнем "
     "становится наименьшая."},
    {9, Pick(2), "Вершина 2 уже пройдена: новым корнем становится непосещённая вершина."},
    {0, ComponentFound, "Поиск ещё не начат: сначала нужен корень первой компоненты."},
    {9, ComponentFound, "Компонента 1 уже засчитана: теперь нужен новый корень."},
    {0, SearchOver, "Осталось непосещённых вершин: 6 — поиск не окончен."},
    // The next step pushes a neighbour of the top.
    {1, Pick(1),
     "У вершины 1 наверху стека ещё есть непосещённый сосед: снимать её со стека рано."},
    {1, Pick(4), "Вершина 4 не соседка вершины 1 наверху стека."},
    {1, Pick(3),
     "Вершина 3 — непосещённый сосед вершины 1, но у 1 есть непосещённый сосед с меньшим "
     "номером."},
    {2, Pick(1), "Вершина 1 уже посещена: она в стеке."},
    {5, Pick(2), "Вершина 2 уже посещена и пройдена."},
    {2, ComponentFound, "Стек не пуст (наверху вершина 2): компонента ещё не найдена целиком."},
    {2, SearchOver, "Стек не пуст (наверху вершина 2): поиск не окончен."},
    // The next step finishes the top.
    {3, Pick(1), "Вершина 1 не наверху стека: наверху вершина 4."},
    {3, Pick(5), "Вершина 5 не соседка вершины 4 наверху стека."},
    {7, Pick(3), "Вершина 3 уже пройдена и снята со стека."},
    // The stack has run empty.
    {8, Pick(5),
     "Стек пуст: компонента 1 найдена целиком, и прежде нового корня её нужно засчитать."},
    {8, SearchOver, "Осталось непосещённых вершин: 2 — поиск не окончен."},
    {14, SearchOver,
     "Стек пуст, но компонента 3 ещё не засчитана: поиск окончен только после неё."},
    // Nothing is left to do but end.
    {15, Pick(6), "Непосещённых вершин не осталось, и стек пуст: вершину 6 выбирать не нужно."},
    {15, ComponentFound, "Все компоненты уже засчитаны (их 3): непосещённых вершин не осталось."},
};
