#pragma once

#include "win_control.h"

class TMainMenu;

enum class TBorderStyle { bsSizeable, bsSingle };

// Buttons of a window's title bar, combined as a set of flags.
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

// A window on the desktop. Left and Top place its frame on the screen; the client area is the
// part inside the frame that holds the controls, below the menu bar where the window has one.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    int ClientWidth() const { return Width(); }
    int ClientHeight() const { return Height(); }
    void SetClientWidth(int value) { SetWidth(value); }
    void SetClientHeight(int value) { SetHeight(value); }

    TBorderStyle BorderStyle() const { return border_style_; }
    void SetBorderStyle(TBorderStyle value);
    unsigned BorderIcons() const { return border_icons_; }
    void SetBorderIcons(unsigned value);
    void SetFont(const TFont& font);

    // The menu bar above the client area, or null. The window grows by the bar's height, and every
    // control keeps its place in the client area.
    TMainMenu* Menu() const;
    void SetMenu(TMainMenu* menu);
    // The height of the menu bar, in the layout's pixels; 0 without one.
    int MenuBarHeight() const;

    // Makes the window visible and brings it to the front, also when it is visible already. The
    // first time, the focus goes to the first control in the tab order that can take it, and a
    // window that would reach past the screen's work area is kept on the screen.
    void Show();
    // Makes the window visible and brings it to the front as Show does, but leaves the keyboard
    // focus in the window that has it: the window that was active stays active.
    void ShowInactive();
    // Moves the window, if it reaches past the screen's work area, so that as much of it as fits is
    // seen, the top-left corner of its frame first; a window that fits stays where it is. A window
    // not shown yet is moved as it is shown, and again once the window manager has put its frame
    // around it.
    void KeepOnScreen();
    void Close();

    // The window stays above `parent`, another window of the program, for as long as both are
    // shown, as a window that belongs to it: a click into the parent does not bury it. Null: a
    // window on its own.
    void SetPopupParent(TForm* parent);
    TForm* PopupParent() const { return popup_parent_; }

    // True while the window is the active one, which gets the keyboard's input.
    bool Active() const;
    // The control that has the focus in this window (it gets the keys while the window is active),
    // or null.
    TWinControl* ActiveControl() const;

    TNotifyEvent OnShow;
    // A window manager has put its frame round the shown window, or changed its widths: the frame
    // (WindowFrame) is known from now on. Not called where no window manager frames windows.
    TNotifyEvent OnFramed;
    // The user gave a sizeable window a new size; Width and Height are the new ones.
    TNotifyEvent OnResize;

    // For the platform layer: the window's client area is `width` by `height` now.
    void Resized(int width, int height);
    // For the platform layer: the user or the window manager put the window's frame at (left,
    // top); Left and Top say so from now on.
    void Moved(int left, int top);
    // The window was closed: by its close button, by the window manager or by Close().
    TNotifyEvent OnClose;
    // Comes before the window closes, by its close button, the window manager or Close(): a
    // handler that sets CanClose to false keeps it open. Should the handler fail, the window
    // stays open too.
    std::function<void(TObject* Sender, bool& CanClose)> OnCloseQuery;
    // A key pressed in the window that none of its controls took for itself.
    TKeyEvent OnKeyDown;

protected:
    void DoShow();

private:
    friend class TApplication;

    // Shows the window in front of the others, the first time with the focus on its first control
    // and kept on the screen, without making it the active window.
    void ShowInFront();
    friend class platform_detail::Window;

    TBorderStyle border_style_ = TBorderStyle::bsSizeable;
    bool shown_before_ = false;
    TMainMenu* menu_ = nullptr;
    TForm* popup_parent_ = nullptr;
    unsigned border_icons_ = biSystemMenu | biMinimize | biMaximize;
};
