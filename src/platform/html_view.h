#pragma once

#include "win_control.h"

#include <string>

// Shows a page of HTML from a local file, with its pictures, and follows its links to places in it
// and to other local pages beside it; it opens nothing from the network. The keyboard scrolls it
// and goes from link to link.
class THtmlView : public TWinControl {
public:
    explicit THtmlView(TComponent* AOwner);

    // Shows the page in the file at `path` (UTF-8); false, and an empty view, when it cannot be
    // read.
    bool LoadFromFile(const std::string& path);
    // The page's title, or empty.
    std::string DocumentTitle() const;
};
