// Adopting a new graph: everything of the old one goes, everything the new one needs is set up.
#include "Unit1.h"
#include "Unit2.h"

#include "graph.h"

void AdoptMatrix(std::unique_ptr<CONNECTIVITY_MATRIX> matrix) {
    // reset the search counters
    SearchState.componentCount = 0;
    SearchState.needNewRoot = true;
    // remove the old vertex panels
    VertexPanels.clear();
    // dispose of the old graph
    CurrentMatrix = nullptr;
    CurrentGraph.reset();
    StandaloneMatrix.reset();
    // discard the old stack
    SearchStack.reset();
    // install the new graph
    StandaloneMatrix = std::move(matrix);
    CurrentMatrix = StandaloneMatrix.get();
    const int n = CurrentMatrix->get_vertex_count();
    // create the vertex panels
    VertexPanels.resize(static_cast<std::size_t>(n));
    CreateVertexPanels();
    // reset the visit marks
    VisitMarks.assign(static_cast<std::size_t>(n), Unvisited);
    // make a new empty stack
    SearchStack.emplace();
    // enable the run controls
    Form1->Button6->SetEnabled(true);
    Form1->Button8->SetEnabled(true);
    Form1->CSpinEdit5->SetEnabled(true);
    Form1->Label2->SetEnabled(true);
    // show the matrix
    FillMatrixGrid(Form2, *CurrentMatrix);
    Form2->Show();
    // repaint the graph
    RepaintGraph();
}
