/*
 * Reads the system clipboard through Qt as UTF-8 text, giving an empty string when Qt offers no
 * clipboard object.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

std::string TClipboard::AsText() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? clipboard->text(QClipboard::Clipboard).toStdString()
                                : std::string();
}

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}
