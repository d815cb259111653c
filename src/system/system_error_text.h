#pragma once

#include <string>

// What the program was doing with a file when the system refused: the same error reads differently
// for a file being read ("нет прав на чтение") and one being written ("нет прав на запись").
enum class FileAccess { Read, Write };

// Why the system refused, from its error code (errno), as a short Russian phrase for a message
// such as "Не удалось открыть файл "g.txt": нет такого файла."; empty for 0, which gives no reason.
// A code the program has no phrase for is named by its number: the system's own text would not be
// Russian.
std::string system_error_text(int code, FileAccess access);
