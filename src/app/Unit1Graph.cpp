// The graph sources' common end, adopting a new graph, and the random graph.
#include "StepLog.h"
#include "Unit1.h"
#include "Unit1Adoption.h"
#include "Unit1Moves.h"

#include "ExerciseWindow.h"
#include "Unit2.h"

#include "graph.h"
#include "graph_memory.h"
#include "line_raster.h"
#include "memory_refusal.h"
#include "saturating.h"
#include "system_memory.h"

#include <ctime>
#include <string>

bool RandomSeeded = false;

namespace {

std::function<std::uint64_t()> AvailableMemorySource;

// One square: the panel, its slots in VertexPanels and among Panel1's controls, and what the
// allocator keeps beside it.
constexpr std::uint64_t SquareBytes = sizeof(TPanel) + 2 * sizeof(void*) + 64;

// The kept picture of the drawing area, four bytes a pixel at up to twice the layout's resolution,
// should the new graph's paint be the one that makes it, and the count of the lines on each pixel
// that editing the graph keeps beside it.
std::uint64_t PictureBytes() {
    const auto w = static_cast<std::uint64_t>(Form1->PaintBox1->Width());
    const auto h = static_cast<std::uint64_t>(Form1->PaintBox1->Height());
    return (4 + LineRaster::kCountBytes) * w * h * 4;
}

// What the program keeps for a graph of n vertices besides the graph itself: the texts of the
// matrix window's headers (its other cells are read from the matrix as they are shown), the
// squares, the marks and the stack, and the picture of the edges.
std::uint64_t AdoptionBytes(int n) {
    const std::uint64_t v = n < 0 ? 0 : static_cast<std::uint64_t>(n);
    return v * (2 * sizeof(std::string) + SquareBytes + 2 * sizeof(int)) + PictureBytes();
}

// What disposing of the current graph gives back for certain: a random graph's matrix, every cell
// of which its generation wrote, and for either kind its grid headers, squares and marks. A file
// graph's matrix counts for nothing, as only the pages that its edges wrote are really taken.
std::uint64_t CurrentGraphBytes() {
    if (CurrentMatrix == nullptr)
        return 0;
    const int n = CurrentMatrix->get_vertex_count();
    return saturating_add(StandaloneMatrix ? matrix_bytes(n) : 0,
                          AdoptionBytes(n) - PictureBytes());
}

// "из 21 вершины", "из 99999 вершин".
std::string OfVertices(int n) {
    const bool singular = n % 10 == 1 && n % 100 != 11;
    return "из " + std::to_string(n) + (singular ? " вершины" : " вершин");
}

// Runs an adoption of a graph of n vertices in two parts. `make` builds what the new graph needs
// while the current graph is still whole: should the memory run out there, everything stays as it
// was. `steps` then put the new graph in place of the current one: should the memory run out there
// (another program took it meanwhile), the program goes back to having no graph. Either way the
// user is told in a message naming the graph.
template <class Make, class Steps> void Adopting(int n, Make make, Steps steps) {
    {
        // Work that runs long shows its progress; until the disposal it can be cancelled, which
        // leaves everything as it was. Within the file source's work, that one goes on.
        TProgressForm progress;
        try {
            make();
        } catch (const std::bad_alloc&) {
            throw EOutOfMemory("Недостаточно памяти для графа " + OfVertices(n) +
                               ". Текущий граф оставлен как был.");
        }
        try {
            // From here on the current graph goes: no more «Отмена».
            TProgressForm::Current()->SetStep("Замена графа…", false);
            steps();
            return;
        } catch (const std::bad_alloc&) {
            ReturnToNoGraph();
        } catch (...) {
            ReturnToNoGraph();
            throw;
        }
    }
    throw EOutOfMemory("Недостаточно памяти, чтобы закончить граф " + OfVertices(n) +
                       ": память заняли другие программы. Прежний граф уже был удалён; "
                       "создайте или загрузите граф заново.");
}

const char* const MakingRandomGraph = "Создание случайного графа…";

// The steps that put a matrix made whole beforehand in place of the current graph.
void AdoptionSteps(std::unique_ptr<CONNECTIVITY_MATRIX> matrix) {
    ResetSearchCounters();
    RemoveOldVertexPanels();
    DisposeOfOldGraph();
    DiscardOldStack();
    InstallNewGraph(std::move(matrix));
    MakeVertexPanels();
    ResetVisitMarks();
    MakeNewEmptyStack();
    EnableRunControls();
    ShowMatrix();
    RepaintGraph();
}

// The generator is seeded at the first random graph only: every later one continues the same
// sequence, whatever graphs came in between.
void SeedOnce() {
    if (!RandomSeeded) {
        SeedRandom(static_cast<std::uint64_t>(std::time(nullptr)));
        RandomSeeded = true;
    }
}

} // namespace

void ReturnToNoGraph() {
    EndExerciseForNewGraph();
    VertexPanels.clear();
    VertexPanels.shrink_to_fit();
    CurrentMatrix = nullptr;
    CurrentGraph.reset();
    StandaloneMatrix.reset();
    StartNewEditHistory();
    Search.clear();
    History.clear();
    Form1->Edit1->SetText("");
    FollowStepInLog();
    RunControlsOff();
    EmptyMatrixGrid(Form2);
    Form2->Hide();
    RepaintGraph();
}

void TForm1::Button1Click(TObject*) {
    // A graph edited by hand is not replaced unasked.
    if (!EditedGraphMayGo())
        return;
    // The vertex count is read before anything changes, so that a graph too large for the memory
    // is refused while the current one is still whole.
    const int n = CSpinEdit4->Value();
    const double p = CSpinEdit1->Value() * 0.01;
    if (CheckMemoryForNewGraph(n, matrix_bytes(n), CurrentGraphBytes()) ==
        TNewGraphRoom::BesideCurrent) {
        // Both graphs fit at once: the new one is made whole, edges and all, before anything of
        // the current one changes.
        std::unique_ptr<CONNECTIVITY_MATRIX> matrix;
        Adopting(
            n,
            [&] {
                TProgressForm::Current()->SetStep(MakingRandomGraph, true);
                matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
                SeedOnce();
                GenerateRandomEdges(*matrix, p, TProgressForm::Report);
            },
            [&] { AdoptionSteps(std::move(matrix)); });
        return;
    }
    // Only what the current graph gives back makes room: it is disposed of before the new matrix
    // is made.
    Adopting(
        n, [] {},
        [&] {
            ResetSearchCounters();
            RemoveOldVertexPanels();
            DisposeOfOldGraph();
            DiscardOldStack();
            InstallNewGraph(std::make_unique<CONNECTIVITY_MATRIX>(n));
            MakeVertexPanels();
            SeedOnce();
            ResetVisitMarks();
            TProgressForm::Current()->SetStep(MakingRandomGraph, false);
            GenerateRandomEdges(*CurrentMatrix, p, TProgressForm::Report);
            MakeNewEmptyStack();
            EnableRunControls();
            ShowMatrix();
            RepaintGraph();
        });
}

void AdoptEmptyGraph(int n) {
    // Where both graphs fit, the new matrix is made before anything of the current one changes.
    // Where only what the current graph gives back makes room, the current graph goes first, and
    // the adoption's steps then find nothing more to dispose of.
    const bool beside = CheckMemoryForNewGraph(n, matrix_bytes(n), CurrentGraphBytes()) ==
                        TNewGraphRoom::BesideCurrent;
    std::unique_ptr<CONNECTIVITY_MATRIX> matrix;
    Adopting(
        n,
        [&] {
            if (beside)
                matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
        },
        [&] {
            if (!beside) {
                ResetSearchCounters();
                RemoveOldVertexPanels();
                DisposeOfOldGraph();
                DiscardOldStack();
                matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
            }
            AdoptionSteps(std::move(matrix));
        });
}

// --- Adopting a new graph. --------------------------------------------------------------------

void ResetSearchCounters() {
    Search.reset_counters();
}

void RemoveOldVertexPanels() {
    // An exercise is on the old graph: it ends with it.
    EndExerciseForNewGraph();
    // One square per vertex of the old graph; each leaves the drawing area as it is destroyed.
    for (std::unique_ptr<TPanel>& square : VertexPanels)
        square.reset();
    std::vector<std::unique_ptr<TPanel>>().swap(VertexPanels);
}

void DisposeOfOldGraph() {
    CurrentMatrix = nullptr;
    CurrentGraph.reset();
    StandaloneMatrix.reset();
    StartNewEditHistory();
    // The matrix window's cells showed the old graph: they go with it, before the new graph's come.
    EmptyMatrixGrid(Form2);
}

void DiscardOldStack() {
    Search.discard_stack();
}

void InstallNewGraph(std::unique_ptr<CONNECTIVITY_MATRIX> matrix) {
    CurrentGraph.reset();
    StandaloneMatrix = std::move(matrix);
    CurrentMatrix = StandaloneMatrix.get();
}

void InstallNewGraph(std::unique_ptr<GRAPH> graph) {
    StandaloneMatrix.reset();
    CurrentGraph = std::move(graph);
    CurrentMatrix = &CurrentGraph->get_matrix();
}

void MakeVertexPanels() {
    VertexPanels.resize(static_cast<std::size_t>(CurrentMatrix->get_vertex_count()));
    CreateVertexPanels();
}

void ResetVisitMarks() {
    Search.reset_marks(CurrentMatrix->get_vertex_count());
}

void MakeNewEmptyStack() {
    Search.new_stack();
    // A new search: the steps of the old one are gone with its stack, and the stack line shows
    // the new, empty stack rather than the old one over squares that are all unvisited.
    History.clear();
    ShowStack();
    FollowStepInLog();
}

void EnableRunControls() {
    Form1->Button6->SetEnabled(true);
    Form1->Button8->SetEnabled(true);
    Form1->CSpinEdit5->SetEnabled(true);
    Form1->Label2->SetEnabled(true);
}

void ShowMatrix() {
    FillMatrixGrid(Form2, *CurrentMatrix);
    // In front, but the keyboard stays where the teacher was: the next step is one key away.
    Form2->ShowInactive();
}

void SetAvailableMemory(std::function<std::uint64_t()> source) {
    AvailableMemorySource = std::move(source);
}

std::uint64_t NewGraphBytes(int n, std::uint64_t graph_bytes) {
    return saturating_add(graph_bytes, AdoptionBytes(n));
}

TNewGraphRoom CheckMemoryForNewGraph(int n, std::uint64_t graph_bytes,
                                     std::uint64_t released_bytes) {
    const std::uint64_t available =
        AvailableMemorySource ? AvailableMemorySource() : AvailableMemoryBytes();
    const std::uint64_t needed = NewGraphBytes(n, graph_bytes);
    if (memory_refusal(n, needed, available).empty())
        return TNewGraphRoom::BesideCurrent;
    const std::string refusal =
        memory_refusal(n, needed, saturating_add(available, released_bytes));
    if (!refusal.empty())
        throw EOutOfMemory(refusal);
    return TNewGraphRoom::InPlaceOfCurrent;
}

void AdoptMatrix(std::unique_ptr<CONNECTIVITY_MATRIX> matrix) {
    const int n = matrix->get_vertex_count();
    Adopting(
        n, [] {}, [&] { AdoptionSteps(std::move(matrix)); });
}

void AdoptGraph(std::unique_ptr<GRAPH> graph) {
    const int n = graph->get_vertex_count();
    Adopting(
        n, [] {},
        [&] {
            RemoveOldVertexPanels();
            DisposeOfOldGraph();
            DiscardOldStack();
            InstallNewGraph(std::move(graph));
            MakeVertexPanels();
            ShowMatrix();
            RepaintGraph();
            MakeNewEmptyStack();
            ResetVisitMarks();
            EnableRunControls();
            ResetSearchCounters();
        });
}
