/*
 * Sets HOME in the process environment, replacing any earlier value.
 */
#include "home_folder.h"

#include <cstdlib>

void SetHomeFolder(const std::string& folder) {
    ::setenv("HOME", folder.c_str(), 1);
}
