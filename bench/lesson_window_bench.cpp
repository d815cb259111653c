// Lessons through the real windows, offscreen: the class's table of thirty pupils' results read
// into «Итоги класса» until the window is painted, and a lesson of twenty tasks opened in «Урок»
// until it is painted, and begun: the first task's graph adopted and the results file written.
#include "ClassResultsWindow.h"
#include "LessonWindow.h"
#include "windows_bench.h"

#include "lesson_examples.h"
#include "temp_folder.h"

#include "class_results.h"
#include "lesson_file.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Answers every box at once: a question by its first button, a dialog given up.
class AnsweringHost : public ModalHost {
public:
    int MessageBox(const std::string&, const std::string&, int) override { return IDOK; }
    void ShowException(const std::string&, const std::string&) override {}
    bool ExecuteOpenDialog(TOpenDialog&) override { return false; }
    bool ExecuteSaveDialog(TSaveDialog&) override { return false; }
    int Ask(const std::string&, const std::string&, const std::vector<std::string>&) override {
        return 0;
    }
};

void BM_ClassTableOfThirtyInTheWindow(benchmark::State& state) {
    const TempFolder folder("class-window-bench");
    const Lesson lesson = TwentyTasks();
    for (int k = 0; k < 30; ++k)
        write_results_file(folder.file(std::to_string(k) + ".gcresults"), Pupil(k, lesson));
    const ClassLesson of = class_lesson_of(lesson);
    ShowClassResults();
    for (auto _ : state) {
        if (!ClassResultsForm->Load(folder.file(""), of))
            state.SkipWithError("no table");
        Application->ProcessMessages();
    }
    state.counters["rows"] = ClassResultsForm->TableList->ItemCount();
}
BENCHMARK(BM_ClassTableOfThirtyInTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

struct LessonFile {
    LessonFile() : folder("lesson-window-bench"), path(folder.file("урок.gclesson")) {
        Lesson lesson = TwentyTasks();
        lesson.results_folder = folder.file("");
        write_lesson_file(path, lesson);
    }
    TempFolder folder;
    std::string path;
};

void BM_OpenLessonOfTwentyInTheWindow(benchmark::State& state) {
    const LessonFile file;
    for (auto _ : state) {
        OpenLessonFile(file.path);
        Application->ProcessMessages();
    }
}
BENCHMARK(BM_OpenLessonOfTwentyInTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opened, a name given and begun, up to the first task painted; then left, as the pupil closes
// the window.
void BM_BeginLessonOfTwentyInTheWindow(benchmark::State& state) {
    const LessonFile file;
    for (auto _ : state) {
        OpenLessonFile(file.path);
        LessonForm->NameEdit->SetText("Ученик");
        LessonForm->StartButton->Click();
        Application->ProcessMessages();
        if (!LessonForm->Walking())
            state.SkipWithError("not begun");
        state.PauseTiming();
        LessonForm->Close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BeginLessonOfTwentyInTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    AnsweringHost host;
    return RunBenchmarksWithWindows(argc, argv, &host);
}
