// What a screen reader hears of the drawing: the graph in numbers, and each square's state in
// words.
#include "Unit1Access.h"

#include "Unit1.h"

#include "accessible.h"
#include "component_colours.h"
#include "graph.h"

#include <cstdint>
#include <numeric>
#include <string>

namespace {

// What the search does not keep and a listener wants: how many lines the drawing has, and which
// component each vertex belongs to. Worked out once a graph, when a screen reader first asks
// after the graph was adopted whole.
struct GraphFacts {
    // The adoption whose graph these facts tell; none before the first question.
    std::uint64_t adoption = 0;
    bool known = false;
    long long edges = 0;
    // The number of each vertex's component, counted from 0 in the order the search finds them.
    std::vector<int> component;
    int components = 0;
};

GraphFacts Facts;
// Counts the adoptions: every one makes new squares. A new graph may lie where the old one lay, so
// its address cannot tell them apart.
std::uint64_t Adoptions = 1;
// What the last edit by hand did, told before the description until the search moves on.
std::string EditNews;

// While long work runs (an adoption making its graph, above all) the graph may be half-made: a
// screen reader asking meanwhile learns only that, and nothing of it is kept.
bool GraphBeingMade() {
    return TProgressForm::Current() != nullptr;
}

int Find(std::vector<int>& parent, int v) {
    while (parent[static_cast<std::size_t>(v)] != v) {
        int& up = parent[static_cast<std::size_t>(v)];
        up = parent[static_cast<std::size_t>(up)];
        v = up;
    }
    return v;
}

const GraphFacts& CurrentFacts() {
    if (Facts.known && Facts.adoption == Adoptions)
        return Facts;
    Facts = GraphFacts{};
    Facts.adoption = Adoptions;
    Facts.known = true;
    if (CurrentMatrix == nullptr)
        return Facts;
    const int n = CurrentMatrix->get_vertex_count();
    std::vector<int> parent(static_cast<std::size_t>(std::max(n, 0)));
    std::iota(parent.begin(), parent.end(), 0);
    const auto join = [&](int i, int j) {
        ++Facts.edges;
        const int a = Find(parent, i);
        const int b = Find(parent, j);
        // The lower vertex stays the root, so a component's root is its lowest vertex.
        parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    };
    // The same pairs the drawing draws a line for: i < j with a nonzero cell.
    if (CurrentGraph != nullptr) {
        const CONNECTIVITY_LISTS& lists = CurrentGraph->stored_lists();
        for (int i = 0; i < n; ++i)
            for (const int j : lists.stored(i))
                if (j > i)
                    join(i, j);
    } else {
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                if (CurrentMatrix->cell(i, j) != 0)
                    join(i, j);
    }
    // Each new root takes the lowest unvisited vertex, so the components are found in the order of
    // their lowest vertices.
    Facts.component.resize(parent.size());
    int found = 0;
    for (int v = 0; v < n; ++v) {
        const int root = Find(parent, v);
        Facts.component[static_cast<std::size_t>(v)] =
            root == v ? found++ : Facts.component[static_cast<std::size_t>(root)];
    }
    Facts.components = found;
    return Facts;
}

int SpokenSquares() {
    return static_cast<int>(std::min<std::size_t>(VertexPanels.size(), SpokenSquareLimit));
}

std::string DrawingDescription() {
    if (GraphBeingMade())
        return "Идёт работа с графом, подождите.";
    if (CurrentMatrix == nullptr)
        return "Граф не создан.";
    const int n = CurrentMatrix->get_vertex_count();
    std::string text = EditNews.empty() ? std::string() : EditNews + ". ";
    text += "Вершин: " + std::to_string(n) + ", рёбер: " + std::to_string(CurrentFacts().edges) +
            ", найдено компонент: " + std::to_string(SearchState.componentCount) + ".";
    if (n > SpokenSquareLimit)
        text += " Отдельно описаны первые " + std::to_string(SpokenSquareLimit) + " вершин из " +
                std::to_string(n) + ".";
    return text;
}

std::string SquareState(int v) {
    const auto i = static_cast<std::size_t>(v);
    if (GraphBeingMade())
        return "";
    if (i >= VisitMarks.size() || VisitMarks[i] == Unvisited)
        return "не посещена";
    if (VisitMarks[i] == OnStack)
        return "в стеке";
    const int component = CurrentFacts().component[i];
    return "компонента " + std::to_string(component + 1) + ", " +
           std::string(component_colour(component).name);
}

} // namespace

int CurrentComponentCount() {
    return CurrentFacts().components;
}

void DescribeDrawingForScreenReaders(TPanel* area) {
    TAccessibleDrawing drawing;
    drawing.Name = "Граф";
    drawing.Description = DrawingDescription;
    drawing.ItemCount = SpokenSquares;
    drawing.ItemName = [](int v) { return "Вершина " + std::to_string(v + 1); };
    drawing.ItemDescription = SquareState;
    drawing.ItemBounds = [](int v) {
        const TPanel* square = VertexPanels[static_cast<std::size_t>(v)].get();
        return square != nullptr ? square->BoundsRect() : TRect{};
    };
    SetAccessibleDrawing(*area, std::move(drawing));
}

void SquaresReplacedForScreenReaders() {
    ++Adoptions;
    EditNews.clear();
    Facts = GraphFacts{};
    AccessibleDrawingReset(*Form1->Panel1);
}

void GraphEditedForScreenReaders(const std::string& news) {
    // The edited graph is a new one for the facts, as for the search.
    ++Adoptions;
    Facts = GraphFacts{};
    EditNews = news;
    AccessibleDrawingReset(*Form1->Panel1);
}

void SquareChangedForScreenReaders(int vertex) {
    EditNews.clear();
    AccessibleDrawingChanged(*Form1->Panel1, vertex < SpokenSquareLimit ? vertex : -1);
}
