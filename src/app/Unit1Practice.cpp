// Practice graphs of a level, each named by its seed, adopted for the exercise.
#include "Unit1Practice.h"

#include "Environment.h"
#include "ExerciseWindow.h"
#include "Unit1.h"
#include "Unit1Adoption.h"
#include "Unit1File.h"
#include "WindowNotices.h"

#include "application.h"
#include "numbers_dialog.h"

#include "lesson_graph.h"

#include <random>

namespace {

// The seed of the graph shown; `adopting` while its graph is put in place.
std::optional<TaskSeed> Shown;
// AdoptPracticeGraph sets this around AdoptMatrix, so that the listener in FollowTaskSeeds can
// tell which seed the new graph came from.
std::optional<TaskSeed> Adopting;

// The levels as a button names them.
constexpr const char* LevelCaptions[] = {"Лёгкое", "Среднее", "Трудное"};

// A seed in one number for the numbers dialog: the level's thousands and the variant.
int SeedNumber(TaskSeed seed) {
    return static_cast<int>(seed.level) * TaskVariants + seed.variant;
}
// Undoes SeedNumber, which holds only while the variant stays below TaskVariants: 2-1873 is packed
// as 2 * TaskVariants + 1873, and the quotient gives back 2, the remainder 1873.
TaskSeed SeedOfNumber(int number) {
    return {static_cast<PracticeLevel>(number / TaskVariants), number % TaskVariants};
}

void StartOn(TaskSeed seed) {
    if (EditedGraphMayGo() && AdoptPracticeGraph(seed))
        StartExercise();
}

} // namespace

int NewTaskVariant() {
    const Environment& environment = ProgramEnvironment();
    if (environment.task_variants)
        return environment.task_variants() % TaskVariants;
    std::random_device device;
    // The remainder is taken while the number is still unsigned, so the variant cannot come out
    // negative.
    return static_cast<int>(device() % TaskVariants);
}

bool AdoptPracticeGraph(TaskSeed seed) {
    const CONNECTIVITY_MATRIX* before = CurrentMatrix;
    Adopting = seed;
    AdoptMatrix(matrix_of(practice_graph(seed)));
    Adopting.reset();
    // Success is read from the effects: another matrix is in place and the listener has recorded
    // this seed. FollowTaskSeeds must therefore have been called before, or this returns false.
    return CurrentMatrix != before && Shown == seed;
}

std::optional<TaskSeed> ShownTaskSeed() {
    return Shown;
}

void FollowTaskSeeds(Registrations& listening) {
    listening.Keep(GraphReplaced().Listen([](const GraphReplacement& replacement) {
        // An edit clears the seed, and so does a new graph that arrives while Adopting is empty.
        Shown = replacement.change == GraphChange::New ? Adopting : std::nullopt;
    }));
}

void NewPracticeTask() {
    std::string text = "Какое задание дать?";
    for (const PracticeLevel level :
         {PracticeLevel::Easy, PracticeLevel::Medium, PracticeLevel::Hard}) {
        const LevelBounds& b = level_bounds(level);
        text += std::string("\n") + LevelCaptions[static_cast<int>(level) - 1] + " — вершин " +
                std::to_string(b.min_vertices) + "–" + std::to_string(b.max_vertices) +
                ", компонент " + std::to_string(b.min_components) + "–" +
                std::to_string(b.max_components) + ".";
    }
    const int level = Application->Ask(
        text, "Новое задание", {LevelCaptions[0], LevelCaptions[1], LevelCaptions[2], "Отмена"});
    // Answers 0 to 2 are the levels in button order; 3 is «Отмена».
    if (level < 0 || level > 2)
        return;
    // Levels count from 1 and buttons from 0: button 1, «Среднее», gives level 2.
    StartOn({static_cast<PracticeLevel>(level + 1), NewTaskVariant()});
}

void PracticeTaskBySeed() {
    TNumbersDialog dialog(nullptr);
    dialog.Title = "Задание по номеру";
    dialog.Labels = {"Номер задания (например, 2-1873)"};
    // The dialog hands back plain integers, so the seed travels packed and is unpacked after
    // Execute.
    dialog.Read = [](std::size_t, const std::string& text) {
        const TaskSeedReading reading = read_task_seed(text);
        return reading.seed ? TNumberReading{SeedNumber(*reading.seed), {}}
                            : TNumberReading{0, reading.problem};
    };
    if (!dialog.Execute() || dialog.Values.size() != 1)
        return;
    StartOn(SeedOfNumber(dialog.Values[0]));
}
