// The graphs the program makes itself: a random graph of the spin edits' vertex count and edge
// probability, and an empty graph to draw on.
#include "Unit1Random.h"

#include "Unit1.h"
#include "Unit1Adoption.h"
#include "Unit1File.h"

#include "progress_form.h"

#include "graph_memory.h"
#include "random_graph.h"

#include <ctime>
#include <memory>

bool RandomSeeded = false;

namespace {

const char* const MakingRandomGraph = "Создание случайного графа…";

// The generator is seeded at the first random graph only: every later one continues the same
// sequence, whatever graphs came in between.
void SeedOnce() {
    if (!RandomSeeded) {
        SeedRandom(static_cast<std::uint64_t>(std::time(nullptr)));
        RandomSeeded = true;
    }
}

SHOWN_GRAPH::CONTENT EmptyMatrix(int n) {
    return {std::make_unique<CONNECTIVITY_MATRIX>(n), nullptr, {}};
}

} // namespace

void TForm1::Button1Click(TObject*) {
    // A graph edited by hand is not replaced unasked.
    if (!EditedGraphMayGo())
        return;
    // The vertex count is read before anything changes, so that a graph too large for the memory
    // is refused while the current one is still whole.
    const int n = CSpinEdit4->Value();
    const double p = CSpinEdit1->Value() * 0.01;
    NewGraph graph;
    graph.vertex_count = n;
    graph.bytes = matrix_bytes(n);
    graph.may_replace_first = true;
    // Where both graphs fit, the new one is made whole, edges and all, before anything of the
    // current one changes; where only what the current graph gives back makes room, its edges are
    // drawn once the squares are there.
    bool drawn = false;
    graph.make = [&](NewGraphRoom room) {
        SHOWN_GRAPH::CONTENT content = EmptyMatrix(n);
        if (room == NewGraphRoom::BesideCurrent) {
            TProgressForm::Current()->SetStep(MakingRandomGraph, true);
            SeedOnce();
            GenerateRandomEdges(*content.matrix, p, TProgressForm::Report);
            drawn = true;
        }
        return content;
    };
    graph.fill = [&](CONNECTIVITY_MATRIX& matrix) {
        if (drawn)
            return;
        SeedOnce();
        TProgressForm::Current()->SetStep(MakingRandomGraph, false);
        GenerateRandomEdges(matrix, p, TProgressForm::Report);
    };
    Adopt(std::move(graph));
}

void AdoptEmptyGraph(int n) {
    NewGraph graph;
    graph.vertex_count = n;
    graph.bytes = matrix_bytes(n);
    graph.may_replace_first = true;
    graph.make = [n](NewGraphRoom) { return EmptyMatrix(n); };
    Adopt(std::move(graph));
}
