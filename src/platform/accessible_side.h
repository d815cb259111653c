#pragma once

// Inside the platform layer only: how its widgets meet Qt's accessibility.

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <functional>

class QAccessibleInterface;
class QWidget;

namespace platform_detail {

// Gives `widget` the accessible interface that `make` builds, in place of Qt's generic one. Call it
// before a screen reader looks at the widget; it holds while the widget lives.
void RegisterAccessible(QWidget* widget, std::function<QAccessibleInterface*(QWidget*)> make);

// A line of text that the user reads but cannot edit, named by the label that labels it; `text`
// gives what it shows.
QAccessibleInterface* MakeReadOnlyTextLine(QWidget* widget, std::function<QString()> text);

// Passes changes on at a person's pace: the first change at once, later ones at most every
// kPaceMs, and the last one always, once the pace allows it.
class Pacer {
public:
    static constexpr int kPaceMs = 250;

    explicit Pacer(std::function<void()> flush);
    // Notes a change; `flush` runs now or later.
    void Changed();

private:
    void Fire();

    std::function<void()> flush_;
    QTimer timer_;
    QElapsedTimer last_;
};

} // namespace platform_detail
