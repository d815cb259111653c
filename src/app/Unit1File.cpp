// Graphs in files: loading a graph from a file, saving the current one, and asking before an edited
// graph is lost.
#include "Unit1File.h"

#include "Environment.h"
#include "Refusal.h"
#include "Unit1.h"
#include "Unit1Adoption.h"

#include "application.h"

#include "progress_form.h"

#include "clipboard.h"
#include "edge_list.h"
#include "file_name.h"
#include "file_path.h"
#include "file_source.h"
#include "graph.h"
#include "graph_file.h"
#include "graph_formats.h"
#include "graph_memory.h"
#include "graph_writers.h"
#include "saturating.h"
#include "save_dialog.h"
#include "system_error_text.h"
#include "vertex_names.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

const char* const LoadedWithSkipsCaption = "Граф загружен";

// The file the graph shown was loaded from or last saved to, in the format it holds there.
struct GraphFile {
    std::string path;
    GraphFormat format = GraphFormat::Ours;
};
std::optional<GraphFile> ShownGraphFile;

// The folder that holds `path`, as the save dialog opens in it.
std::string FolderOf(const std::string& path) {
    return utf8_from_path(path_from_utf8(path).parent_path());
}

// The graph shown came from the file at `path` in `format`, or was saved there so.
void CameFromFile(const std::string& path, GraphFormat format) {
    std::error_code error;
    const std::filesystem::path absolute =
        std::filesystem::absolute(path_from_utf8(path), error).lexically_normal();
    ShownGraphFile = GraphFile{error ? path : utf8_from_path(absolute), format};
    // The next save dialog of any kind starts where the user last was, the graphs for lessons
    // installed with the program left aside.
    if (FolderOf(ShownGraphFile->path) != LessonGraphsFolder(ProgramFile()))
        RememberSaveFolder(ShownGraphFile->path);
}

// The side bar of the open dialog: the lesson graphs when they are installed, the home folder, and
// the folder where a file was last loaded or saved in this run, each once.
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

namespace {

const char* const PastedCaption = "Граф вставлен";

// A file that the system would not open or read, as the message names it.
GraphRead FileNotRead(const std::string& path, GraphFileError kind, int code) {
    GraphFileProblem problem;
    problem.kind = kind;
    problem.reason = system_error_text(code, FileAccess::Read);
    GraphRead read;
    read.problem.message = graph_file_message(path, problem);
    return read;
}

// Reads the file at `path` in whatever format it is, piece by piece as it comes. A FIFO whose
// writer has not come, or stalls, is waited for in the event loop, so that the progress window
// shows and «Отмена» (EAbort) ends the waiting.
GraphRead ReadGraphFile(const std::string& path, TProgressForm& progress) {
    FileSource file(path);
    if (!file.is_open())
        return FileNotRead(path, GraphFileError::CannotOpen, file.error());
    const std::uint64_t size = file.length();
    GraphReader reader(path, size);
    std::vector<char> buffer(64 * 1024);
    std::uint64_t read = 0;
    for (;;) {
        std::size_t got = 0;
        switch (file.read(buffer.data(), buffer.size(), got)) {
        case FileSource::Got::Bytes:
            reader.read(std::string_view(buffer.data(), got));
            read += got;
            progress.SetShare(size != 0 ? static_cast<double>(read) / static_cast<double>(size)
                                        : 0);
            if (reader.failed())
                return reader.finish();
            break;
        case FileSource::Got::Later:
            // Woken at the latest now and then, as the progress window wants its time.
            progress.WaitForInput(file.descriptor(), 100);
            break;
        case FileSource::Got::End:
            return reader.finish();
        case FileSource::Got::Failed:
            return FileNotRead(path, GraphFileError::CannotRead, file.error());
        }
    }
}

// What the names of n vertices take beside the graph.
std::uint64_t NamesBytes(const std::vector<std::string>& names) {
    std::uint64_t bytes = names.size() * sizeof(std::string);
    for (const std::string& name : names)
        bytes += name.size() + 1;
    return bytes;
}

// The graph read, built and put in place; what the reader noted, to be told once the graph is
// there, goes into `notes`; a refusal is handed back. `subject` starts a message on memory: the
// file as the user chose it, or the pasted text.
std::optional<Refusal> AdoptRead(const std::function<GraphRead()>& reading, const char* refused,
                                 const std::string& subject, std::vector<std::string>& notes,
                                 GraphFormat& format) {
    std::unique_ptr<GRAPH> graph;
    GraphRead read;
    try {
        read = reading();
        if (!read.ok())
            return Refusal{refused, read.problem.message};
        const int n = read.vertex_count;
        const auto m = static_cast<std::uint64_t>(read.edges->get_edge_count());
        // The new graph is complete before the current one is disposed of: both count. The edge
        // list read is already there, and the graph takes it over.
        CheckMemoryForNewGraph(
            n, saturating_add(graph_bytes_taking_edges(n, m), NamesBytes(read.names)), 0);
        TProgressForm::Current()->SetStep("Построение графа…", true);
        graph = std::make_unique<GRAPH>(std::move(*read.edges));
        TProgressForm::Report(1);
    } catch (const EOutOfMemory& e) {
        return Refusal{refused, subject + ": " + e.Message()};
    } catch (const std::bad_alloc&) {
        return Refusal{refused, subject +
                                    ": недостаточно памяти, чтобы построить граф. Текущий граф "
                                    "оставлен как был."};
    }
    notes = std::move(read.notes);
    format = read.format;
    return TryToAdoptGraph(std::move(graph), VertexNames(std::move(read.names)));
}

// Tells what the reader noted of the graph now in place, in one box.
void TellNotes(const std::vector<std::string>& notes, const char* caption) {
    std::string text;
    for (const std::string& note : notes)
        text += (text.empty() ? "" : "\n\n") + note;
    if (!text.empty())
        Application->MessageBox(text, caption, MB_OK | MB_ICONINFORMATION);
}

} // namespace

void LoadGraphFile(const std::string& path) {
    // The file is read, checked and built into a complete graph before anything of the current
    // graph changes; a file that cannot be a graph leaves everything as it was, and so does
    // «Отмена» while the file is read (or waited for) and built. The reason of a refusal is shown
    // once the progress window and the busy cursor are gone, and so is what the reader noted (pairs
    // left out, a table read as undirected, names made distinct) of a graph adopted all the same.
    std::vector<std::string> notes;
    std::optional<Refusal> refusal;
    GraphFormat format = GraphFormat::Ours;
    {
        TProgressForm progress;
        progress.SetStep("Чтение файла графа…", true);
        refusal = AdoptRead([&] { return ReadGraphFile(path, progress); }, GraphNotLoadedCaption,
                            "Файл \"" + path + "\"", notes, format);
    }
    if (refusal) {
        Refuse(refusal);
        return;
    }
    CameFromFile(path, format);
    TellNotes(notes, LoadedWithSkipsCaption);
}

void PasteGraph() {
    if (!EditedGraphMayGo())
        return;
    const std::string text = Clipboard()->AsText();
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        Refuse(GraphNotPastedCaption,
               "В буфере обмена нет текста. Скопируйте таблицу смежности (из электронной таблицы, "
               "документа или веб-страницы) и вставьте граф снова.");
        return;
    }
    std::vector<std::string> notes;
    std::optional<Refusal> refusal;
    {
        TProgressForm progress;
        progress.SetStep("Чтение вставленной таблицы…", false);
        GraphFormat format = GraphFormat::Table;
        refusal = AdoptRead([&text] { return read_pasted_table(text); }, GraphNotPastedCaption,
                            "Вставленная таблица", notes, format);
    }
    if (refusal)
        Refuse(refusal);
    else
        TellNotes(notes, PastedCaption);
}

void TForm1::PasteGraphItemClick(TObject*) {
    PasteGraph();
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

namespace {

// The types the save dialog offers, in its order, each with its extensions: the first is the one a
// name takes.
struct SavedType {
    GraphFormat format;
    const char* description;
    std::vector<const char*> extensions;
};
const SavedType SavedTypes[] = {
    {GraphFormat::Ours, "Файлы графов", {"txt"}},
    {GraphFormat::Table, "Таблица смежности CSV", {"csv"}},
    {GraphFormat::GraphMl, "GraphML", {"graphml", "xml"}},
    {GraphFormat::Dot, "DOT (Graphviz)", {"dot", "gv"}},
    {GraphFormat::Tgf, "TGF", {"tgf"}},
};
// The last type, for any name.
constexpr int AnyFileType = static_cast<int>(std::extent_v<decltype(SavedTypes)>) + 1;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Where the save dialog opens for the graph shown, with which name and which type (from 1); no
// type: the one chosen last.
struct SaveOffer {
    std::string folder;
    std::string name;
    int type = 0;
};

} // namespace

std::optional<std::string> ShownGraphFileName() {
    if (!ShownGraphFile || ShownGraph.has_unsaved_edits())
        return std::nullopt;
    return utf8_from_path(path_from_utf8(ShownGraphFile->path).filename());
}

namespace {

SaveOffer OfferedSave() {
    if (!ShownGraphFile)
        return {{}, {}, 0};
    const std::filesystem::path path = path_from_utf8(ShownGraphFile->path);
    // A format the program reads but does not write (an edge list) is offered as the one that
    // keeps as much: a table where the vertices have names, else ours.
    GraphFormat format = ShownGraphFile->format;
    if (!can_write(format))
        format = ShownGraph.names.named() ? GraphFormat::Table : GraphFormat::Ours;
    int type = 1;
    while (SavedTypes[type - 1].format != format)
        ++type;
    const SavedType& saved = SavedTypes[type - 1];
    std::string name = utf8_from_path(path.filename());
    std::string extension = Lower(utf8_from_path(path.extension()));
    if (!extension.empty())
        extension.erase(0, 1);
    const bool keeps = std::find(saved.extensions.begin(), saved.extensions.end(), extension) !=
                       saved.extensions.end();
    if (!keeps) {
        // Ours under an extension that names no format («граф.dat») keeps it as any file;
        // otherwise the name takes the type's extension in place of its own («пары.tsv» is
        // offered as «пары.csv», the table written with commas).
        if (format == GraphFormat::Ours && !extension.empty() && !format_of_extension(name))
            type = AnyFileType;
        else
            name = utf8_from_path(path.stem()) + "." + saved.extensions.front();
    }
    std::string folder = FolderOf(ShownGraphFile->path);
    // The graphs for lessons installed with the program are not to be written over.
    if (folder == LessonGraphsFolder(ProgramFile()))
        folder.clear();
    return {folder, name, type};
}

// The format a graph is saved in, by the extension the save dialog gave its name: ours for .txt
// and any other.
GraphFormat SavedFormat(const std::string& path) {
    const std::optional<GraphFormat> format = format_of_extension(path);
    return format && can_write(*format) ? *format : GraphFormat::Ours;
}

// The largest graph saved as a table: past it the table's N * N cells would make a file of
// hundreds of megabytes that no spreadsheet opens.
constexpr int MostTableVertices = 5000;

// Whether the names of the graph were said to be lost in our format: once a graph.
bool NamesLossTold = false;

// The graph shown in `format`, written whole into `path`: empty on success, else why not.
std::string SaveShownGraph(const std::string& path, GraphFormat format) {
    if (format == GraphFormat::Ours)
        return ShownGraph.save(path, TProgressForm::Report);
    const int n = ShownGraph.vertex_count();
    if (format == GraphFormat::Table && n > MostTableVertices)
        return "Граф из " + std::to_string(n) +
               " вершин слишком велик для таблицы смежности: в ней было бы " +
               std::to_string(static_cast<long long>(n) * n) +
               " клеток. Сохраните его в GraphML, DOT, TGF или в формате программы (*.txt).";
    const GraphToWrite graph{n, ShownGraph.names.list(), [n](const EdgeVisitor& edge) {
                                 ShownGraph.for_each_edge(
                                     edge, [n](int i) { TProgressForm::Report((i + 1.0) / n); });
                             }};
    std::string problem = write_graph_file_as(format, path, graph);
    if (problem.empty())
        ShownGraph.edits.mark_saved();
    return problem;
}

} // namespace

std::string GraphSaveFilter() {
    std::string filter;
    for (const SavedType& type : SavedTypes) {
        filter += std::string(type.description) + "|";
        for (const char* extension : type.extensions)
            filter +=
                std::string(extension == type.extensions.front() ? "" : ";") + "*." + extension;
        filter += "|";
    }
    return filter + "Все файлы|*";
}

bool SaveCurrentGraph() {
    if (CurrentMatrix == nullptr)
        return false;
    TSaveDialog* dialog = Form1->SaveDialog1;
    const SaveOffer offer = OfferedSave();
    dialog->InitialDir = offer.folder;
    dialog->FileName = offer.name;
    if (offer.type > 0)
        dialog->FilterIndex = offer.type;
    if (!dialog->Execute())
        return false;
    // The graph in the window stays as it is, whether the file is written or not. A large graph
    // takes a while: the writing shows its progress and can be given up, which leaves a file
    // already there whole.
    const std::string path = dialog->FileName;
    const GraphFormat format = SavedFormat(path);
    std::string problem;
    {
        TProgressForm progress;
        progress.SetStep("Сохранение графа…", true);
        problem = SaveShownGraph(path, format);
    }
    if (!problem.empty()) {
        Application->MessageBox(problem, "Граф не сохранён", MB_OK | MB_ICONERROR);
        return false;
    }
    CameFromFile(path, format);
    if (format == GraphFormat::Ours && ShownGraph.names.named() && !NamesLossTold) {
        NamesLossTold = true;
        Application->MessageBox(
            "Граф сохранён в файл \"" + path +
                "\" в формате программы, который не хранит имён вершин: вместо имён записаны их "
                "номера от 1 до " +
                std::to_string(ShownGraph.vertex_count()) +
                ". Имена сохраняются в таблице смежности (*.csv), GraphML, DOT и TGF.",
            "Граф сохранён", MB_OK | MB_ICONINFORMATION);
    }
    return true;
}

void ForgetNamesLossTold() {
    NamesLossTold = false;
}

void ForgetGraphFile() {
    ShownGraphFile.reset();
}
