// The class's results of one lesson, read from a folder of pupils' results files.
#include "ClassResultsWindow.h"

#include "Refusal.h"
#include "Unit1.h"
#include "Unit1Worksheet.h"
#include "laid_out_controls.h"

#include "application.h"
#include "open_dialog.h"
#include "print_dialog.h"
#include "save_dialog.h"

#include "atomic_file.h"
#include "lesson_file.h"
#include "lesson_sheets.h"

#include <algorithm>

// Shows a folder of results as one table, in a window made on first use and found again through
// this pointer. Load reads the folder and replaces the fields only when it has a table; ShowTable
// then sets the controls from them. The two lists hold no cells: they ask for them through OnData,
// from table_ and frequent_, so a change of either needs the row count or the repaint that goes
// with it. The saving and printing buttons work on the same table_, in the order it was last
// sorted.
TClassResultsForm* ClassResultsForm = nullptr;

namespace {

constexpr const char* NotReadCaption = "Итоги не прочитаны";
constexpr int Gap = 8;
constexpr int ButtonWidth = 120;
// The window as it opens, and the least size that still shows what it holds.
constexpr int OpenWidth = 900;
constexpr int OpenHeight = 560;
constexpr int LeastWidth = 560;
constexpr int LeastHeight = 400;
// Room round a cell's text.
constexpr int CellPadding = 16;

// Asks which of the lessons whose results the folder holds the table is of; none when the user
// gave up.
std::optional<ClassLesson> ChooseLesson(const std::vector<ClassLesson>& lessons,
                                        const std::string& problem) {
    // One button for each lesson, in the order of the list, so the index of the answer is the
    // index of the lesson.
    std::vector<std::string> buttons;
    for (const ClassLesson& lesson : lessons)
        buttons.push_back("«" + lesson.title + "»");
    buttons.push_back("Отмена");
    const int chosen = Application->Ask(problem + "\nЧьи итоги показать?", "Итоги класса", buttons);
    // The cancel button comes after the lessons: with two lessons, 0 and 1 choose and 2 gives up,
    // as does a negative answer.
    if (chosen < 0 || chosen >= static_cast<int>(lessons.size()))
        return std::nullopt;
    return lessons[static_cast<std::size_t>(chosen)];
}

} // namespace

// Builds the controls with provisional places, which Layout replaces at the end. Form1 must exist
// already, since its popup menu's shortcuts are extended to this window.
TClassResultsForm::TClassResultsForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Итоги класса");
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    SetBounds(0, 0, OpenWidth, OpenHeight);
    SetColor(clBtnFace);
    SetFont(TFont{"MS Sans Serif", 11, clWindowText});
    // Bound after SetBounds above, because Layout uses pointers to controls that have not been
    // made at that point.
    OnResize = Bind(this, &TClassResultsForm::FormResize);

    FolderLabel = MakeLabel(this, Gap, 12, "Папка:");
    FolderEdit = MakeDisplay(this, 56, 8, 100, 21, 0);
    FolderButton = MakeButton(this, 0, 7, ButtonWidth, "Папка...", 1);
    FolderButton->OnClick = Bind(this, &TClassResultsForm::FolderButtonClick);
    LessonLabel = MakeLabel(this, Gap, 40, "Урок:");
    LessonEdit = MakeDisplay(this, 56, 36, 100, 21, 2);
    LessonButton = MakeButton(this, 0, 35, ButtonWidth, "Урок...", 3);
    LessonButton->OnClick = Bind(this, &TClassResultsForm::LessonButtonClick);

    TableList = new TListView(this);
    TableList->SetParent(this);
    TableList->SetTabOrder(4);
    TableList->OnColumnClick = [this](int column) { TableListColumnClick(column); };
    // The row is an index into table_->rows at the moment of drawing, so after sorting the rows a
    // repaint is enough.
    TableList->OnData = [this](int row, int column) {
        return table_ ? table_->cell(table_->rows[static_cast<std::size_t>(row)], column)
                      : std::string();
    };

    FrequentLabel = MakeLabel(this, Gap, 0, "Задания: итоги, частые ошибки и заблуждения");
    FrequentList = new TListView(this);
    FrequentList->SetParent(this);
    FrequentList->SetTabOrder(5);
    // The five columns match, in order, the five cells that ShowTable puts into each line of
    // frequent_; column 4, the text, is the one that wraps.
    FrequentList->AddColumn("Задание", 170);
    FrequentList->AddColumn("Что", 100);
    FrequentList->AddColumn("Учеников", 70);
    FrequentList->AddColumn("Раз", 50);
    FrequentList->AddColumn("Текст", 300);
    FrequentList->WrapColumn(4);
    // Indexes without a check, so the list's row count must match the size of frequent_.
    FrequentList->OnData = [this](int row, int column) {
        return frequent_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    };

    NotesLabel = MakeLabel(this, Gap, 0, "Файлы:");
    NotesEdit = MakeDisplay(this, Gap, 0, 100, 48, 6);
    CsvButton = MakeButton(this, 0, 0, ButtonWidth, "Сохранить CSV...", 7);
    CsvButton->OnClick = Bind(this, &TClassResultsForm::CsvButtonClick);
    PrintButton = MakeButton(this, 0, 0, ButtonWidth, "Печать...", 8);
    PrintButton->OnClick = Bind(this, &TClassResultsForm::PrintButtonClick);
    PdfButton = MakeButton(this, 0, 0, ButtonWidth, "В PDF...", 9);
    PdfButton->OnClick = Bind(this, &TClassResultsForm::PdfButtonClick);

    FolderLabel->SetFocusControl(FolderEdit);
    LessonLabel->SetFocusControl(LessonEdit);
    FrequentLabel->SetFocusControl(FrequentList);
    NotesLabel->SetFocusControl(NotesEdit);

    Form1->PopupMenu1->ShortCutsIn(this);
    // Both calls touch the controls made above and so come last; ShowTable puts the window into
    // its state without a table.
    Layout();
    ShowTable();
}

TClassResultsForm::~TClassResultsForm() {
    // Clears the pointer so that ShowClassResults makes a new window instead of using a destroyed
    // one. The test leaves it alone when it points to another form.
    if (ClassResultsForm == this)
        ClassResultsForm = nullptr;
}

void TClassResultsForm::FormResize(TObject*) {
    Layout();
}

void TClassResultsForm::Layout() {
    // Below the least size the controls keep their places and run past the edge, instead of
    // getting negative sizes.
    const int width = std::max(Width(), LeastWidth);
    const int height = std::max(Height(), LeastHeight);
    const int right = width - Gap;
    // What is left between the label, 56 wide, and the button. At a width of 900, right is 892 and
    // the field 708, so it ends at 764, a gap before the button at 772.
    const int field = right - ButtonWidth - Gap - 56;
    FolderEdit->SetBounds(56, 8, field, 21);
    FolderButton->SetBounds(right - ButtonWidth, 7, ButtonWidth, 25);
    LessonEdit->SetBounds(56, 36, field, 21);
    LessonButton->SetBounds(right - ButtonWidth, 35, ButtonWidth, 25);
    // The pupils take half of what is left, the tasks' lines the rest above the files.
    const int buttons = height - Gap - 25;
    // Worked upwards from the bottom edge: at a height of 560 the buttons are at 527 and the files
    // at 471.
    const int notes = buttons - Gap - 48;
    const int top = 68;
    // Takes off the caption of the files and 32 more for the caption between the lists and the
    // space about it. With notes at 471 this gives 355: 177 for the table and 178 for the lower
    // list, which gets the odd pixel.
    const int room = notes - 16 - top - 2 * 16;
    const int table = room / 2;
    TableList->SetBounds(Gap, top, width - 2 * Gap, table);
    FrequentLabel->SetBounds(Gap, top + table + 6, 0, 0);
    FrequentList->SetBounds(Gap, top + table + 22, width - 2 * Gap, room - table);
    NotesLabel->SetBounds(Gap, notes - 16, 0, 0);
    NotesEdit->SetBounds(Gap, notes, width - 2 * Gap, 48);
    CsvButton->SetBounds(right - 3 * ButtonWidth - 2 * Gap, buttons, ButtonWidth, 25);
    PrintButton->SetBounds(right - 2 * ButtonWidth - Gap, buttons, ButtonWidth, 25);
    PdfButton->SetBounds(right - ButtonWidth, buttons, ButtonWidth, 25);
}

// Reads into a local value first and touches the fields only once a table exists, so a failure or
// a cancelled question leaves the window as it was.
bool TClassResultsForm::Load(const std::string& folder, const std::optional<ClassLesson>& lesson) {
    ClassReading reading = read_class_results(folder, lesson);
    // No table but a list of lessons means that a lesson has to be chosen; the folder is then read
    // again for that one.
    if (!reading.table && !reading.lessons.empty()) {
        const std::optional<ClassLesson> chosen = ChooseLesson(reading.lessons, reading.problem);
        // Giving up is the user's own answer, so no box follows, unlike a failed reading below.
        if (!chosen)
            return false;
        reading = read_class_results(folder, chosen);
    }
    if (!reading.table) {
        Refuse(NotReadCaption, reading.problem);
        return false;
    }
    // Either argument may be the field itself, as FolderButtonClick passes lesson_ and
    // LessonButtonClick passes folder_; assigning it to itself changes nothing.
    folder_ = folder;
    // Stores the lesson the caller gave, not the one picked in the question. An empty lesson_
    // makes ShowTable add that the lesson was found from the results, and lets the next folder be
    // of a different one.
    lesson_ = lesson;
    table_ = std::move(reading.table);
    // Only records the order for the caption's mark. The rows are not sorted here but shown as the
    // reading delivered them.
    sort_column_ = 0;
    ascending_ = true;
    ShowTable();
    return true;
}

// Can be called with or without a table: without one it empties both lists, explains what to
// choose and disables the three output buttons.
void TClassResultsForm::ShowTable() {
    FolderEdit->SetText(folder_.empty() ? "папка не выбрана" : folder_);
    frequent_.clear();
    std::string notes;
    if (!table_) {
        LessonEdit->SetText("");
        TableList->SetItemCount(0);
        FrequentList->SetItemCount(0);
        NotesEdit->SetText("Выберите папку с результатами учеников (файлы *" +
                           std::string(ResultsExtension) + ").");
        for (TButton* button : {CsvButton, PrintButton, PdfButton})
            button->SetEnabled(false);
        return;
    }
    const ClassTable& table = *table_;
    LessonEdit->SetText("«" + table.lesson.title +
                        "», учеников: " + std::to_string(table.rows.size()) +
                        (lesson_ ? "" : " (урок узнан по результатам)"));
    // The columns are the lesson's: made afresh for each table.
    TableList->ClearColumns();
    for (int column = 0; column < table.column_count(); ++column) {
        // As wide as its caption or its widest cell, a name or a time whole.
        int width = TableList->TextWidth(table.header(column));
        for (const ClassRow& row : table.rows)
            width = std::max(width, TableList->TextWidth(table.cell(row, column)));
        // The limits apply after the padding: a text 30 wide gives 46 and becomes 48, one 300 wide
        // gives 316 and is cut to 260.
        TableList->AddColumn(table.header(column), std::clamp(width + CellPadding, 48, 260));
    }
    TableList->SetItemCount(static_cast<int>(table.rows.size()));
    // The new table may have as many rows as the old one, so the list is told to fetch its cells
    // again whatever the count.
    TableList->InvalidateRows();
    TableList->SetSortColumn(sort_column_, ascending_);

    // Each task gives its summary line, then its mistakes, then its misconceptions. With two
    // mistakes and one misconception, if the limit allows them, that is four lines.
    for (std::size_t task = 0; task < table.summaries.size(); ++task) {
        const TaskSummary& s = table.summaries[task];
        const std::string heading = table.task_heading(task);
        // A task that nobody has done gets words instead of a mean score.
        frequent_.push_back({heading, "итог", std::to_string(s.done), "",
                             s.done == 0 ? "никто не выполнил"
                                         : "средний балл " + mean_score_text(s) + " из " +
                                               std::to_string(s.max_score)});
        // Takes the first FrequentListed entries as they stand, so which ones are shown depends on
        // the order of the list.
        const auto add = [&](const std::vector<Frequent>& list, const char* what) {
            for (std::size_t k = 0; k < list.size() && k < FrequentListed; ++k)
                frequent_.push_back({heading, what, std::to_string(list[k].pupils),
                                     std::to_string(list[k].times), list[k].text});
        };
        add(s.mistakes, "ошибка");
        add(s.misconceptions, "заблуждение");
    }
    // Set after the lines are complete, because OnData trusts this count.
    FrequentList->SetItemCount(static_cast<int>(frequent_.size()));
    FrequentList->InvalidateRows();

    notes = "Прочитано файлов этого урока: " + std::to_string(table.lesson.files) + ".";
    for (const SkippedFile& file : table.skipped)
        notes += "\nПропущен «" + file.file + "»: результаты другого урока, «" + file.lesson_title +
                 "».";
    for (const UnreadableFile& file : table.unreadable)
        notes += "\n" + file.problem;
    NotesEdit->SetText(notes);
    for (TButton* button : {CsvButton, PrintButton, PdfButton})
        button->SetEnabled(true);
}

void TClassResultsForm::TableListColumnClick(int column) {
    if (!table_)
        return;
    // A second click on the same column turns the order round; a new column starts with the
    // names from А and the numbers from the largest.
    if (column == sort_column_)
        ascending_ = !ascending_;
    else
        ascending_ = column == 0;
    sort_column_ = column;
    // Sorts table_ itself, so the CSV, the print and the PDF are made from the table in the order
    // now on the screen.
    table_->sort(column, ascending_);
    TableList->SetSortColumn(column, ascending_);
    TableList->InvalidateRows();
}

void TClassResultsForm::FolderButtonClick(TObject*) {
    TOpenDialog dialog(nullptr);
    dialog.Title = "Папка с результатами учеников";
    dialog.Options = ofPickFolder | ofPathMustExist | ofEnableSizing;
    dialog.InitialDir = folder_;
    // Passing lesson_ keeps a lesson chosen earlier in force for the new folder; cancelling the
    // dialog changes nothing.
    if (dialog.Execute())
        Load(dialog.FileName, lesson_);
}

void TClassResultsForm::LessonButtonClick(TObject*) {
    TOpenDialog dialog(nullptr);
    dialog.Title = "Урок, чьи итоги показать";
    dialog.Filter = std::string("Уроки|*") + LessonExtension + "|Все файлы|*";
    dialog.Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist | ofEnableSizing;
    dialog.InitialDir = folder_;
    if (!dialog.Execute())
        return;
    const LessonReading reading = read_lesson_file(dialog.FileName);
    if (!reading.lesson) {
        Refuse(NotReadCaption, reading.problem);
        return;
    }
    const ClassLesson lesson = class_lesson_of(*reading.lesson);
    // Without a folder there is nothing to read yet, so the lesson is remembered and the folder
    // asked for, whose Load then uses it. If that dialog is cancelled, the lesson stays for the
    // next folder.
    if (folder_.empty()) {
        lesson_ = lesson;
        FolderButtonClick(FolderButton);
        return;
    }
    // lesson_ is left to Load, which sets it only on success, so a failed reading keeps the
    // earlier lesson with its table.
    Load(folder_, lesson);
}

void TClassResultsForm::CsvButtonClick(TObject*) {
    // The button is disabled without a table, but the handler is public and can be called
    // directly.
    if (!table_)
        return;
    TSaveDialog dialog(nullptr);
    dialog.Title = "Сохранить итоги как CSV";
    dialog.Filter = "Таблица CSV|*.csv";
    dialog.DefaultExt = "csv";
    dialog.InitialDir = folder_;
    dialog.Options = ofOverwritePrompt;
    if (!dialog.Execute())
        return;
    // An empty string means success; otherwise it is the reason shown to the user.
    const std::string problem = write_file_atomically(dialog.FileName, class_table_csv(*table_));
    if (!problem.empty())
        Refuse("Итоги не сохранены", problem);
}

void TClassResultsForm::PrintButtonClick(TObject*) {
    if (table_)
        PrintDocument(class_table_document(*table_, folder_), "Печать итогов класса",
                      "Итоги не напечатаны");
}

void TClassResultsForm::PdfButtonClick(TObject*) {
    if (table_)
        SaveDocumentPdfAsked(class_table_document(*table_, folder_), "Итоги класса в PDF", folder_,
                             "Итоги не сохранены");
}

void ShowClassResults() {
    if (ClassResultsForm == nullptr) {
        // The window belongs to the main window and goes with it; it opens over it.
        ClassResultsForm = new TClassResultsForm(Form1);
        ClassResultsForm->SetBounds(Form1->Left(), Form1->Top(), OpenWidth, OpenHeight);
        // The size is the one the constructor already set, so the layout is asked for directly and
        // does not depend on a resize being reported.
        ClassResultsForm->FormResize(ClassResultsForm);
    }
    ClassResultsForm->Show();
    ClassResultsForm->KeepOnScreen();
    // Asks only while there is no table; a window with results is just brought up again. If the
    // user cancels, it stays open with its hint to choose a folder.
    if (ClassResultsForm->Table() == nullptr) {
        ClassResultsForm->FolderButtonClick(ClassResultsForm->FolderButton);
        // In front of the window the folder's dialog gave the keyboard back to.
        ClassResultsForm->Show();
    }
}
