#pragma once

#include "button.h"
#include "edit.h"
#include "form.h"
#include "label.h"
#include "list_view.h"

#include "class_results.h"

#include <optional>
#include <string>
#include <vector>

// «Итоги класса»: the results files of a folder read into the class's table, pupils by tasks with
// their totals, sorted by a click on a column's caption; below it each task's summary with its
// most frequent mistakes and misconceptions, and the files left out. The table is saved as CSV,
// printed or written as PDF.
class TClassResultsForm : public TForm {
public:
    explicit TClassResultsForm(TComponent* AOwner);
    ~TClassResultsForm() override;

    TLabel* FolderLabel;
    TEdit* FolderEdit;
    TButton* FolderButton;
    TLabel* LessonLabel;
    TEdit* LessonEdit;
    TButton* LessonButton;
    TListView* TableList;
    TLabel* FrequentLabel;
    TListView* FrequentList;
    TLabel* NotesLabel;
    TEdit* NotesEdit;
    TButton* CsvButton;
    TButton* PrintButton;
    TButton* PdfButton;

    void FolderButtonClick(TObject* Sender);
    void LessonButtonClick(TObject* Sender);
    void CsvButtonClick(TObject* Sender);
    void PrintButtonClick(TObject* Sender);
    void PdfButtonClick(TObject* Sender);
    void TableListColumnClick(int column);
    void FormResize(TObject* Sender);

    // Reads the results in `folder`, of `lesson` where it is given and otherwise of the one
    // lesson whose results the folder holds (the user is asked which where it holds several).
    // False, the table as it was, when no table could be made; the reason is told in a box.
    bool Load(const std::string& folder, const std::optional<ClassLesson>& lesson = std::nullopt);
    const ClassTable* Table() const { return table_ ? &*table_ : nullptr; }
    // The rows of the summaries and frequent mistakes below the table, each a line of cells.
    const std::vector<std::vector<std::string>>& FrequentRows() const { return frequent_; }

private:
    void ShowTable();
    void Layout();

    std::string folder_;
    std::optional<ClassLesson> lesson_;
    std::optional<ClassTable> table_;
    std::vector<std::vector<std::string>> frequent_;
    int sort_column_ = 0;
    bool ascending_ = true;
};

extern TClassResultsForm* ClassResultsForm;

// «Итоги класса...»: opens the window, and asks for the folder of results when it has none yet.
void ShowClassResults();
