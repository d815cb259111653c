// «Итоги класса»: the class's table of one lesson read from a folder through the window, the other
// lessons' files listed as skipped and a file cut short named, the rows sorted by a click on a
// caption, the frequent mistakes per task below, and the table saved as CSV and printed.
#include "ClassResultsWindow.h"
#include "app_fixture.h"
#include "file_text.h"
#include "temp_folder.h"

#include "file_path.h"
#include "lesson_file.h"
#include "print_dialog.h"
#include "printed_document.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Builds a lesson of two prediction tasks over one graph of three vertices with no edges added.
// Lessons made here differ only in their title.
Lesson OnePredict(const std::string& title) {
    LessonGraph graph;
    graph.vertex_count = 3;
    Lesson lesson;
    lesson.title = title;
    lesson.tasks.emplace_back(std::in_place_type<PredictTask>, graph);
    lesson.tasks.emplace_back(std::in_place_type<PredictTask>, graph);
    return lesson;
}

// Makes one pupil's results, scores[k] going to task k + 1. A list shorter than the lesson leaves
// the later tasks without any result: {0} gives task 1 a zero and task 2 nothing, which is not the
// same as {0, 0}.
PupilResults Pupil(const Lesson& lesson, const std::string& name, std::vector<int> scores) {
    PupilResults results;
    results.pupil = name;
    results.lesson_title = lesson.title;
    results.lesson_checksum = lesson_checksum(lesson);
    results.started = {1738221300, 180};
    for (std::size_t k = 0; k < scores.size(); ++k) {
        TaskResult task;
        task.task = static_cast<int>(k) + 1;
        task.kind = TaskKind::Predict;
        task.score = scores[k];
        task.max_score = 1;
        task.tries = 1;
        // Each zero carries the same mistake text, so that zeros of different pupils on one task
        // are counted as one repeated mistake.
        if (scores[k] == 0)
            task.mistakes = {{"Прогноз 2 вместо 3.", {}}};
        results.tasks.push_back(task);
    }
    return results;
}

// Fills a folder with three readable files of lesson_, whose totals are 2, 1 and 0, one of another
// lesson and one broken. The files are numbered out of the pupils' alphabetical order, so a table
// sorted by name cannot come from the file order alone.
class ClassResults : public AppFixture {
protected:
    ClassResults() : folder_("class-results") {}

    void SetUp() override {
        AppFixture::SetUp();
        Write(Pupil(lesson_, "Сидоров Пётр", {1, 1}), "1.gcresults");
        Write(Pupil(lesson_, "Алексеева Вера", {0, 1}), "2.gcresults");
        Write(Pupil(lesson_, "Борисов Иван", {0}), "3.gcresults");
        Write(Pupil(OnePredict("Другой урок"), "Гусев Олег", {1, 1}), "4.gcresults");
        // Cut short, as by a power cut.
        const std::string whole = results_text(Pupil(lesson_, "Дмитриев Лев", {1, 0}));
        // Written directly, because write_results_file would store the results whole; binary mode
        // keeps the bytes as results_text made them.
        std::ofstream(path_from_utf8(folder_.file("5.gcresults")), std::ios::binary)
            << whole.substr(0, whole.size() / 2);
    }

    void Write(const PupilResults& results, const std::string& name) {
        // A fatal failure here ends only this helper, so SetUp still goes on to the next file.
        ASSERT_EQ(write_results_file(folder_.file(name), results), "");
    }

    // Reads the names through the list's own OnData, column 0, so the result follows the row order
    // on screen.
    std::vector<std::string> Pupils() {
        std::vector<std::string> names;
        for (int row = 0; row < ClassResultsForm->TableList->ItemCount(); ++row)
            names.push_back(ClassResultsForm->TableList->OnData(row, 0));
        return names;
    }

    // The files' checksums and the lesson passed to Load both come from this object, so they match
    // whatever its contents.
    Lesson lesson_ = OnePredict("Прогнозы");
    TempFolder folder_;
};

TEST_F(ClassResults, OneLessonsTableWithTheOthersSkippedAndAFileCutShortNamed) {
    // The folder holds two lessons' results: the teacher is asked which, and chooses the second.
    Modal().open_answers.push_back(utf8_from_path(folder_.path()));
    // The answer is an index from 0, so 1 presses the second button, the one compared with the
    // loaded lesson's title below.
    Modal().ask_answers.push_back(1);
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    Form1->ClassResultsItem->Click();
    ASSERT_NE(ClassResultsForm, nullptr);
    EXPECT_TRUE(ClassResultsForm->Visible());
    ASSERT_FALSE(Modal().shown.empty());
    EXPECT_EQ(Modal().shown.back().caption, "Итоги класса");
    // Refers into the recorded box, so it must not be used once shown is cleared below.
    const std::vector<std::string>& buttons = Modal().shown.back().buttons;
    ASSERT_EQ(buttons.size(), 3u);
    ASSERT_NE(ClassResultsForm->Table(), nullptr);
    EXPECT_EQ("«" + ClassResultsForm->Table()->lesson.title + "»", buttons[1]);

    // By the lesson's own checksum, with no question.
    Modal().shown.clear();
    ASSERT_TRUE(ClassResultsForm->Load(utf8_from_path(folder_.path()), class_lesson_of(lesson_)));
    EXPECT_TRUE(Modal().shown.empty());
    const ClassTable& table = *ClassResultsForm->Table();
    EXPECT_EQ(Pupils(),
              (std::vector<std::string>{"Алексеева Вера", "Борисов Иван", "Сидоров Пётр"}));
    // Row 1 is the second pupil by name, whose only score is 0; the total is the fourth column
    // from the end.
    EXPECT_EQ(ClassResultsForm->TableList->OnData(1, table.column_count() - 4), "0");
    const std::string notes = ClassResultsForm->NotesEdit->Text();
    EXPECT_NE(notes.find("Прочитано файлов этого урока: 3."), std::string::npos) << notes;
    EXPECT_NE(notes.find("4.gcresults»: результаты другого урока, «Другой урок»."),
              std::string::npos)
        << notes;
    EXPECT_NE(notes.find("5.gcresults» не прочитаны"), std::string::npos) << notes;
    // The first task's summary, then its mistake met by two pupils.
    const std::vector<std::vector<std::string>>& frequent = ClassResultsForm->FrequentRows();
    ASSERT_GE(frequent.size(), 2u);
    // Three pupils have a result for task 1, with scores 1, 0 and 0: the average 1/3 is shown as
    // 0,3.
    EXPECT_EQ(frequent[0], (std::vector<std::string>{"Задание 1: предсказание", "итог", "3", "",
                                                     "средний балл 0,3 из 1"}));
    EXPECT_EQ(frequent[1], (std::vector<std::string>{"Задание 1: предсказание", "ошибка", "2", "2",
                                                     "Прогноз 2 вместо 3."}));
}

TEST_F(ClassResults, AClickOnACaptionSortsByItsColumnAndAgainTurnsTheOrder) {
    ShowClassResults();
    ASSERT_TRUE(ClassResultsForm->Load(utf8_from_path(folder_.path()), class_lesson_of(lesson_)));
    const int total = ClassResultsForm->Table()->column_count() - 4;
    // The first click on the total puts the highest first: 2, 1, 0. The second gives 0, 1, 2.
    ClassResultsForm->TableList->OnColumnClick(total);
    EXPECT_EQ(Pupils(),
              (std::vector<std::string>{"Сидоров Пётр", "Алексеева Вера", "Борисов Иван"}));
    ClassResultsForm->TableList->OnColumnClick(total);
    EXPECT_EQ(Pupils(),
              (std::vector<std::string>{"Борисов Иван", "Алексеева Вера", "Сидоров Пётр"}));
    // A task not done sorts last either way.
    ClassResultsForm->TableList->OnColumnClick(4);
    // The pupil of 3.gcresults has no result for the second task, while the other two scored 1 in
    // it.
    EXPECT_EQ(Pupils().back(), "Борисов Иван");
    ClassResultsForm->TableList->OnColumnClick(4);
    EXPECT_EQ(Pupils().back(), "Борисов Иван");
    // Names start in ascending order, unlike the total.
    ClassResultsForm->TableList->OnColumnClick(0);
    EXPECT_EQ(Pupils().front(), "Алексеева Вера");
}

TEST_F(ClassResults, TheTableIsSavedAsCsvAndPrintedInTheOrderShown) {
    ShowClassResults();
    ASSERT_TRUE(ClassResultsForm->Load(utf8_from_path(folder_.path()), class_lesson_of(lesson_)));
    ClassResultsForm->TableList->OnColumnClick(ClassResultsForm->Table()->column_count() - 4);
    // The name is given without an extension; the file is then found with .csv added.
    Modal().save_answers.push_back(folder_.file("итоги"));
    ClassResultsForm->CsvButton->Click();
    const std::string csv = ReadAll(folder_.file("итоги.csv"));
    EXPECT_EQ(csv, class_table_csv(*ClassResultsForm->Table()));
    // Sorted by name these two would stand the other way round, so this shows that the click's
    // order reached the file.
    EXPECT_LT(csv.find("Сидоров Пётр"), csv.find("Борисов Иван"));

    std::vector<std::string> first_column;
    // Stands in for the print dialog while the button's click runs: it looks at the document and
    // returns true to accept.
    Modal().print_dialog = [&first_column](TPrintDialog& dialog) {
        EXPECT_EQ(dialog.Document->title, "Итоги урока «Прогнозы»");
        // The pupils' table is the third block of the document; std::get throws if that block is
        // of another kind.
        const auto& pupils = std::get<DocumentTable>(dialog.Document->blocks[2]);
        for (const auto& row : pupils.rows)
            first_column.push_back(row[0]);
        return true;
    };
    ClassResultsForm->PrintButton->Click();
    EXPECT_EQ(first_column, Pupils());
}

TEST_F(ClassResults, AFolderWithoutResultsIsSaidAndTheTableStays) {
    ShowClassResults();
    ASSERT_TRUE(ClassResultsForm->Load(utf8_from_path(folder_.path()), class_lesson_of(lesson_)));
    fs::create_directory(folder_ / "пусто");
    EXPECT_FALSE(ClassResultsForm->Load(folder_.file("пусто")));
    EXPECT_EQ(Modal().shown.back().caption, "Итоги не прочитаны");
    EXPECT_NE(Modal().shown.back().text.find("нет результатов урока"), std::string::npos);
    // The three rows are those of the first Load, which the failed one must leave in place.
    EXPECT_EQ(Pupils().size(), 3u);
}

} // namespace
