#pragma once

// Graphs in files: loading one («Загрузить граф из файла...»), saving the current one («Сохранить
// граф...»), and the question before an edited graph is lost (Unit1File.cpp).

#include <string>

// The folder of the graphs for lessons installed with the program whose executable is `program`, or
// empty when there is none (the program runs from its build tree).
std::string LessonGraphsFolder(const std::string& program);

// Reads the graph file at `path` and adopts its graph, as "Загрузить граф из файла..." does once a
// file is chosen; a file that cannot be a graph is refused in a message box naming it, and the
// current graph stays as it was.
void LoadGraphFile(const std::string& path);

// «Сохранить граф...»: the save dialog, then the file; true when the graph was written.
bool SaveCurrentGraph();
// True when the current graph may be replaced or dropped: it has no edits that are not saved, or
// the user, asked, saved them or chose not to. «Отмена», or a save given up or failed, keeps it.
bool EditedGraphMayGo();
