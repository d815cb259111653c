#pragma once

// What a lesson and the class's results look like on paper, as documents to print or write as PDF
// (printed_document.h): the lesson's sheet with every task in order, for the pupils or with the
// answers, and the class's table with each task's summary and frequent mistakes.

#include "class_results.h"
#include "lesson.h"
#include "printed_document.h"

#include <string>

// Every task of the lesson in its order: its graph's picture and what the pupil is to do, an
// exercise as the tracing worksheet of its graph. With `answers`, each task is followed by its
// answer (an exercise by its answer key); a construction task's graph is checked by the program
// and has none on paper.
PrintedDocument lesson_document(const Lesson& lesson, bool answers);

// The class's table as the window shows it, in the rows' present order, of the results in
// `folder`; then each task's summary, its frequent mistakes and misconceptions, and the files left
// out.
PrintedDocument class_table_document(const ClassTable& table, const std::string& folder);
