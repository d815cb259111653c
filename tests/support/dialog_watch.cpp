/*
 * Polls the application's top-level windows from a repeating timer until a named dialog is
 * visible, then runs the caller's script once or closes the dialog. WhenDialogOpens returns at
 * once, so it is called before the code that opens the dialog.
 */
#include "dialog_watch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

QWidget* OpenDialogNamed(const QString& object_name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == object_name && widget->isVisible())
            return widget;
    return nullptr;
}

void WhenDialogOpens(const QString& object_name, std::function<bool(QWidget&)> ready,
                     std::function<void()> script) {
    auto* timer = new QTimer;
    timer->setInterval(1);
    // Counted from when the dialog is first seen.
    auto* open_for = new QElapsedTimer;
    QObject::connect(
        timer, &QTimer::timeout, timer,
        [timer, open_for, object_name, ready = std::move(ready), script = std::move(script)] {
            QWidget* dialog = OpenDialogNamed(object_name);
            if (dialog == nullptr)
                return;
            if (!open_for->isValid())
                open_for->start();
            const bool given_up = open_for->elapsed() > 10000;
            if (!given_up && !ready(*dialog))
                return;
            // Stopped before the script runs, so that a script which spins an event loop is not
            // entered again by the next tick. Deletion is deferred because this lambda is still
            // running from the timer's signal.
            timer->stop();
            timer->deleteLater();
            delete open_for;
            if (given_up)
                dialog->close();
            else
                script();
        });
    timer->start();
}
