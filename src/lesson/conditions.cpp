/*
 * Checks a graph against a list of conditions and explains each verdict in a Russian sentence. One
 * pass over the matrix gathers the facts that answer the conditions on the graph itself;
 * conditions on a search are answered from the visiting order, recorded by walking that search's
 * steps. check_conditions joins the two and runs a search only when a condition needs it. Vertices
 * are numbered from 0 throughout and turned into the pupil's numbers from 1 only as text is made.
 * A loop counts as an edge and as a cycle in every check.
 */
#include "conditions.h"

#include "step_effect.h"
#include "union_find.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

std::string number(long long n) {
    return std::to_string(n);
}

// A vertex as the pupil sees it: its number from 1.
std::string vertex(int v) {
    return std::to_string(v + 1);
}

// «из 1 вершины», «из 4 вершин», «из 21 вершины».
std::string of_vertices(long long n) {
    // The singular form goes with numbers ending in 1 but not in 11: 21 and 101 take it, while 11
    // and 111 take the plural.
    return "из " + number(n) + (n % 10 == 1 && n % 100 != 11 ? " вершины" : " вершин");
}

// What the check needs to know of the graph, from one pass over the matrix's upper triangle.
struct GraphFacts {
    int vertices = 0;
    // Loops are included here as well as counted apart in `loops`.
    long long edges = 0;
    long long loops = 0;
    int components = 0;
    // The first vertex with a loop, an isolated one, and one whose only edge is its loop; -1 for
    // none.
    int loop_vertex = -1;
    // Isolated means no edge at all, not even a loop; a vertex with a loop and nothing else goes
    // to only_loop_vertex, so that the refusal can explain the difference.
    int isolated_vertex = -1;
    int only_loop_vertex = -1;
    // A cycle of two or more vertices, its first vertex again at its end; empty when there is none.
    std::vector<int> cycle;

    // `cycle` holds no loops, so both have to be asked.
    bool has_cycle() const { return loops > 0 || !cycle.empty(); }
};

// The path from `from` to `to` in a forest, both ends included: a search of the forest from
// `from`, then the way back from `to`.
std::vector<int> forest_path(const std::vector<std::vector<int>>& forest, int from, int to) {
    // The parent doubles as the mark of a visited vertex, -1 meaning not reached. The start is its
    // own parent, so the search does not enter it again. Both ends must lie in the same tree, or
    // the way back from `to` would have no parent to follow.
    std::vector<int> parent(forest.size(), -1);
    std::vector<int> queue = {from};
    parent[static_cast<std::size_t>(from)] = from;
    for (std::size_t k = 0; k < queue.size() && parent[static_cast<std::size_t>(to)] < 0; ++k)
        for (const int next : forest[static_cast<std::size_t>(queue[k])])
            if (parent[static_cast<std::size_t>(next)] < 0) {
                parent[static_cast<std::size_t>(next)] = queue[k];
                queue.push_back(next);
            }
    // The path is listed from `to` back to `from`, the reverse of the search, and is not turned
    // round.
    std::vector<int> path;
    for (int v = to; v != from; v = parent[static_cast<std::size_t>(v)])
        path.push_back(v);
    path.push_back(from);
    return path;
}

// Reads the diagonal for loops and the cells above it for the other edges, so an edge is counted
// once and the matrix is taken to be symmetric. Components and the first cycle come from the same
// pass: an edge whose ends are already in one set closes a cycle.
GraphFacts facts_of(CONNECTIVITY_MATRIX& matrix) {
    GraphFacts facts;
    const int n = matrix.get_vertex_count();
    facts.vertices = n;
    UnionFind sets(n);
    // Loops are left out of the degree; this is what lets the pass over the vertices below tell an
    // isolated vertex from one with only a loop.
    std::vector<int> degree(static_cast<std::size_t>(n), 0);
    std::vector<bool> loop(static_cast<std::size_t>(n), false);
    // The edges that joined two components, in which the edge closing the first cycle finds its
    // way round.
    std::vector<std::vector<int>> forest(static_cast<std::size_t>(n));
    // The ends of the first edge found to close a cycle, or -1 while there is none. Later ones are
    // ignored, since one cycle is enough to show the pupil.
    int cycle_from = -1;
    int cycle_to = -1;
    for (int i = 0; i < n; ++i) {
        if (matrix.cell(i, i) != 0) {
            ++facts.edges;
            ++facts.loops;
            loop[static_cast<std::size_t>(i)] = true;
        }
        for (int j = i + 1; j < n; ++j) {
            if (matrix.cell(i, j) == 0)
                continue;
            ++facts.edges;
            ++degree[static_cast<std::size_t>(i)];
            ++degree[static_cast<std::size_t>(j)];
            // Edges that join two sets go into the forest and those that close a cycle do not, so
            // the forest stays free of cycles and has a single path between any two connected
            // vertices.
            if (sets.join(i, j)) {
                forest[static_cast<std::size_t>(i)].push_back(j);
                forest[static_cast<std::size_t>(j)].push_back(i);
            } else if (cycle_from < 0) {
                cycle_from = i;
                cycle_to = j;
            }
        }
    }
    // Each vertex begins as a set of its own, so isolated vertices count as components, and a
    // graph without vertices has 0.
    facts.components = sets.set_count();
    // Going down from the last vertex lets lower ones overwrite higher ones, so each field ends
    // with the lowest vertex that fits.
    for (int v = n - 1; v >= 0; --v) {
        const auto k = static_cast<std::size_t>(v);
        if (loop[k])
            facts.loop_vertex = v;
        if (degree[k] == 0)
            (loop[k] ? facts.only_loop_vertex : facts.isolated_vertex) = v;
    }
    // With edges 1–2, 1–3 and 2–3, the last closes the cycle, from 1 to 2 counted from 0. The path
    // comes back as 1, 0, 2, is rotated to 0, 2, 1 and closed with 0, which cycle_text writes as
    // «1–3–2–1».
    if (cycle_from >= 0) {
        // The forest's path between the edge's ends, closed by the edge, from its lowest vertex.
        facts.cycle = forest_path(forest, cycle_to, cycle_from);
        std::rotate(facts.cycle.begin(), std::min_element(facts.cycle.begin(), facts.cycle.end()),
                    facts.cycle.end());
        facts.cycle.push_back(facts.cycle.front());
    }
    return facts;
}

// The first cycle: «1–2–3–1», or «петля у вершины 2» when the graph's only cycles are loops.
std::string cycle_text(const GraphFacts& facts) {
    // Callers ask only when has_cycle() is true; with no longer cycle stored there must then be a
    // loop, so loop_vertex is not -1.
    if (facts.cycle.empty())
        return "петля у вершины " + vertex(facts.loop_vertex);
    std::string text;
    for (std::size_t k = 0; k < facts.cycle.size(); ++k)
        text += (k == 0 ? "" : "–") + vertex(facts.cycle[k]);
    return text;
}

// What makes a graph with a cycle one: «в нём есть цикл 1–2–3–1», «петля у вершины 2 — это цикл».
std::string why_cyclic(const GraphFacts& facts, const char* in = "в нём") {
    // `in` suits the phrase to its sentence: «в нём» after a mention of the graph, «в графе» where
    // there is none, as in cycle_check. A loop's sentence does not use it.
    return facts.cycle.empty() ? cycle_text(facts) + " — это цикл"
                               : std::string(in) + " есть цикл " + cycle_text(facts);
}

// The note goes straight after the number found: with 3 edges, one a loop, and 4 wanted, the text
// is «Рёбер: 3, считая петлю, а нужно 4.»
ConditionCheck count_check(const char* what, long long has, long long wanted,
                           const std::string& note = {}) {
    if (has == wanted)
        return {true, std::string(what) + ": " + number(has) + note + " — как нужно."};
    return {false,
            std::string(what) + ": " + number(has) + note + ", а нужно " + number(wanted) + "."};
}

// As in the other property checks, `present` says whether the graph must have the property or must
// lack it, and each of the four outcomes has its own sentence.
ConditionCheck loop_check(const GraphFacts& facts, bool present) {
    const bool has = facts.loops > 0;
    if (present)
        return has ? ConditionCheck{true,
                                    "Петля есть: у вершины " + vertex(facts.loop_vertex) + "."}
                   : ConditionCheck{false, "Петли нет, а нужна."};
    return has ? ConditionCheck{false, "Петля у вершины " + vertex(facts.loop_vertex) +
                                           ", а петель быть не должно."}
               : ConditionCheck{true, "Петель нет — как нужно."};
}

// A graph whose only cycle is a loop passes when a cycle is wanted. If it has both a loop and a
// longer cycle, the sentence shows the longer one.
ConditionCheck cycle_check(const GraphFacts& facts, bool present) {
    if (present)
        return facts.has_cycle() ? ConditionCheck{true, "Цикл есть: " + cycle_text(facts) + "."}
                                 : ConditionCheck{false, "Цикла нет, а нужен."};
    return facts.has_cycle() ? ConditionCheck{false, "Циклов быть не должно, а " +
                                                         why_cyclic(facts, "в графе") + "."}
                             : ConditionCheck{true, "Циклов нет — как нужно."};
}

ConditionCheck isolated_check(const GraphFacts& facts, bool present) {
    const bool has = facts.isolated_vertex >= 0;
    if (present) {
        if (has)
            return {true, "Изолированная вершина есть: " + vertex(facts.isolated_vertex) + "."};
        // A pupil may take a vertex with only a loop for an isolated one, so when such a vertex
        // exists the refusal names it and says why it does not count.
        return {false, facts.only_loop_vertex >= 0
                           ? "Изолированной вершины нет, а нужна: у вершины " +
                                 vertex(facts.only_loop_vertex) +
                                 " петля, а петля — ребро, так что вершина не изолирована."
                           : "Изолированной вершины нет, а нужна."};
    }
    if (has)
        return {false, "Вершина " + vertex(facts.isolated_vertex) +
                           " изолированная, а изолированных вершин быть не должно."};
    return {true, "Изолированных вершин нет — как нужно."};
}

// Why the graph is not a tree; empty when it is one.
std::string not_a_tree(const GraphFacts& facts) {
    // This must be asked first: a graph without vertices has 0 components and no cycle, so it
    // would pass the other two tests as a tree.
    if (facts.vertices == 0)
        return "В графе нет вершин, а в дереве есть хотя бы одна.";
    // Only the first reason found is given, so a graph in several pieces that also has a cycle is
    // refused for its components.
    if (facts.components > 1)
        return "Граф не дерево: компонент в нём " + number(facts.components) + ", а у дерева одна.";
    if (facts.has_cycle())
        return "Граф не дерево: " + why_cyclic(facts) + ".";
    return {};
}

// The reason from not_a_tree is shown when a tree is wanted; when one is not, only whether it is
// empty matters.
ConditionCheck tree_check(const GraphFacts& facts, bool present) {
    const std::string why_not = not_a_tree(facts);
    if (present)
        return why_not.empty()
                   ? ConditionCheck{true, "Граф — дерево: он связен, и циклов в нём нет."}
                   : ConditionCheck{false, why_not};
    return why_not.empty() ? ConditionCheck{false, "Граф — дерево, а деревом он быть не должен."}
                           : ConditionCheck{true, "Граф не дерево — как нужно."};
}

ConditionCheck forest_check(const GraphFacts& facts, bool present) {
    // Connection plays no part, so a tree is also a forest, and so is a graph with no edges or no
    // vertices.
    const bool forest = !facts.has_cycle();
    if (present) {
        if (forest)
            return {true, "Граф — лес: циклов в нём нет."};
        return {false, "Граф не лес: " + why_cyclic(facts) + "."};
    }
    return forest ? ConditionCheck{false, "Граф — лес, а лесом он быть не должен."}
                  : ConditionCheck{true, "Граф не лес — как нужно."};
}

// The refusal of a condition on a vertex the graph does not have; empty when it has both.
std::string missing_vertex(const GraphFacts& facts, int a, int b) {
    // Vertices run from 0 to vertices - 1, so in a graph of 4 the index 4 is refused as vertex 5.
    // If both are missing, only `a` is named.
    for (const int v : {a, b})
        if (v >= facts.vertices)
            return "Вершины " + vertex(v) + " в графе нет: вершин " + number(facts.vertices) + ".";
    return {};
}

ConditionCheck visits_before_check(const GraphFacts& facts, const Condition& condition,
                                   const VisitOrder& order) {
    // Must come before the ranks are looked up: a vertex not in the order would keep rank 0 and
    // seem to be visited first.
    const std::string missing = missing_vertex(facts, condition.a, condition.b);
    if (!missing.empty())
        return {false, missing};
    // The search visits every vertex, so both have a place in the order.
    std::size_t rank_a = 0;
    std::size_t rank_b = 0;
    for (std::size_t k = 0; k < order.visited.size(); ++k) {
        if (order.visited[k] == condition.a)
            rank_a = k;
        if (order.visited[k] == condition.b)
            rank_b = k;
    }
    const std::string search = method_title(condition.method);
    // The sentences assume two different vertices, which read_condition_value insists on for a
    // typed condition.
    if (rank_a < rank_b)
        return {true, search + " посещает вершину " + vertex(condition.a) + " раньше вершины " +
                          vertex(condition.b) + " — как нужно."};
    return {false, search + " посещает вершину " + vertex(condition.b) + " раньше вершины " +
                       vertex(condition.a) + ", а нужно наоборот."};
}

ConditionCheck first_component_check(const Condition& condition, const VisitOrder& order) {
    if (order.component_sizes.empty())
        return {false, "В графе нет вершин: поиск не находит ни одной компоненты."};
    // The sizes stand in the order in which the search completes the components, so the front one
    // is the first completed, not the largest.
    const long long size = order.component_sizes.front();
    const std::string finishes =
        std::string(method_title(condition.method)) + " первой заканчивает компоненту ";
    if (size == condition.count)
        return {true, finishes + of_vertices(size) + " — как нужно."};
    return {false,
            finishes + of_vertices(size) + ", а нужно " + of_vertices(condition.count) + "."};
}

// A condition on the graph itself, not on the search.
ConditionCheck property_check(const GraphFacts& facts, const Condition& c) {
    // Answers from the facts alone. check_conditions sends the two kinds about a search elsewhere,
    // so they are listed here only to complete the switch.
    switch (c.kind) {
    case ConditionKind::Vertices:
        return count_check("Вершин", facts.vertices, c.count);
    case ConditionKind::Components:
        return count_check("Компонент", facts.components, c.count);
    case ConditionKind::Edges:
        // The note tells the pupil that loops are in the total, and is left out when there are
        // none.
        return count_check("Рёбер", facts.edges, c.count,
                           facts.loops == 0   ? ""
                           : facts.loops == 1 ? ", считая петлю"
                                              : ", считая петли");
    case ConditionKind::Loop:
        return loop_check(facts, c.present);
    case ConditionKind::Cycle:
        return cycle_check(facts, c.present);
    case ConditionKind::Isolated:
        return isolated_check(facts, c.present);
    case ConditionKind::Tree:
        return tree_check(facts, c.present);
    case ConditionKind::Forest:
        return forest_check(facts, c.present);
    case ConditionKind::VisitsBefore:
    case ConditionKind::FirstComponent:
        break;
    }
    // The conditions on the search are checked on its order.
    return {};
}

} // namespace

const char* method_title(LessonMethod method) {
    return method == LessonMethod::DepthFirst ? "Поиск в глубину" : "Поиск в ширину";
}

// Decides in check_conditions whether a condition needs a visiting order or only the facts; a new
// kind about a search has to be added here too.
bool about_search(ConditionKind kind) {
    return kind == ConditionKind::VisitsBefore || kind == ConditionKind::FirstComponent;
}

// The task's wording of a condition, before any graph is checked. It spells out that a loop is an
// edge and a cycle, the same rules facts_of and has_cycle() apply, so the two must change
// together.
std::string condition_statement(const Condition& c) {
    const bool present = c.present;
    switch (c.kind) {
    case ConditionKind::Vertices:
        return "Вершин: " + number(c.count) + ".";
    case ConditionKind::Components:
        return "Компонент связности: " + number(c.count) + ".";
    case ConditionKind::Edges:
        return "Рёбер: " + number(c.count) + " (петля считается ребром).";
    case ConditionKind::Loop:
        return present ? "В графе есть петля." : "В графе нет петель.";
    case ConditionKind::Cycle:
        return present ? "В графе есть цикл (петля — тоже цикл)."
                       : "В графе нет циклов (петля — тоже цикл).";
    case ConditionKind::Isolated:
        return present ? "В графе есть изолированная вершина (у неё нет ни одного ребра, даже "
                         "петли)."
                       : "В графе нет изолированных вершин.";
    case ConditionKind::Tree:
        return present ? "Граф — дерево." : "Граф — не дерево.";
    case ConditionKind::Forest:
        return present ? "Граф — лес: в нём нет циклов." : "Граф — не лес: в нём есть цикл.";
    case ConditionKind::VisitsBefore:
        return std::string(method_title(c.method)) + " посещает вершину " + vertex(c.a) +
               " раньше вершины " + vertex(c.b) + ".";
    case ConditionKind::FirstComponent:
        return std::string(method_title(c.method)) + " первой заканчивает компоненту " +
               of_vertices(c.count) + ".";
    }
    return {};
}

// Rebuilds the order from the steps of the search. With an edge 1–2 and a lone vertex 3, `visited`
// becomes 0, 1, 2 and `component_sizes` becomes 2, 1.
VisitOrder visit_order(CONNECTIVITY_MATRIX& matrix, LessonMethod method) {
    VisitOrder order;
    // Vertices finished since the last component was completed.
    int finished = 0;
    const SearchMethod& search =
        method == LessonMethod::DepthFirst ? DepthFirstSearch() : BreadthFirstSearch();
    walk_steps(matrix, search, [&](const StepRow& row) {
        switch (row.outcome.branch) {
        // A vertex is visited when the search starts from it or moves on to it, so both branches
        // add to one list, across all components.
        case StepBranch::NewRoot:
        case StepBranch::Advance:
            order.visited.push_back(row.outcome.vertex);
            break;
        case StepBranch::Retreat:
            ++finished;
            break;
        case StepBranch::EmptyStack:
            // An empty stack means the component is complete. The retreats counted so far are its
            // size, which relies on one retreat for each of its vertices, the root included; the
            // count then starts again for the next component.
            order.component_sizes.push_back(finished);
            finished = 0;
            break;
        case StepBranch::Final:
            break;
        }
        return true;
    });
    return order;
}

// Gives one check for each condition, in the same order, so callers can match them by position;
// condition_met_by relies on this when it takes the front one.
std::vector<ConditionCheck> check_conditions(const std::vector<Condition>& conditions,
                                             CONNECTIVITY_MATRIX& matrix) {
    // Gathered even when all the conditions are about a search, since visits_before_check needs
    // the number of vertices.
    const GraphFacts facts = facts_of(matrix);
    // Each method's search runs once, and only when a condition asks about it.
    std::optional<VisitOrder> orders[2];
    std::vector<ConditionCheck> checks;
    for (const Condition& c : conditions) {
        if (!about_search(c.kind)) {
            checks.push_back(property_check(facts, c));
            continue;
        }
        // A reference, so that the order computed below stays in the array for later conditions on
        // the same method. The index needs the methods to be numbered 0 and 1.
        std::optional<VisitOrder>& order = orders[static_cast<int>(c.method)];
        if (!order)
            order = visit_order(matrix, c.method);
        checks.push_back(c.kind == ConditionKind::VisitsBefore
                             ? visits_before_check(facts, c, *order)
                             : first_component_check(c, *order));
    }
    return checks;
}
