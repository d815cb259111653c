// Edits of a graph by hand, their undo and redo: on a stand-alone matrix and on a composite graph,
// every representation describes the graph that the edits before the cursor make, and an undo or a
// redo gives back exactly what was stored before.
#include "edit_history.h"
#include "matrix_storage.h"
#include "model_graph.h"

#include "graph_storage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// The graph under edit: a stand-alone matrix, or a composite graph built from an edge list.
struct Subject {
    std::unique_ptr<CONNECTIVITY_MATRIX> matrix;
    std::unique_ptr<GRAPH> graph;

    Subject(bool composite, int n, const Pairs& edges) {
        if (composite) {
            EDGE_LIST list(n);
            for (const auto& [u, v] : edges)
                list.add_edge(EDGE(u, v));
            graph = std::make_unique<GRAPH>(list);
        } else {
            matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
            for (const auto& [u, v] : edges)
                matrix->cell(u, v) = 1;
        }
    }
    CONNECTIVITY_MATRIX& m() { return graph ? graph->get_matrix() : *matrix; }
    EDIT_TARGET target() { return EDIT_TARGET{m(), graph.get()}; }
};

// Everything a subject holds, as it is held: the matrix's storage, and for a composite graph its
// counts, lists, edge list in order and incidence columns in order.
struct Stored {
    int n = 0;
    int edge_count = 0;
    std::vector<int> cells;
    std::vector<std::vector<int>> lists;
    std::vector<EDGE> edges;
    std::vector<EDGE> columns;

    bool operator==(const Stored&) const = default;

    static Stored Take(Subject& s) {
        Stored t;
        t.n = s.m().vertex_count;
        t.cells = matrix_storage(s.m());
        if (s.graph) {
            t.edge_count = s.graph->edge_count;
            for (int i = 0; i < s.graph->stored_lists().vertex_count; ++i)
                t.lists.push_back(s.graph->stored_lists().stored(i));
            const auto stored = s.graph->stored_edges().stored();
            t.edges.assign(stored.begin(), stored.end());
            const INCIDENCE_MATRIX& incidence = GRAPH_STORAGE::incidence(*s.graph);
            for (int e = 0; e < incidence.edge_count; ++e)
                t.columns.push_back(GRAPH_STORAGE::column(incidence, e));
        }
        return t;
    }
};

// Every representation of the subject describes `g`: the matrix (its upper triangle only), the
// lists, the edge list (each entry one of the edges, each edge at least once) and the incidence
// matrix (column k the k-th entry of the edge list), with the counts.
void ExpectDescribes(Subject& s, const ModelGraph& g) {
    CONNECTIVITY_MATRIX& m = s.m();
    ASSERT_EQ(m.vertex_count, g.n);
    for (int i = 0; i < g.n; ++i)
        for (int j = 0; j < g.n; ++j) {
            const bool joined = g.Joined(i, j);
            ASSERT_EQ(m.cell(i, j) != 0, joined) << i << "-" << j;
            if (j < i) {
                ASSERT_EQ(GRAPH_STORAGE::cell(m, i, j), 0)
                    << "below the diagonal " << i << "-" << j;
            }
        }
    if (!s.graph)
        return;
    const GRAPH& graph = *s.graph;
    ASSERT_EQ(graph.vertex_count, g.n);
    const CONNECTIVITY_LISTS& lists = graph.stored_lists();
    ASSERT_EQ(lists.vertex_count, g.n);
    ASSERT_EQ(lists.edge_count, static_cast<int>(g.edges.size()));
    for (int i = 0; i < g.n; ++i)
        ASSERT_EQ(lists.stored(i), g.List(i)) << "list " << i;
    const EDGE_LIST& edges = graph.stored_edges();
    ASSERT_EQ(edges.vertex_count, g.n);
    ASSERT_EQ(graph.edge_count, edges.edge_count);
    std::set<std::pair<int, int>> listed;
    for (const EDGE& e : edges.stored())
        listed.insert(ModelGraph::Pair(e.u, e.v));
    ASSERT_EQ(listed, g.edges);
    const INCIDENCE_MATRIX& incidence = GRAPH_STORAGE::incidence(graph);
    ASSERT_EQ(incidence.vertex_count, g.n);
    ASSERT_EQ(incidence.edge_count, edges.edge_count);
    for (int e = 0; e < edges.edge_count; ++e)
        ASSERT_EQ(GRAPH_STORAGE::column(incidence, e), edges.stored()[static_cast<std::size_t>(e)])
            << "column " << e;
}

struct GraphCase {
    const char* name;
    int n;
    Pairs edges;
};

Pairs Complete(int n, bool loops) {
    Pairs edges;
    for (int i = 0; i < n; ++i)
        for (int j = loops ? i : i + 1; j < n; ++j)
            edges.emplace_back(i, j);
    return edges;
}

const GraphCase Graphs[] = {
    {"empty", 0, {}},
    {"one vertex", 1, {}},
    {"one vertex with its loop", 1, {{0, 0}}},
    {"loops and two components", 5, {{0, 0}, {0, 1}, {1, 2}, {2, 2}, {3, 4}, {4, 4}}},
    // A file may name a pair in both orders: two entries of the edge list for one edge.
    {"pairs in both orders", 6, {{0, 1}, {1, 0}, {2, 3}, {3, 2}, {5, 5}, {4, 1}}},
    {"complete with loops", 9, Complete(9, true)},
    {"no edges", 12, {}},
};

// Random edits, undos and redos on one subject, checked after each against the graph that the
// edits before the cursor make from the first graph, and against what was stored at that point.
void RunEdits(const GraphCase& c, bool composite, unsigned seed, int count) {
    Subject s(composite, c.n, c.edges);
    ModelGraph first{c.n, {}};
    for (const auto& [u, v] : c.edges)
        first.edges.insert(ModelGraph::Pair(u, v));
    EDIT_HISTORY history;
    std::vector<ModelEdit> ops;              // every edit recorded, undone ones included
    std::vector<Stored> at{Stored::Take(s)}; // what was stored at each point of the history
    std::mt19937 random(seed);
    for (int step = 0; step < count; ++step) {
        const int n = s.m().vertex_count;
        const unsigned dice = random() % 20;
        std::string what;
        if (dice < 3 && history.can_undo()) {
            what = "undo";
            history.undo(s.target());
        } else if (dice < 5 && history.can_redo()) {
            what = "redo";
            history.redo(s.target());
        } else {
            ModelEdit op{ModelEdit::Toggle, 0, 0};
            if (dice == 5 && n < 14)
                op.kind = ModelEdit::AddVertex;
            else if (dice == 6 && n > 0)
                op = ModelEdit{ModelEdit::RemoveVertex, static_cast<int>(random() % n), 0};
            else if (n > 0)
                op = ModelEdit{ModelEdit::Toggle, static_cast<int>(random() % n),
                               static_cast<int>(random() % n)};
            else
                op.kind = ModelEdit::AddVertex;
            bool made = false;
            if (op.kind == ModelEdit::AddVertex) {
                made = history.add_vertex(s.target());
            } else if (op.kind == ModelEdit::RemoveVertex) {
                made = history.remove_vertex(s.target(), op.u);
            } else {
                const bool joined = s.m().cell(op.u, op.v) != 0;
                made = joined ? history.remove_edge(s.target(), op.u, op.v)
                              : history.add_edge(s.target(), op.u, op.v);
            }
            ASSERT_TRUE(made);
            what = "edit " + std::to_string(op.kind) + " " + std::to_string(op.u) + "-" +
                   std::to_string(op.v);
            ops.resize(history.position() - 1);
            ops.push_back(op);
            at.resize(history.position());
            at.push_back(Stored::Take(s));
        }
        SCOPED_TRACE("step " + std::to_string(step) + ": " + what);
        ASSERT_NO_FATAL_FAILURE(ExpectDescribes(s, AfterEdits(first, ops, history.position())));
        ASSERT_TRUE(Stored::Take(s) == at[history.position()]);
    }
}

} // namespace

TEST(EditHistory, EditsUndosAndRedosKeepEveryRepresentationExact) {
    for (const GraphCase& c : Graphs)
        for (const bool composite : {false, true})
            for (const unsigned seed : {1u, 2u, 3u}) {
                SCOPED_TRACE(std::string(c.name) + (composite ? ", composite" : ", matrix") +
                             ", seed " + std::to_string(seed));
                RunEdits(c, composite, seed, 150);
            }
}

// GIVEN an edge list whose pair set is a hash table (many vertices, few edges), WHEN edges are
// removed and put back at random, THEN every stored edge is found where it is stored and no
// removed one is found: a removal leaves no gap that cuts a later key's search short.
TEST(EditHistory, TheEdgeListFindsItsEdgesAfterRemovalsFromItsHashedPairs) {
    const int n = 50000;
    EDGE_LIST list(n);
    std::mt19937 random(7);
    for (int k = 0; k < 3000; ++k)
        list.add_edge(EDGE(static_cast<int>(random() % 64), static_cast<int>(random() % n)));
    std::vector<PLACED_EDGE> removed;
    for (int round = 0; round < 4000; ++round) {
        if (random() % 3 != 0 && list.edge_count > 0) {
            const int at = static_cast<int>(random() % static_cast<unsigned>(list.edge_count));
            removed.push_back(PLACED_EDGE{at, list.stored()[static_cast<std::size_t>(at)]});
            list.remove_edge_at(at);
        } else if (!removed.empty()) {
            list.insert_edge_at(removed.back().position, removed.back().edge);
            removed.pop_back();
        }
    }
    for (int i = 0; i < list.edge_count; ++i)
        ASSERT_EQ(list.find_edge(list.stored()[static_cast<std::size_t>(i)]), i);
    for (const PLACED_EDGE& gone : removed)
        ASSERT_EQ(list.find_edge(gone.edge), -1);
    // Taking back every removal in the reverse order gives the list as it was built, in order.
    while (!removed.empty()) {
        list.insert_edge_at(removed.back().position, removed.back().edge);
        removed.pop_back();
    }
    std::mt19937 again(7);
    EDGE_LIST built(n);
    for (int k = 0; k < 3000; ++k)
        built.add_edge(EDGE(static_cast<int>(again() % 64), static_cast<int>(again() % n)));
    ASSERT_EQ(list.edge_count, built.edge_count);
    EXPECT_TRUE(std::equal(list.stored().begin(), list.stored().end(), built.stored().begin()));
}

// An edge edit records a few bytes, whatever the graph's size; a removed vertex its row, not the
// matrix.
TEST(EditHistory, KeepsEdgeEditsInAFewBytesAndARemovedVertexAsItsRow) {
    for (const bool composite : {false, true}) {
        SCOPED_TRACE(composite ? "composite" : "matrix");
        const int n = 2000;
        Pairs edges;
        for (int j = 1; j <= 10; ++j)
            edges.emplace_back(0, j * 100);
        Subject s(composite, n, edges);
        EDIT_HISTORY history;
        for (int k = 0; k < 1000; ++k)
            ASSERT_TRUE(history.add_edge(s.target(), 1 + k, 1 + k));
        // A vector's slack is at most as large again as what it holds.
        EXPECT_LE(history.bytes(), 2 * 1000 * 24u);
        const std::size_t before = history.bytes();
        ASSERT_TRUE(history.remove_vertex(s.target(), 0));
        // Ten neighbours: their entries and the record, far below the 16 MB of the matrix.
        EXPECT_LE(history.bytes() - before, 2 * 1000 * 24u + 1024);
        history.undo(s.target());
        EXPECT_EQ(s.m().cell(0, 500), 1);
        EXPECT_EQ(s.m().vertex_count, n);
    }
}

// Edits that change nothing are not recorded, and a new edit drops the edits undone before it.
TEST(EditHistory, RecordsOnlyWhatChangesAndForgetsUndoneEditsOnANewOne) {
    for (const bool composite : {false, true}) {
        SCOPED_TRACE(composite ? "composite" : "matrix");
        Subject s(composite, 4, {{0, 1}});
        EDIT_HISTORY history;
        const Stored first = Stored::Take(s);
        EXPECT_FALSE(history.add_edge(s.target(), 1, 0));    // there already, in the other order
        EXPECT_FALSE(history.remove_edge(s.target(), 2, 3)); // not there
        EXPECT_FALSE(history.add_edge(s.target(), 0, 4));    // no vertex 4
        EXPECT_FALSE(history.remove_edge(s.target(), -1, 0));
        EXPECT_FALSE(history.remove_vertex(s.target(), 4));
        EXPECT_FALSE(history.can_undo());
        EXPECT_TRUE(Stored::Take(s) == first);

        ASSERT_TRUE(history.add_edge(s.target(), 2, 3));
        ASSERT_TRUE(history.add_vertex(s.target()));
        history.undo(s.target());
        history.undo(s.target());
        // An edit that changes nothing keeps the edits undone.
        EXPECT_FALSE(history.add_edge(s.target(), 0, 1));
        EXPECT_FALSE(history.remove_vertex(s.target(), 9));
        ASSERT_TRUE(history.can_redo());
        EXPECT_EQ(history.next_redo().kind, GRAPH_EDIT::KIND::ADD_EDGE);
        ASSERT_TRUE(history.remove_edge(s.target(), 0, 1));
        EXPECT_FALSE(history.can_redo());
        EXPECT_EQ(history.position(), 1u);
        history.undo(s.target());
        EXPECT_TRUE(Stored::Take(s) == first);
    }
}

namespace {

// Vertex edits keep the names in step with the vertices: an added vertex is named by the first
// free number, a removed one's name goes with it and comes back where it was with the undo; the
// sentences name the vertices as the drawing does, and a removal renames no others.
TEST(EditHistory, VertexEditsKeepTheNamesAndTheSentencesNameTheVertices) {
    for (const bool composite : {false, true}) {
        SCOPED_TRACE(composite ? "composite" : "matrix");
        Subject s(composite, 3, {{0, 1}, {1, 2}});
        VertexNames names({"А", "Б", "4"});
        const auto target = [&] { return EDIT_TARGET{s.m(), s.graph.get(), &names}; };
        EDIT_HISTORY history;
        ASSERT_TRUE(history.add_edge(target(), 0, 2));
        EXPECT_EQ(history.next_undo().sentence(3, true, true, names), "Добавлено ребро А–4");
        ASSERT_TRUE(history.add_vertex(target()));
        EXPECT_EQ(names.list(), (std::vector<std::string>{"А", "Б", "4", "5"}));
        EXPECT_EQ(history.next_undo().sentence(4, true, true, names), "Добавлена вершина 5");
        const VertexNames before = names;
        ASSERT_TRUE(history.remove_vertex(target(), 1));
        EXPECT_EQ(names.list(), (std::vector<std::string>{"А", "4", "5"}));
        EXPECT_EQ(history.next_undo().sentence(3, true, false, before), "удалена вершина Б");
        history.undo(target());
        EXPECT_EQ(names.list(), before.list());
        history.undo(target());
        EXPECT_EQ(names.list(), (std::vector<std::string>{"А", "Б", "4"}));
        history.redo(target());
        history.redo(target());
        EXPECT_EQ(names.list(), (std::vector<std::string>{"А", "4", "5"}));
        EXPECT_EQ(s.m().vertex_count, 3);
    }
    // Without names the sentences are the numbers' as they always were.
    Subject plain(false, 5, {});
    EDIT_HISTORY history;
    ASSERT_TRUE(history.remove_vertex(EDIT_TARGET{plain.m(), nullptr}, 1));
    EXPECT_EQ(history.next_undo().sentence(4, true, true),
              "Удалена вершина 2; вершины 3–5 стали 2–4");
}

} // namespace
