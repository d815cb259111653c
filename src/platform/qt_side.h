#pragma once

#include <functional>

// Inside the platform layer only: the Qt side that the components share. The public headers never
// include this one.

#include "control.h"
#include "shortcut.h"
#include "win_control.h"

#include <QAction>
#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

enum class TBevelCut;
struct TBevelColors;
class TAboutDialog;
class TNumbersDialog;
class TOpenDialog;
class TPrintDialog;
class TSaveDialog;
class TWorksheetDialog;

namespace platform_detail {

QColor ToQColor(TColor color);
// A key code of the program as Qt's key, and a shortcut as Qt's key with its modifiers.
Qt::Key ToQtKey(int key);
QKeyCombination ToQtKeys(TShortCut shortcut);
// The program's key code of Qt's key, or 0 for a key the program has no code for.
int FromQtKey(int key);
// Passes a key press on to `handler`; true when the handler took the key.
bool DispatchKeyDown(const TKeyEvent& handler, TObject* sender, const QKeyEvent& event);
QFont ToQFont(const TFont& font);
inline QRect ToQRect(const TRect& r) {
    return {r.Left, r.Top, r.Width(), r.Height()};
}

// A callback of the program made safe to call from inside one of Qt's virtual functions, where
// nothing may leave into Qt's event loop: should it throw (the memory ran out, above all), the
// answer is `fallback`, as a paint that fails leaves its squares unpainted until the next one.
template <class Result, class... Args>
std::function<Result(Args...)> Guarded(std::function<Result(Args...)> call,
                                       Result fallback = Result()) {
    if (!call)
        return call;
    return [call = std::move(call), fallback = std::move(fallback)](Args... args) -> Result {
        try {
            return call(args...);
        } catch (...) {
            return fallback;
        }
    };
}

// Hands the painter of a windowed control to its windowless children.
class PaintContext {
public:
    PaintContext(QPainter& painter, const QRect& area)
        : painter(painter), area(area), region(area) {}
    PaintContext(QPainter& painter, const QRegion& region)
        : painter(painter), area(region.boundingRect()), region(region) {}
    QPainter& painter;
    QRect area; // the part of the parent being painted, in the parent's coordinates
    // The same part as the few rectangles it is made of, which may lie far apart.
    QRegion region;
};

// The window of a control: one QWidget that follows the control's state.
class Window {
public:
    Window(TControl& control, QWidget* widget);
    virtual ~Window();

    QWidget* widget() const { return widget_; }
    // The widget that holds the control's children: the widget itself, or for a window with a menu
    // bar the part below the bar.
    virtual QWidget* client() const { return widget_; }
    TControl& control() const { return control_; }

    virtual void ApplyParent();
    virtual void ApplyBounds();
    virtual void ApplyEnabled();
    virtual void ApplyVisible();
    virtual void ApplyCaption() {}
    virtual void ApplyColor() {}
    virtual void ApplyFont() {}
    // Everything at once, after the window was made.
    void ApplyAll();

protected:
    TControl& control_;
    QPointer<QWidget> widget_;
};

// The window of the nearest windowed ancestor, or null.
QWidget* ParentWidget(const TControl& control);

// The Qt side of a menu item.
class MenuItemAction : public QAction {};

// The window a modal box belongs to: the active one, or none.
QWidget* ActiveFormWidget();
// The buttons «ОК» and «Отмена» of a small dialog, added at the end of `layout`; «Отмена», like
// Escape, gives the dialog up. What «ОК» does is the caller's.
QDialogButtonBox* AddOkCancel(QDialog& box, QBoxLayout& layout);
// Qt's dialogs, run modally for the real host of the modal boxes (application.h).
bool RunOpenDialog(TOpenDialog& dialog);
bool RunSaveDialog(TSaveDialog& dialog);
bool RunNumbersDialog(TNumbersDialog& dialog);
bool RunWorksheetDialog(TWorksheetDialog& dialog);
bool RunPrintDialog(TPrintDialog& dialog);
void RunAboutDialog(TAboutDialog& dialog);

// Runs a handler through the application object, which shows what escapes it.
void Dispatch(const TNotifyEvent& handler, TObject* sender);

// True while a piece of work with a progress window runs (progress_form.h): no timer tick and no
// program paint may run then.
bool WorkRunning();
// Runs `call` once the work running now has ended, unless `owner` is gone by then.
void AfterWork(QObject* owner, std::function<void()> call);
// Runs what waited for the work, at the next pass of the event loop.
void RunWorkDeferred();

// Draws a panel's bevels and face inside `r` and returns the rectangle left for the caption.
QRect PaintPanel(QPainter& painter, QRect r, TBevelCut outer, TBevelCut inner, int bevel_width,
                 TColor face, const TBevelColors& colors);
// The same in the desktop's bevel colours.
QRect PaintPanel(QPainter& painter, QRect r, TBevelCut outer, TBevelCut inner, int bevel_width,
                 TColor face);

// A widget that paints the windowless children of its control after its own face.
class HostWidget : public QWidget {
public:
    HostWidget(TWinControl& control, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A tool tip over a windowless child is that child's hint.
    bool event(QEvent* event) override;
    // A left click on a windowless child that answers clicks is that child's click.
    void mousePressEvent(QMouseEvent* event) override;
    // Paints the widget's own face before the windowless children.
    virtual void PaintFace(QPainter&) {}
    // Paints what lies over the windowless children.
    virtual void PaintOver(QPainter&) {}

    TWinControl& control_;
};

// True while a control's pixels are taken for a picture (picture_grab.h): what the screen shows
// only about the control's state (a focus frame, a panel's corner note) is left out of it.
bool PaintingForPicture();
class PictureBeingTaken {
public:
    PictureBeingTaken();
    ~PictureBeingTaken();
    PictureBeingTaken(const PictureBeingTaken&) = delete;
    PictureBeingTaken& operator=(const PictureBeingTaken&) = delete;
};

// Every spin edit's widget commits its text (clamps it) when asked; a click on a button asks all of
// its window's spin edits first, as the click takes the focus from them.
class CommittingWidget {
public:
    virtual ~CommittingWidget() = default;
    virtual void Commit() = 0;
};
void CommitEditors(QWidget* window);

// The focus chain of a window: its controls that can take the focus now, in their tab order.
// The control of the chain that has the window's focus, or null.
TWinControl* FocusedControl(const TWinControl& window);
// Moves the window's focus to the next (or previous) control of the chain, round at its ends; false
// when no control can take the focus.
bool MoveFocus(TWinControl& window, bool forward);
// Gives the focus to the first control of the chain, unless a control of the chain has it.
void FocusFirst(TWinControl& window);

} // namespace platform_detail
