/*
 * Measures a display line's text with its widget's font against the room inside its borders, on
 * one line or wrapped.
 */
#include "text_fit.h"

#include "edit.h"
#include "qt_side.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

bool EditShowsWhole(const TEdit& edit) {
    if (!edit.HasWindow() || edit.window()->widget() == nullptr)
        return false;
    const QWidget* widget = edit.window()->widget();
    const QFontMetrics metrics(widget->font());
    // Inside the bevel and the border, the text two pixels in from the left.
    const QRect inside = widget->rect().adjusted(2, 2, -2, -2);
    const QRect text = inside.adjusted(2, 0, 0, 0);
    const QString all = QString::fromStdString(edit.Text());
    if (inside.height() / std::max(1, metrics.height()) < 2)
        return metrics.horizontalAdvance(all) <= text.width();
    const QRect needed =
        metrics.boundingRect(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, all);
    return needed.height() <= text.height() && needed.width() <= text.width();
}
