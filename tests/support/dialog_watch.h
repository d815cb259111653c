#pragma once

// Inside the test support only: watching for one of the program's real dialogs to open.

#include <QString>

#include <functional>

class QWidget;

// The visible top-level window named `object_name`, or null.
QWidget* OpenDialogNamed(const QString& object_name);
// Runs `script` once the dialog named `object_name` is open and `ready` holds for it. It looks
// every millisecond, from inside the dialog's own event loop once that runs; the script must close
// the dialog. A dialog that is open for ten seconds without being ready is closed unscripted, so
// that the test fails instead of waiting for a person.
void WhenDialogOpens(const QString& object_name, std::function<bool(QWidget&)> ready,
                     std::function<void()> script);
