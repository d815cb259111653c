// The graph sources' common end, adopting a new graph, and the random graph.
#include "Unit1.h"
#include "Unit2.h"

#include "graph.h"
#include "graph_memory.h"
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

// What the program keeps for a graph of n vertices besides the graph itself: a byte for each cell
// of the matrix window and the texts of its headers, the squares, the marks and the stack.
std::uint64_t AdoptionBytes(int n) {
    const std::uint64_t v = n < 0 ? 0 : static_cast<std::uint64_t>(n);
    return v * v + v * (2 * sizeof(std::string) + SquareBytes + 2 * sizeof(int));
}

// What disposing of the current graph gives back for certain: a random graph's matrix, every cell
// of which its generation wrote, and for either kind its grid cells, squares and marks. A file
// graph's matrix counts for nothing, as only the pages that its edges wrote are really taken.
std::uint64_t CurrentGraphBytes() {
    if (CurrentMatrix == nullptr)
        return 0;
    const int n = CurrentMatrix->get_vertex_count();
    return saturating_add(StandaloneMatrix ? matrix_bytes(n) : 0, AdoptionBytes(n));
}

// An adoption that failed half-way, when the memory ran out, leaves the program as it was before
// the first graph, so that nothing refers to what was disposed of: no graph, no squares, no search,
// the run stopped and its controls off, the matrix window hidden.
void ReturnToNoGraph() {
    VertexPanels.clear();
    VertexPanels.shrink_to_fit();
    CurrentMatrix = nullptr;
    CurrentGraph.reset();
    StandaloneMatrix.reset();
    SearchStack.reset();
    VisitMarks.clear();
    VisitMarks.shrink_to_fit();
    ResetSearchCounters();
    History.clear(Search);
    RunControlsOff();
    Form2->StringGrid1->SetColCount(1);
    Form2->StringGrid1->SetRowCount(1);
    Form2->Hide();
    RepaintGraph();
}

// Runs the steps of an adoption under the busy cursor. Should the memory run out half-way, the
// program goes back to having no graph before the exception is shown.
template <class Steps> void Adopting(Steps steps) {
    TBusyCursor busy;
    try {
        steps();
    } catch (...) {
        ReturnToNoGraph();
        throw;
    }
}

} // namespace

void TForm1::Button1Click(TObject*) {
    // The vertex count is read before anything changes, so that a graph too large for the memory
    // is refused while the current one is still whole.
    // The current graph is disposed of before the new matrix is made, so what it gives back
    // counts as available.
    const int n = CSpinEdit4->Value();
    CheckMemoryForNewGraph(n, matrix_bytes(n), CurrentGraphBytes());
    Adopting([&] {
        ResetSearchCounters();
        RemoveOldVertexPanels();
        DisposeOfOldGraph();
        DiscardOldStack();
        InstallNewGraph(std::make_unique<CONNECTIVITY_MATRIX>(n));
        MakeVertexPanels();
        const double p = CSpinEdit1->Value() * 0.01;
        // The generator is seeded at the first random graph only: every later one continues the
        // same sequence, whatever graphs came in between.
        if (!RandomSeeded) {
            SeedRandom(static_cast<std::uint64_t>(std::time(nullptr)));
            RandomSeeded = true;
        }
        // reset the visit marks, first half: the marks kept are cleared row by row below
        VisitMarks.resize(static_cast<std::size_t>(n));
        GenerateRandomEdges(*CurrentMatrix, p, VisitMarks);
        MakeNewEmptyStack();
        EnableRunControls();
        ShowMatrix();
        RepaintGraph();
    });
}

// --- Adopting a new graph. --------------------------------------------------------------------

void ResetSearchCounters() {
    SearchState.componentCount = 0;
    SearchState.needNewRoot = true;
}

void RemoveOldVertexPanels() {
    // One square per vertex of the old graph; each leaves the drawing area as it is destroyed.
    for (std::unique_ptr<TPanel>& square : VertexPanels)
        square.reset();
    std::vector<std::unique_ptr<TPanel>>().swap(VertexPanels);
}

void DisposeOfOldGraph() {
    CurrentMatrix = nullptr;
    CurrentGraph.reset();
    StandaloneMatrix.reset();
}

void DiscardOldStack() {
    SearchStack.reset();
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
    VisitMarks.assign(static_cast<std::size_t>(CurrentMatrix->get_vertex_count()), Unvisited);
}

void MakeNewEmptyStack() {
    SearchStack.emplace();
    // A new search: the steps of the old one are gone with its stack.
    History.clear(Search);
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
    Form2->Show();
}

void SetAvailableMemory(std::function<std::uint64_t()> source) {
    AvailableMemorySource = std::move(source);
}

void CheckMemoryForNewGraph(int n, std::uint64_t graph_bytes, std::uint64_t released_bytes) {
    const std::uint64_t available = saturating_add(
        AvailableMemorySource ? AvailableMemorySource() : AvailableMemoryBytes(), released_bytes);
    const std::string refusal =
        memory_refusal(n, saturating_add(graph_bytes, AdoptionBytes(n)), available);
    if (!refusal.empty())
        throw EOutOfMemory(refusal);
}

void AdoptMatrix(std::unique_ptr<CONNECTIVITY_MATRIX> matrix) {
    Adopting([&] {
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
    });
}

void AdoptGraph(std::unique_ptr<GRAPH> graph) {
    Adopting([&] {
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
