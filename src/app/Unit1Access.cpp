// What a screen reader hears of the drawing: the graph in numbers, and each square's state in
// words.
#include "Unit1Access.h"

#include "Unit1.h"
#include "WindowNotices.h"

#include "accessible.h"
#include "progress_form.h"

#include "component_colours.h"
#include "search_method.h"
#include "step_effect.h"

#include <string>

namespace {

// What the search does not keep and a listener wants: how many lines the drawing has, and which
// component each vertex belongs to. Worked out once a graph, when a screen reader first asks
// after the graph was adopted whole.
struct GraphFacts {
    bool known = false;
    long long edges = 0;
    FoundComponents components;
};

GraphFacts Facts;
// What the last edit by hand did, told before the description until the search moves on.
std::string EditNews;
TPanel* Area = nullptr;

// While long work runs (an adoption making its graph, above all) the graph may be half-made: a
// screen reader asking meanwhile learns only that, and nothing of it is kept.
bool GraphBeingMade() {
    return TProgressForm::Current() != nullptr;
}

const GraphFacts& CurrentFacts() {
    if (Facts.known)
        return Facts;
    Facts = GraphFacts{};
    Facts.known = true;
    if (CurrentMatrix == nullptr)
        return Facts;
    // The lines the drawing draws: a loop is a ring, not a line.
    ShownGraph.for_each_edge([](int i, int j) {
        if (i != j)
            ++Facts.edges;
    });
    Facts.components = find_components(*CurrentMatrix, *Search.method);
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
    return VertexStateWords(v, i < VisitMarks.size() ? VisitMarks[i] : Unvisited, *Search.method);
}

// The square of `vertex` shows a new state, or (-1) only the count of components changed.
void SquareChanged(int vertex) {
    EditNews.clear();
    AccessibleDrawingChanged(*Area, vertex < SpokenSquareLimit ? vertex : -1);
}

// Said wherever the focus is, after one step that recoloured a square: the square's new state and
// the line under the drawing, in the words of the method's line.
void SayStep(int vertex) {
    std::string line = Form1->Edit1->Text();
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    const SearchMethod& method = *Search.method;
    AnnounceForScreenReaders(
        *Form1, "Вершина " + ShownGraph.names.name(vertex) + ": " + SquareState(vertex) + ". " +
                    (line.empty() ? std::string(method.line_empty()) + "."
                                  : std::string(method.line_caption()) + " " + line + "."));
}

void SearchMovedOn(const SearchMove& move) {
    // An edit that starts the search again is told by the edit's news.
    if (move.kind == MoveKind::Restart)
        return;
    for (const int vertex : move.recoloured)
        SquareChanged(vertex);
    // A pupil's step in the exercise is told by the exercise, in one sentence with its verdict.
    if (move.one_step && move.kind != MoveKind::Exercise && !move.recoloured.empty())
        SayStep(move.recoloured.front());
    // A move through steps, and a step that completes a component, change the description's count;
    // the final step changes nothing.
    if (!move.one_step || move.step.branch == StepBranch::EmptyStack)
        SquareChanged(-1);
}

void GraphReplacedBy(const GraphReplacement& replacement) {
    Facts = GraphFacts{};
    EditNews = replacement.news;
    AccessibleDrawingReset(*Area);
    // Said once wherever the focus is; the drawing's description keeps the news until a step.
    if (const std::string told = replacement.Told(); !told.empty())
        AnnounceForScreenReaders(*Form1, told);
}

} // namespace

std::string VertexStateWords(int v, int mark, const SearchMethod& method) {
    if (mark == Unvisited)
        return "не посещена";
    if (mark == OnStack)
        return std::string(method.in_line());
    // Either method finds the components in the same order, each from its lowest vertex.
    const int component = CurrentFacts().components.of_vertex[static_cast<std::size_t>(v)];
    return "компонента " + std::to_string(component + 1) + ", " +
           std::string(component_colour(component).name);
}

void DescribeDrawingForScreenReaders(TPanel* area, Registrations& listening) {
    Area = area;
    TAccessibleDrawing drawing;
    drawing.Name = "Граф";
    drawing.Description = DrawingDescription;
    drawing.ItemCount = SpokenSquares;
    drawing.ItemName = [](int v) { return "Вершина " + ShownGraph.names.name(v); };
    drawing.ItemDescription = SquareState;
    drawing.ItemBounds = [](int v) {
        const TPanel* square = VertexPanels[static_cast<std::size_t>(v)].get();
        return square != nullptr ? square->BoundsRect() : TRect{};
    };
    SetAccessibleDrawing(*area, std::move(drawing));
    listening.Keep(SearchMoved().Listen(SearchMovedOn));
    listening.Keep(GraphReplaced().Listen(GraphReplacedBy));
}
