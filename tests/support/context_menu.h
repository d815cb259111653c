#pragma once

#include <string>
#include <utility>
#include <vector>

// The program's context menu as the user sees it, found through Qt.

// Whether a menu is open.
bool ContextMenuShowing();
// Closes every open menu without a choice.
void CloseContextMenu();
// The items of the context menu that it shows, in its order: each one's text and its shortcut as
// the menu shows it ("Ctrl+Left").
std::vector<std::pair<std::string, std::string>> ContextMenuItems();

class TWinControl;

// Asks for the context menu at (x, y) of `control`, as a right click there does.
void OpenContextMenuAt(TWinControl& control, int x, int y);
