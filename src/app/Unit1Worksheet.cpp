/*
 * Turns the graph on show into a worksheet, on paper or as a PDF. Both commands take the same
 * path: AskWorksheetChoices fills the choices, CurrentWorksheet builds the pages from the live
 * graph, and the print dialog or the PDF writer takes them. Giving up in a dialog before that ends
 * the command with nothing written. The choices last accepted stay in LastChoices for the next
 * dialog.
 */
#include "Unit1Worksheet.h"

#include "Unit1.h"
#include "Unit1File.h"
#include "Unit1Practice.h"
#include "Unit1View.h"

#include "application.h"

#include "print_dialog.h"
#include "worksheet_dialog.h"
#include "worksheet_pdf.h"

// A task's seed wins over a file name; only a graph with neither is described by its counts.
std::string CurrentGraphSource() {
    if (const std::optional<TaskSeed> seed = ShownTaskSeed())
        return task_title(*seed);
    if (const std::optional<std::string> file = ShownGraphFileName())
        return "файл «" + *file + "»";
    // Each visit counts one edge, a loop too: four lines and one loop give 5.
    long long edges = 0;
    ForEachCurrentEdge([&edges](int, int) { ++edges; });
    const int n = CurrentMatrix != nullptr ? CurrentMatrix->get_vertex_count() : 0;
    return "из окна программы (вершин: " + std::to_string(n) + ", рёбер: " + std::to_string(edges) +
           ")";
}

namespace {

// The choices of the last worksheet of this run, which the dialog starts from.
WorksheetChoices LastChoices;

} // namespace

bool AskWorksheetChoices(WorksheetChoices& choices) {
    if (CurrentMatrix == nullptr)
        return false;
    const int n = CurrentMatrix->get_vertex_count();
    // A graph of exactly WorksheetMaxVertices passes unasked. Answer 0 is the first button, and
    // any other gives up.
    if (n > WorksheetMaxVertices &&
        Application->Ask("Граф в " + std::to_string(n) +
                             " вершин слишком велик для бумаги: удобен граф не больше " +
                             std::to_string(WorksheetMaxVertices) +
                             " вершин. Всё равно сделать рабочий лист?",
                         "Рабочий лист", {"Сделать", "Отмена"}) != 0)
        return false;
    TWorksheetDialog dialog(nullptr);
    // At the end nothing is left to fill in after the step shown.
    dialog.StepShown = History.at_end() ? 0 : static_cast<long long>(History.position());
    // Only the wish to start after a step is carried over, not its number: with from_step 7 last
    // time and step 3 shown now, the dialog offers 3.
    dialog.FromStepShown = LastChoices.from_step > 0;
    dialog.Key = LastChoices.key;
    if (!dialog.Execute())
        return false;
    choices.source = CurrentGraphSource();
    choices.from_step = dialog.FromStepShown ? dialog.StepShown : 0;
    choices.key = dialog.Key;
    // The sheet asks for the search the window shows.
    choices.method = Search.method;
    // Reached only once the dialog is accepted, so cancelling it keeps the earlier choices.
    LastChoices = choices;
    return true;
}

// Dereferences CurrentMatrix unchecked: call it only after AskWorksheetChoices has returned true.
WorksheetPages CurrentWorksheet(const WorksheetChoices& choices) {
    return worksheet_pages(*CurrentMatrix, choices, ShownGraph.names);
}

void PrintCurrentWorksheet() {
    WorksheetChoices choices;
    if (!AskWorksheetChoices(choices))
        return;
    PrintWorksheet(CurrentWorksheet(choices));
}

void SaveCurrentWorksheetPdf() {
    WorksheetChoices choices;
    if (!AskWorksheetChoices(choices))
        return;
    std::string path;
    if (!AskPdfFile("Рабочий лист в PDF", {}, path))
        return;
    // An empty string means the file was written.
    const std::string problem = SaveWorksheetPdf(path, CurrentWorksheet(choices));
    if (!problem.empty())
        Application->MessageBox(problem, "Рабочий лист не сохранён", MB_OK | MB_ICONERROR);
}

bool AskPdfFile(const std::string& title, const std::string& folder, std::string& path) {
    TSaveDialog dialog(nullptr);
    dialog.Title = title;
    dialog.Filter = "Документы PDF (*.pdf)|*.pdf";
    dialog.DefaultExt = "pdf";
    dialog.InitialDir = folder;
    dialog.Options = ofOverwritePrompt;
    if (!dialog.Execute())
        return false;
    path = dialog.FileName;
    return true;
}

void SaveDocumentPdfAsked(const PrintedDocument& document, const std::string& title,
                          const std::string& folder, const std::string& not_saved) {
    std::string path;
    if (!AskPdfFile(title, folder, path))
        return;
    const std::string problem = SaveDocumentPdf(path, document);
    if (!problem.empty())
        Application->MessageBox(problem, not_saved, MB_OK | MB_ICONERROR);
}
