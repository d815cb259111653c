/*
 * Names Qt's offscreen plugin, which renders without needing a display.
 */
#include "pages_side.h"

const char* platform_detail::PagesPlatform() {
    return "offscreen";
}
