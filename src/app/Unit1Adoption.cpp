// Putting a graph in place of the current one: the adoption's steps in each source's order, and
// the checks that a new graph fits into the memory.
#include "Unit1Adoption.h"

#include "Environment.h"
#include "Refusal.h"
#include "Unit1.h"
#include "Unit1Presenter.h"
#include "Unit1RunModes.h"
#include "Unit1View.h"
#include "WindowNotices.h"

#include "progress_form.h"

#include "graph_memory.h"
#include "memory_refusal.h"
#include "saturating.h"

#include <iterator>
#include <new>
#include <string>

namespace {

// One square: the panel, its slots in VertexPanels and among Panel1's controls, and what the
// allocator keeps beside it.
constexpr std::uint64_t SquareBytes = sizeof(TPanel) + 2 * sizeof(void*) + 64;

// What the program keeps for a graph of n vertices besides the graph itself: the texts of the
// matrix window's headers (its other cells are read from the matrix as they are shown), the
// squares, the marks and the stack; and, with `picture`, the drawing's kept picture.
std::uint64_t AdoptionBytes(int n, bool picture) {
    const std::uint64_t v = n < 0 ? 0 : static_cast<std::uint64_t>(n);
    return v * (2 * sizeof(std::string) + SquareBytes + 2 * sizeof(int)) +
           (picture ? Form1->PaintBox1->PictureBytes() : 0);
}

// "из 21 вершины", "из 99999 вершин".
std::string OfVertices(int n) {
    const bool singular = n % 10 == 1 && n % 100 != 11;
    return "из " + std::to_string(n) + (singular ? " вершины" : " вершин");
}

// --- The adoption's steps. ---------------------------------------------------------------------

// What an adoption puts in place: a new graph, the graph as a vertex edit left it, or no graph.
enum class Kind { New, Rebuilt, None };

enum class Step {
    ResetSearchCounters,
    RemoveOldVertexPanels,
    DisposeOfOldGraph,
    DiscardOldStack,
    InstallNewGraph,
    CreateVertexPanels,
    FillNewGraph,
    ResetVisitMarks,
    MakeNewEmptyStack,
    EnableRunControls,
    RepaintGraph,
};

// The random source's order and the file source's. Both end in the same state; each step comes
// after what it reads (the old vertex count, the new matrix, the new squares). The matrix window
// shows the new graph as the notice of the replacement reaches it, once the steps are through:
// nothing can be seen between the steps, so where it does so in between cannot be told.
constexpr Step RandomOrder[] = {
    Step::ResetSearchCounters, Step::RemoveOldVertexPanels, Step::DisposeOfOldGraph,
    Step::DiscardOldStack,     Step::InstallNewGraph,       Step::CreateVertexPanels,
    Step::ResetVisitMarks,     Step::FillNewGraph,          Step::MakeNewEmptyStack,
    Step::EnableRunControls,   Step::RepaintGraph,
};
constexpr Step FileOrder[] = {
    Step::RemoveOldVertexPanels, Step::DisposeOfOldGraph,  Step::DiscardOldStack,
    Step::InstallNewGraph,       Step::CreateVertexPanels, Step::RepaintGraph,
    Step::MakeNewEmptyStack,     Step::ResetVisitMarks,    Step::EnableRunControls,
    Step::ResetSearchCounters,
};
// The graph stays, changed by a vertex edit: everything of its vertices is made anew.
constexpr Step RebuildOrder[] = {
    Step::ResetSearchCounters, Step::RemoveOldVertexPanels, Step::DiscardOldStack,
    Step::CreateVertexPanels,  Step::ResetVisitMarks,       Step::MakeNewEmptyStack,
    Step::EnableRunControls,   Step::RepaintGraph,
};
constexpr Step NoGraphOrder[] = {
    Step::ResetSearchCounters, Step::RemoveOldVertexPanels, Step::DisposeOfOldGraph,
    Step::DiscardOldStack,     Step::MakeNewEmptyStack,     Step::EnableRunControls,
    Step::RepaintGraph,
};

struct Adoption {
    Kind kind = Kind::New;
    // What a new graph brings, once made; and what fills its matrix after its squares.
    SHOWN_GRAPH::CONTENT content;
    std::function<void(CONNECTIVITY_MATRIX&)> fill;
    // The steps run so far: each runs once, whatever made it come early.
    bool done[static_cast<int>(Step::RepaintGraph) + 1] = {};
    // At the end of the program nothing is drawn any more.
    bool at_end = false;
};

void Run(Step step, Adoption& adoption) {
    const Kind kind = adoption.kind;
    bool& done = adoption.done[static_cast<int>(step)];
    if (done)
        return;
    done = true;
    switch (step) {
    case Step::ResetSearchCounters:
        Search.reset_counters();
        break;
    case Step::RemoveOldVertexPanels:
        // Whoever reads the squares, the steps or the matrix lets go of them first.
        GraphGoing().Tell();
        // One square per vertex of the old graph; each leaves the drawing area as it is destroyed.
        for (std::unique_ptr<TPanel>& square : VertexPanels)
            square.reset();
        std::vector<std::unique_ptr<TPanel>>().swap(VertexPanels);
        break;
    case Step::DisposeOfOldGraph:
        ShownGraph.dispose();
        break;
    case Step::DiscardOldStack:
        if (kind == Kind::None)
            Search.clear();
        else
            Search.discard_stack();
        break;
    case Step::InstallNewGraph:
        ShownGraph.install(std::move(adoption.content));
        break;
    case Step::CreateVertexPanels:
        VertexPanels.resize(static_cast<std::size_t>(CurrentMatrix->get_vertex_count()));
        CreateVertexPanels();
        break;
    case Step::FillNewGraph:
        if (adoption.fill)
            adoption.fill(*CurrentMatrix);
        break;
    case Step::ResetVisitMarks:
        Search.reset_marks(CurrentMatrix->get_vertex_count());
        break;
    case Step::MakeNewEmptyStack:
        // The stack line shows the new, empty stack rather than the old one over squares that are
        // all unvisited.
        if (kind != Kind::None)
            Search.new_stack();
        ShowStack();
        break;
    case Step::EnableRunControls:
        if (kind == Kind::New) {
            // The timer, its tag and «Авторежим»'s caption are left alone: an automatic run goes
            // on with the new graph.
            Form1->Button6->SetEnabled(true);
            Form1->Button8->SetEnabled(true);
            Form1->CSpinEdit5->SetEnabled(true);
            Form1->Label2->SetEnabled(true);
        } else {
            SetRunMode(kind == Kind::None ? RunMode::NoGraph : RunMode::Ready);
        }
        break;
    case Step::RepaintGraph:
        if (!adoption.at_end)
            RepaintGraph();
        break;
    }
}

template <std::size_t N> void RunSteps(const Step (&order)[N], Adoption& adoption) {
    for (const Step step : order)
        Run(step, adoption);
}

// Tells the listeners what the graph is now.
void Replaced(GraphChange change, const std::string& news = {}) {
    GraphReplaced().Tell({change, news});
}

} // namespace

std::uint64_t NewGraphBytes(int n, std::uint64_t graph_bytes) {
    return saturating_add(graph_bytes, AdoptionBytes(n, true));
}

std::uint64_t CurrentGraphBytes() {
    if (CurrentMatrix == nullptr)
        return 0;
    return saturating_add(ShownGraph.bytes_given_back(),
                          AdoptionBytes(CurrentMatrix->get_vertex_count(), false));
}

NewGraphRoom CheckMemoryForNewGraph(int n, std::uint64_t graph_bytes,
                                    std::uint64_t released_bytes) {
    const std::uint64_t available = ProgramEnvironment().available_memory();
    const std::uint64_t needed = NewGraphBytes(n, graph_bytes);
    if (memory_refusal(n, needed, available).empty())
        return NewGraphRoom::BesideCurrent;
    const std::string refusal =
        memory_refusal(n, needed, saturating_add(available, released_bytes));
    if (!refusal.empty())
        throw EOutOfMemory(refusal);
    return NewGraphRoom::InPlaceOfCurrent;
}

std::optional<Refusal> TryToAdopt(NewGraph graph) {
    const int n = graph.vertex_count;
    Adoption adoption;
    adoption.fill = std::move(graph.fill);
    // A refusal is told once the progress window and its busy cursor are gone.
    std::string refusal;
    const char* refused = graph.refused;
    NewGraphRoom room = NewGraphRoom::BesideCurrent;
    if (graph.bytes) {
        try {
            room = CheckMemoryForNewGraph(n, *graph.bytes,
                                          graph.may_replace_first ? CurrentGraphBytes() : 0);
        } catch (const EOutOfMemory& e) {
            return Refusal{refused, e.Message()};
        }
    }
    {
        // Work that runs long shows its progress; until the disposal it can be cancelled, which
        // leaves everything as it was. Within the file source's work, that one goes on.
        TProgressForm progress;
        if (room == NewGraphRoom::BesideCurrent) {
            try {
                adoption.content = graph.make(room);
            } catch (const std::bad_alloc&) {
                refusal = "Недостаточно памяти для графа " + OfVertices(n) +
                          ". Текущий граф оставлен как был.";
            }
        }
        if (refusal.empty()) {
            // From here on the current graph goes: no more «Отмена».
            TProgressForm::Current()->SetStep("Замена графа…", false);
            try {
                if (room == NewGraphRoom::InPlaceOfCurrent) {
                    // Only what the current graph gives back makes room: it goes before the new
                    // one is made.
                    Run(Step::ResetSearchCounters, adoption);
                    Run(Step::RemoveOldVertexPanels, adoption);
                    Run(Step::DisposeOfOldGraph, adoption);
                    Run(Step::DiscardOldStack, adoption);
                    adoption.content = graph.make(room);
                }
                if (graph.order == AdoptionOrder::Random)
                    RunSteps(RandomOrder, adoption);
                else
                    RunSteps(FileOrder, adoption);
                // The views that keep something of the graph take the new one while its work is
                // still shown: the matrix window fills its grid.
                Replaced(GraphChange::New);
            } catch (const std::bad_alloc&) {
                // Another program took the memory meanwhile, after the current graph went.
                ReturnToNoGraph();
                refused = GraphGoneCaption;
                refusal = "Недостаточно памяти, чтобы закончить граф " + OfVertices(n) +
                          ": память заняли другие программы. Прежний граф уже был удалён; "
                          "создайте или загрузите граф заново.";
            } catch (...) {
                ReturnToNoGraph();
                throw;
            }
        }
    }
    if (!refusal.empty())
        return Refusal{refused, refusal};
    return std::nullopt;
}

void Adopt(NewGraph graph) {
    Refuse(TryToAdopt(std::move(graph)));
}

void AdoptMatrix(std::unique_ptr<CONNECTIVITY_MATRIX> matrix) {
    NewGraph graph;
    graph.vertex_count = matrix->get_vertex_count();
    graph.make = [&matrix](NewGraphRoom) {
        return SHOWN_GRAPH::CONTENT{std::move(matrix), nullptr, {}};
    };
    Adopt(std::move(graph));
}

std::optional<Refusal> TryToAdoptGraph(std::unique_ptr<GRAPH> file_graph, VertexNames names) {
    NewGraph graph;
    graph.vertex_count = file_graph->get_vertex_count();
    graph.order = AdoptionOrder::File;
    graph.refused = GraphNotLoadedCaption;
    graph.make = [&file_graph, &names](NewGraphRoom) {
        return SHOWN_GRAPH::CONTENT{nullptr, std::move(file_graph), std::move(names)};
    };
    return TryToAdopt(std::move(graph));
}

void AdoptGraph(std::unique_ptr<GRAPH> graph, VertexNames names) {
    Refuse(TryToAdoptGraph(std::move(graph), std::move(names)));
}

void RebuildForEditedGraph(const GraphReplacement& edited) {
    // The memory was checked before the edit; should another program take it meanwhile, the
    // program gives the graph up as a failed adoption does, rather than show it half.
    Adoption adoption;
    adoption.kind = Kind::Rebuilt;
    try {
        RunSteps(RebuildOrder, adoption);
        GraphReplaced().Tell(edited);
    } catch (const std::bad_alloc&) {
        ReturnToNoGraph();
        Refuse(GraphGoneCaption, "Недостаточно памяти, чтобы показать изменённый граф: память "
                                 "заняли другие программы. Граф удалён; создайте или загрузите "
                                 "граф заново.");
    }
}

namespace {

void TakeGraphAway(bool at_end) {
    Adoption adoption;
    adoption.kind = Kind::None;
    adoption.at_end = at_end;
    RunSteps(NoGraphOrder, adoption);
    Replaced(GraphChange::None);
}

} // namespace

void ReturnToNoGraph() {
    TakeGraphAway(false);
}

void ReleaseGraphState() {
    TakeGraphAway(true);
}

void RestartShownSearch() {
    const std::size_t from = History.position();
    SquareChanges changes;
    for (std::size_t v = 0; v < VisitMarks.size() && v < VertexPanels.size(); ++v)
        if (VisitMarks[v] != Unvisited)
            changes.Set(static_cast<int>(v), SquareFill{});
    RestartSearch();
    PresentMove(MoveKind::Restart, from, changes);
}

void RestartSearch() {
    Search.reset_counters();
    Search.discard_stack();
    Search.reset_marks(CurrentMatrix->get_vertex_count());
    Search.new_stack();
    History.clear();
}
