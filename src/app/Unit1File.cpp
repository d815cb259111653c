// Graphs in files: loading a graph from a file, saving the current one, and asking before an edited
// graph is lost.
#include "Unit1File.h"

#include "Refusal.h"
#include "Unit1.h"
#include "Unit1Adoption.h"

#include "application.h"

#include "progress_form.h"

#include "edge_list.h"
#include "file_name.h"
#include "file_path.h"
#include "graph.h"
#include "graph_file.h"
#include "graph_memory.h"
#include "save_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

const char* const LoadedWithSkipsCaption = "Граф загружен";

// The side bar of the open dialog: the lesson graphs when they are installed, the home folder, and
// the folder where a file was last saved in this run, each once.
std::vector<std::string> OpenDialogPlaces(const std::string& lessons) {
    std::vector<std::string> places;
    auto offer = [&](const std::string& folder) {
        std::error_code error;
        if (!folder.empty() && std::filesystem::is_directory(path_from_utf8(folder), error) &&
            std::find(places.begin(), places.end(), folder) == places.end())
            places.push_back(folder);
    };
    offer(lessons);
    offer(home_folder());
    offer(LastSaveFolder());
    return places;
}

} // namespace

std::string LessonGraphsFolder(const std::string& program) {
    const std::filesystem::path folder =
        (path_from_utf8(program).parent_path() / GC_GRAPHS_FROM_BIN).lexically_normal();
    std::error_code error;
    return std::filesystem::is_directory(folder, error) ? utf8_from_path(folder) : std::string();
}

void TForm1::Button2Click(TObject*) {
    // A graph edited by hand is not replaced unasked.
    if (!EditedGraphMayGo())
        return;
    // Installed, the program lies in a folder of programs where no graph is and none can be put:
    // the dialog opens among the graphs for lessons installed with it, with an empty name. Where
    // there are none, as in the build tree, it opens at the program itself.
    const std::string lessons = LessonGraphsFolder(Application->ExeName());
    OpenDialog1->InitialDir = lessons;
    OpenDialog1->FileName = lessons.empty() ? Application->ExeName() : std::string();
    OpenDialog1->Places = OpenDialogPlaces(lessons);
    if (!OpenDialog1->Execute())
        return;
    LoadGraphFile(OpenDialog1->FileName);
}

void LoadGraphFile(const std::string& path) {
    // The file is read, checked and built into a complete graph before anything of the current
    // graph changes; a file that cannot be a graph leaves everything as it was, and so does
    // «Отмена» while the file is read and built. The reason of a refusal is shown once the
    // progress window and the busy cursor are gone, and so is the note on pairs that the file
    // names outside its vertices, which are left out of a graph that is adopted all the same.
    std::string refusal;
    std::string skipped;
    std::optional<Refusal> adoption;
    {
        TProgressForm progress;
        std::unique_ptr<GRAPH> graph;
        try {
            progress.SetStep("Чтение файла графа…", true);
            std::error_code no_size;
            const std::filesystem::path file = path_from_utf8(path);
            const std::uintmax_t size = std::filesystem::is_regular_file(file, no_size)
                                            ? std::filesystem::file_size(file, no_size)
                                            : 0;
            GraphFileContents contents = read_graph_file(path, [&](std::uint64_t read) {
                if (size != 0 && size != static_cast<std::uintmax_t>(-1))
                    progress.SetShare(static_cast<double>(read) / static_cast<double>(size));
                else
                    progress.SetShare(0);
            });
            if (!contents.ok()) {
                refusal = graph_file_message(path, contents.problem);
            } else {
                const int n = contents.vertex_count;
                const auto m = static_cast<std::uint64_t>(contents.edges->get_edge_count());
                // The new graph is complete before the current one is disposed of: both count.
                // The edge list read from the file is already there, and the graph takes it over.
                CheckMemoryForNewGraph(n, graph_bytes_taking_edges(n, m), 0);
                progress.SetStep("Построение графа…", true);
                graph = std::make_unique<GRAPH>(std::move(*contents.edges));
                progress.SetShare(1);
                skipped = skipped_pairs_message(path, n, contents.skipped);
            }
        } catch (const EOutOfMemory& e) {
            refusal = "Файл \"" + path + "\": " + e.Message();
        } catch (const std::bad_alloc&) {
            refusal = "Файл \"" + path +
                      "\": недостаточно памяти, чтобы построить граф. Текущий граф оставлен как "
                      "был.";
        }
        if (refusal.empty())
            adoption = TryToAdoptGraph(std::move(graph));
    }
    if (!refusal.empty())
        Refuse(GraphNotLoadedCaption, refusal);
    else if (adoption)
        Refuse(adoption);
    else if (!skipped.empty())
        Application->MessageBox(skipped, LoadedWithSkipsCaption, MB_OK | MB_ICONINFORMATION);
}

bool EditedGraphMayGo() {
    if (!ShownGraph.has_unsaved_edits())
        return true;
    switch (Application->Ask("Граф изменён. Сохранить изменения?", Form1->Caption(),
                             {"Сохранить", "Не сохранять", "Отмена"})) {
    case 0:
        return SaveCurrentGraph();
    case 1:
        return true;
    default:
        return false;
    }
}

void TForm1::SaveGraphItemClick(TObject*) {
    SaveCurrentGraph();
}

bool SaveCurrentGraph() {
    if (CurrentMatrix == nullptr)
        return false;
    TSaveDialog* dialog = Form1->SaveDialog1;
    dialog->FileName.clear();
    if (!dialog->Execute())
        return false;
    // The graph in the window stays as it is, whether the file is written or not. A large graph
    // takes a while: the writing shows its progress and can be given up, which leaves a file
    // already there whole.
    std::string problem;
    {
        TProgressForm progress;
        progress.SetStep("Сохранение графа…", true);
        problem = ShownGraph.save(dialog->FileName, TProgressForm::Report);
    }
    if (!problem.empty()) {
        Application->MessageBox(problem, "Граф не сохранён", MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}
