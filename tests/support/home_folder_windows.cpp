/*
 * Sets USERPROFILE through the wide-character call, keeping non-Latin folder names intact.
 */
#include "home_folder.h"

#include "file_path.h"

#include <cstdlib>

void SetHomeFolder(const std::string& folder) {
    ::_wputenv_s(L"USERPROFILE", path_from_utf8(folder).wstring().c_str());
}
