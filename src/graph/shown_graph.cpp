/*
 * Holds the one graph on show and answers for its release, its memory and its saving. Either
 * `composite` or `standalone` owns the matrix, while the raw `matrix` only points into that owner,
 * so install and dispose change the three together. save runs write on an AtomicFile and touches
 * the edits only after the commit.
 */
#include "shown_graph.h"

#include "atomic_file.h"
#include "graph_file_writer.h"
#include "graph_memory.h"

void SHOWN_GRAPH::install(CONTENT content) {
    standalone = std::move(content.matrix);
    composite = std::move(content.graph);
    names = std::move(content.names);
    // Taken from the members, as the moves above have left `content` owning nothing.
    matrix = composite != nullptr ? &composite->get_matrix() : standalone.get();
}

void SHOWN_GRAPH::dispose() {
    matrix = nullptr;
    composite.reset();
    standalone.reset();
    names = VertexNames();
    edits.clear();
}

std::uint64_t SHOWN_GRAPH::bytes_given_back() const {
    return standalone != nullptr ? matrix_bytes(standalone->vertex_count) : 0;
}

std::uint64_t SHOWN_GRAPH::bytes_with_vertices(int n) const {
    if (composite == nullptr)
        return matrix_bytes(n);
    // Its edge list is taken in order, then built anew into all four members.
    const auto m = static_cast<std::uint64_t>(composite->stored_edges().stored().size());
    return graph_bytes(n, m) + m * sizeof(EDGE);
}

void SHOWN_GRAPH::write(AtomicFile& file, const std::function<void(double)>& progress) const {
    write_graph(
        file, vertex_count(),
        [this](const GraphEdgeVisitor& line, const GraphRowVisitor& row_done) {
            for_each_edge(line, row_done);
        },
        progress);
}

std::string SHOWN_GRAPH::save(const std::string& path,
                              const std::function<void(double)>& progress) {
    AtomicFile file(path);
    write(file, progress);
    file.commit();
    // With a message there the file was not written, so the edits go on counting as unsaved.
    if (file.message().empty())
        edits.mark_saved();
    return file.message();
}
