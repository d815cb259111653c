#pragma once

// Graphs in files and on the clipboard: loading one («Загрузить граф из файла...») in any of the
// formats the readers take, pasting a table («Вставить граф»), saving the current one («Сохранить
// граф...»), and the question before an edited graph is lost (Unit1File.cpp).

#include <optional>
#include <string>

// The folder of the graphs for lessons installed with the program whose executable is `program`, or
// empty when there is none (the program runs from its build tree).
std::string LessonGraphsFolder(const std::string& program);

// Reads the graph file at `path`, in whatever format it is, and adopts its graph with its names,
// as "Загрузить граф из файла..." does once a file is chosen; a file that cannot be a graph is
// refused in a message box naming it, and the current graph stays as it was. A file that makes
// its reader wait (a FIFO) is waited for with the windows painted and «Отмена» offered.
void LoadGraphFile(const std::string& path);

// «Вставить граф»: the adjacency table on the clipboard, as a spreadsheet or a web page puts it
// there, adopted as a file's graph is (asking first if the graph shown has edits not saved); a
// text that is no table is refused, and the current graph stays as it was.
void PasteGraph();

// The file types the save dialog offers for a graph, as its filter holds them.
std::string GraphSaveFilter();

// «Сохранить граф...»: the save dialog, then the file, in the format the chosen name's extension
// (or file type) gives: ours, an adjacency table (.csv), GraphML, DOT or TGF; true when the graph
// was written. Ours holds no names: the first time a graph with names is saved in it, a note
// says so.
bool SaveCurrentGraph();
// The save dialog opens where the graph shown came from: after a graph file was loaded (or the
// graph saved), in that file's folder with its name and its type, a type the program writes; for
// the graphs for lessons installed with the program, and for a graph from no file, in the last
// folder a graph file was loaded from or any file (a graph, a picture, a worksheet) saved to.
//
// A new graph: its names have not been said to be lost yet, and it comes from no file.
void ForgetNamesLossTold();
void ForgetGraphFile();
// The name of the file the graph shown holds as it is, loaded from it or saved to it with no edit
// since; none for a graph from no file or edited after.
std::optional<std::string> ShownGraphFileName();
// True when the current graph may be replaced or dropped: it has no edits that are not saved, or
// the user, asked, saved them or chose not to. «Отмена», or a save given up or failed, keeps it.
bool EditedGraphMayGo();
