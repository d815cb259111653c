#pragma once

// The lesson file: one text file in JSON (UTF-8), named *.gclesson. Its first fields say what it
// is and which version of the format it follows; a version newer than this program's is refused,
// and so is a lesson with any task or field the program cannot take, with the task's number and
// kind and what is wrong: a lesson is taken whole or not at all. The program writes it in one
// canonical form (json_fields.h), so that a lesson read and written again is the same text to the
// byte, and its checksum is that of the canonical text.
//
//   {
//     "format": "graph-components-lesson",
//     "version": 1,
//     "title": "Компоненты связности",
//     "introduction": "Ищем компоненты поиском в глубину.",
//     "results-folder": "результаты",
//     "tasks": [
//       {
//         "kind": "watch",
//         "graph": {"vertices": 4, "edges": [[1, 2], [2, 3]]},
//         "method": "dfs",
//         "step": 3,
//         "question": "Какие вершины в стеке?",
//         "answer": {"line": [1, 2, 3]}
//       },
//       {"kind": "predict", "graph": {"vertices": 3, "edges": [[1, 2]], "names": ["А", "Б", "В"]}},
//       {"kind": "exercise", "seed": "2-1873", "method": "dfs"},
//       {
//         "kind": "construction",
//         "conditions": [
//           {"kind": "components", "count": 3},
//           {"kind": "cycle", "present": false},
//           {"kind": "visits-before", "a": 4, "b": 2, "method": "dfs"}
//         ]
//       }
//     ]
//   }
//
// (An object goes on one line where it fits into 100 characters, an array of numbers always.)
// "results-folder", where the pupils' results are written, may be left out: the pupil then chooses
// the folder. A relative one lies beside the lesson file.
// Vertices are numbered from 1 in the file; an edge is a pair of them, a loop a pair of one vertex
// twice; a graph's edges are written in order, each once. A watch task's answer is one of "number",
// "vertex" or "line" (the stack bottom first, or the queue front first); its step runs from 0
// (before the search) to the search's final step. The methods are "dfs" and "bfs". A construction
// task may give the graph it starts from as "start". The conditions: "vertices", "components" and
// "edges" with "count"; "loop", "cycle", "isolated", "tree" and "forest" with "present" (true or
// false); "visits-before" with "a", "b" and "method"; "first-component" with "size" and "method".

#include "lesson.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

constexpr const char* LessonExtension = ".gclesson";
constexpr int LessonFormatVersion = 1;
// A lesson of twenty tasks on small graphs takes a few kilobytes; the bound keeps a wrong file
// chosen by mistake from being taken into memory whole.
constexpr std::size_t LessonMaxBytes = std::size_t{8} << 20;

struct LessonReading {
    std::optional<Lesson> lesson;
    // The Russian message naming the file and what is wrong; empty when the lesson was read.
    std::string problem;
};

// Reads a lesson from the text of a file named `file_name` (for the messages).
LessonReading read_lesson_text(std::string_view text, const std::string& file_name);
LessonReading read_lesson_file(const std::string& path);

// The canonical text of the lesson. Its strings must be UTF-8.
std::string lesson_text(const Lesson& lesson);

// Writes the lesson's canonical text into `path`, whole or not at all. Empty on success; otherwise
// the Russian message naming the file and the reason.
std::string write_lesson_file(const std::string& path, const Lesson& lesson);

// The lesson's checksum: SHA-256 of its canonical text, 64 hexadecimal digits. A lesson file the
// program wrote has the checksum that `sha256sum` prints for it.
std::string lesson_checksum(const Lesson& lesson);
