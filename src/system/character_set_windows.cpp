#include "character_set.h"

// Windows gives Qt every text as UTF-16 through its wide calls, whatever the user's code page:
// there is nothing to choose.
void UseUtf8CharacterType() {}
