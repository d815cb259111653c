#pragma once

#include <string>

class TForm;
class TMainMenu;
class TMenuItem;

// The menu bar of a window as the user sees it, found through Qt.

// The window's menu bar as it lies in the window, in the layout's pixels: its top-left corner in
// the window and its size; all 0 without a bar.
struct TBarPlace {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};
TBarPlace MenuBarPlace(const TForm& form);
// Where the client area's corner lies in the window the window system sees.
int ClientAreaTop(const TForm& form);

// Presses Alt with the letter `letter` (UTF-8, "ф") in the active window, as the user would.
void PressAltLetter(const std::string& letter);
// Presses the letter `letter` alone in the open menu, as the user would to choose an item.
void PressLetterInMenu(const std::string& letter);
// Presses Escape in the open menu, which closes it and leaves the keyboard on the menu bar.
void PressEscapeInMenu();
// True while the menu bar of `form` has the keyboard.
bool MenuBarHasTheKeyboard(const TForm& form);
// Clicks the bar's menu captioned `caption` (& marks included) as the user would, opening it.
void ClickBarMenu(const TForm& form, const std::string& caption);
// Clicks the item captioned `caption` of the open menu as the user would.
void ClickOpenMenuItem(const std::string& caption);
// Whether an item of an open menu can be chosen by the events a test sends: not on the offscreen
// platform of Qt 6.8 and later, whose menus close on a click or Enter without acting (the real
// windows act; tests/e2e/menu_bar.sh chooses items there).
bool MenuItemsTakeSentChoices();
// The caption of the bar's menu that is open now, or empty.
std::string OpenBarMenu(const TForm& form);

// The item of `bar`'s menus captioned `caption` (& marks included), or null.
TMenuItem* FindMenuItem(const TMainMenu& bar, const std::string& caption);
