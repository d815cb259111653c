#include "character_set.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <strings.h>

namespace {

bool IsUtf8(const char* codeset) {
    return strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "UTF8") == 0;
}

} // namespace

void UseUtf8CharacterType() {
    if (std::setlocale(LC_ALL, "") != nullptr && IsUtf8(nl_langinfo(CODESET)))
        return;
    // The program's texts are its own, so the other categories lose nothing by following.
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");
}
