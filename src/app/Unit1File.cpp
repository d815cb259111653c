// Loading a graph from a file.
#include "Unit1.h"

#include "edge_list.h"
#include "graph.h"
#include "graph_file.h"
#include "graph_memory.h"

namespace {

const char* const LoadFailedCaption = "Граф не загружен";

} // namespace

void TForm1::Button2Click(TObject*) {
    OpenDialog1->FileName = Application->ExeName();
    if (!OpenDialog1->Execute())
        return;
    const std::string path = OpenDialog1->FileName;

    // The file is read, checked and built into a complete graph before anything of the current
    // graph changes; a file that cannot be a graph leaves everything as it was.
    std::unique_ptr<GRAPH> graph;
    {
        TBusyCursor busy;
        GraphFileContents contents = read_graph_file(path);
        if (!contents.ok()) {
            Application->MessageBox(graph_file_message(path, contents.problem), LoadFailedCaption,
                                    MB_OK | MB_ICONERROR);
            return;
        }
        const int n = contents.vertex_count;
        const auto m = static_cast<std::uint64_t>(contents.edges->get_edge_count());
        // The new graph is complete before the current one is disposed of: both count. The edge
        // list read from the file is already there.
        try {
            CheckMemoryForNewGraph(n, graph_bytes(n, m), 0);
        } catch (const EOutOfMemory& e) {
            Application->MessageBox("Файл \"" + path + "\": " + e.Message(), LoadFailedCaption,
                                    MB_OK | MB_ICONERROR);
            return;
        }
        graph = std::make_unique<GRAPH>(*contents.edges);
    }
    AdoptGraph(std::move(graph));
}
