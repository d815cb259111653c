#include "pages_side.h"

// Windows' own plugin opens no window until one is shown, and finds the system's fonts, where the
// offscreen one looks for fonts only beside Qt's libraries.
const char* platform_detail::PagesPlatform() {
    return "windows";
}
