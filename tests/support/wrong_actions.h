// Wrong actions of a pupil at chosen states of one graph, one for each kind of mistake, with the
// sentence each gets: in the depth-first search, and in the breadth-first one.
#pragma once

#include "edge_lists.h"
#include "exercise_grading.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// Vertices 1-2, 1-3, 2-4 joined, 5 alone, 6 alone with a loop. Its search: root 1, push 2, push 4,
// pop 4, pop 2, push 3, pop 3, pop 1, component 1; root 5, pop 5, component 2; root 6, pop 6,
// component 3; end. Breadth-first: root 1, 2 and 3 to the back, 1 off the front, 4 to the back,
// 2, 3 and 4 off the front, component 1; the rest as depth-first.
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

// The wrong actions at a new root and at the end, whose sentences name no line: the same in
// either method.
inline const WrongActionCase AnyLineWrongActions[] = {
    // The next step is a new root.
    {0, Pick(3),
     "Вершина 3 не посещена, но есть непосещённая вершина с меньшим номером: новым корнем "
     "становится наименьшая."},
    {9, Pick(2), "Вершина 2 уже пройдена: новым корнем становится непосещённая вершина."},
    {0, ComponentFound, "Поиск ещё не начат: сначала нужен корень первой компоненты."},
    {9, ComponentFound, "Компонента 1 уже засчитана: теперь нужен новый корень."},
    {0, SearchOver, "Осталось непосещённых вершин: 6 — поиск не окончен."},
    // Nothing is left to do but end.
    {15, ComponentFound, "Все компоненты уже засчитаны (их 3): непосещённых вершин не осталось."},
};

inline const WrongActionCase StackWrongActions[] = {
    // The next step pushes a neighbour of the top.
    {1, Pick(1),
     "У вершины 1 наверху стека ещё есть непосещённый сосед: снимать её со стека рано."},
    {1, Pick(4), "Вершина 4 не соседка вершины 1 наверху стека."},
    {1, Pick(3),
     "Вершина 3 — непосещённый сосед вершины 1, но у 1 есть непосещённый сосед с меньшим "
     "номером."},
    {2, Pick(1), "Вершина 1 уже посещена: она в стеке, а наверху стека вершина 2."},
    {5, Pick(2), "Вершина 2 уже пройдена и снята со стека."},
    {2, ComponentFound, "Стек не пуст (наверху вершина 2): компонента ещё не найдена целиком."},
    {2, SearchOver, "Стек не пуст (наверху вершина 2): поиск не окончен."},
    // The next step finishes the top.
    {3, Pick(1), "Вершина 1 уже посещена: она в стеке, а наверху стека вершина 4."},
    {3, Pick(5),
     "У вершины 4 наверху стека не осталось непосещённых соседей: её нужно снять со стека."},
    {7, Pick(3), "Вершина 3 уже пройдена и снята со стека."},
    // The stack has run empty.
    {8, Pick(5),
     "Стек пуст: компонента 1 найдена целиком, и прежде нового корня её нужно засчитать."},
    {8, SearchOver, "Осталось непосещённых вершин: 2 — поиск не окончен."},
    {14, SearchOver,
     "Стек пуст, но компонента 3 ещё не засчитана: поиск окончен только после неё."},
    // Nothing is left to do but end.
    {15, Pick(6), "Непосещённых вершин не осталось, и стек пуст: вершину 6 выбирать не нужно."},
};

inline const WrongActionCase QueueLineWrongActions[] = {
    // The next step puts a neighbour of the front at the back.
    {1, Pick(1),
     "У вершины 1 в начале очереди ещё есть непосещённый сосед: убирать её из очереди рано."},
    {1, Pick(4), "Вершина 4 не соседка вершины 1 в начале очереди."},
    {1, Pick(3),
     "Вершина 3 — непосещённый сосед вершины 1, но у 1 есть непосещённый сосед с меньшим "
     "номером."},
    {2, Pick(2), "Вершина 2 уже посещена: она в очереди, а в начале очереди вершина 1."},
    // The back of the queue, as a depth-first pupil takes it.
    {4, Pick(3), "Вершина 3 уже посещена: она в очереди, а в начале очереди вершина 2."},
    {4, Pick(1), "Вершина 1 уже пройдена и убрана из очереди."},
    {2, ComponentFound,
     "Очередь не пуста (в начале вершина 1): компонента ещё не найдена целиком."},
    {2, SearchOver, "Очередь не пуста (в начале вершина 1): поиск не окончен."},
    // The next step finishes the front.
    {3, Pick(2), "Вершина 2 уже посещена: она в очереди, а в начале очереди вершина 1."},
    {3, Pick(5),
     "У вершины 1 в начале очереди не осталось непосещённых соседей: её нужно убрать "
     "из очереди."},
    {7, Pick(2), "Вершина 2 уже пройдена и убрана из очереди."},
    // The queue has run empty.
    {8, Pick(5),
     "Очередь пуста: компонента 1 найдена целиком, и прежде нового корня её нужно засчитать."},
    {8, SearchOver, "Осталось непосещённых вершин: 2 — поиск не окончен."},
    {14, SearchOver,
     "Очередь пуста, но компонента 3 ещё не засчитана: поиск окончен только после неё."},
    // Nothing is left to do but end.
    {15, Pick(6), "Непосещённых вершин не осталось, и очередь пуста: вершину 6 выбирать не нужно."},
};

inline std::vector<WrongActionCase> Joined(std::span<const WrongActionCase> a,
                                           std::span<const WrongActionCase> b) {
    std::vector<WrongActionCase> cases(a.begin(), a.end());
    cases.insert(cases.end(), b.begin(), b.end());
    return cases;
}

// Every case of the depth-first search, and of the breadth-first one.
inline const std::vector<WrongActionCase> WrongActions =
    Joined(AnyLineWrongActions, StackWrongActions);
inline const std::vector<WrongActionCase> QueueWrongActions =
    Joined(AnyLineWrongActions, QueueLineWrongActions);
