#pragma once

// A pupil's results of one lesson, in one file: written again whole after every task, so that
// closing the program midway loses nothing, and read back by the class table (class_results.h).
// JSON like the lesson (lesson_file.h), *.gcresults:
//
//   {
//     "format": "graph-components-results",
//     "version": 1,
//     "pupil": "Иванова Маша",
//     "lesson": {"title": "Компоненты связности", "checksum": "9f86d081884c7d65…"},
//     "started": "2025-01-30T10:15:00+03:00",
//     "ended": "2025-01-30T10:41:12+03:00",
//     "tasks": [
//       {
//         "task": 3,
//         "kind": "exercise",
//         "score": 15,
//         "max": 17,
//         "mistakes": [
//           {
//             "sentence": "Вершина 3 не соседка вершины 1 наверху стека.",
//             "misconception": "Похоже, вы берёте вершины из начала, как при поиске в ширину."
//           },
//           {"sentence": "Вершина 5 уже посещена."}
//         ],
//         "hints": 1,
//         "answer-shown": false,
//         "tries": 1
//       }
//     ]
//   }
//
// "ended" is missing while the lesson is not over; a task not done yet has no entry. A mistake's
// "misconception" is there only where one was named. The times are the pupil's computer's own,
// with its offset from UTC.

#include "lesson.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr const char* ResultsExtension = ".gcresults";
constexpr int ResultsFormatVersion = 1;
constexpr std::size_t ResultsMaxBytes = std::size_t{4} << 20;

// A moment: seconds since 1970-01-01 00:00 UTC, and the offset of the computer's clock from UTC
// at that moment.
struct LocalTime {
    std::int64_t seconds = 0;
    int offset_minutes = 0;
    bool operator==(const LocalTime&) const = default;
};

// Now, by the computer's clock and time zone.
LocalTime local_time_now();
// The offset from UTC of a moment that is `local` on the computer's clock and `utc` in UTC.
int utc_offset_minutes(const std::tm& local, const std::tm& utc);
// As the file writes it: "2025-01-30T10:15:00+03:00".
std::string local_time_text(LocalTime time);
// The time of such a text; none when it is not one.
std::optional<LocalTime> read_local_time(std::string_view text);

struct Mistake {
    std::string sentence;
    // The misconception named beside it; empty where none was.
    std::string misconception;
    bool operator==(const Mistake&) const = default;
};

struct TaskResult {
    // The task's number in the lesson, from 1, and its kind.
    int task = 1;
    TaskKind kind = TaskKind::Watch;
    int score = 0;
    int max_score = 0;
    std::vector<Mistake> mistakes;
    int hints = 0;
    bool answer_shown = false;
    // For a construction task, the checks asked for; for the others, the answers given.
    int tries = 0;
    bool operator==(const TaskResult&) const = default;
};

struct PupilResults {
    std::string pupil;
    std::string lesson_title;
    std::string lesson_checksum;
    LocalTime started;
    std::optional<LocalTime> ended;
    // The tasks done, by their numbers.
    std::vector<TaskResult> tasks;
    bool operator==(const PupilResults&) const = default;
};

struct ResultsReading {
    std::optional<PupilResults> results;
    // The Russian message naming the file and what is wrong; empty when the results were read.
    std::string problem;
};

ResultsReading read_results_text(std::string_view text, const std::string& file_name);
ResultsReading read_results_file(const std::string& path);

// The canonical text of the results. Its strings must be UTF-8.
std::string results_text(const PupilResults& results);

// Writes the results into `path`, whole or not at all. Empty on success; otherwise the Russian
// message naming the file and the reason.
std::string write_results_file(const std::string& path, const PupilResults& results);

// A name for the results file that tells the pupil, the lesson and the start, and that every
// system takes: "Иванова Маша — Компоненты связности — 2025-01-30 10-15-00.gcresults".
std::string results_file_name(const PupilResults& results);
