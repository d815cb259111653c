#pragma once

#include <string>

// A part of the program in a library of its own, loaded while the program runs, for what only some
// of its commands need.

// The file of the running program, as a UTF-8 path; empty when the system does not tell it.
std::string program_file();

// Loads the library `path` for the rest of the run and returns the address of its function
// `symbol`; null when it cannot, with `problem` saying why in the system's own words.
void* load_module_function(const std::string& path, const char* symbol, std::string& problem);
