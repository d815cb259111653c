/*
 * Listens through an event filter on the application object, which sees events before the widgets
 * they are meant for. Filter appends notifications and focus changes to one list as they arrive,
 * which keeps their order, and HeardAnnouncements reads that list.
 */
#include "heard_announcements.h"

#include "qt_side.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

class HeardAnnouncements::Filter : public QObject {
public:
    explicit Filter(QWidget* watched) : watched_(watched) {
        // The application object must exist now and still exist when the filter is destroyed.
        QApplication::instance()->installEventFilter(this);
    }
    ~Filter() override { QApplication::instance()->removeEventFilter(this); }

    std::vector<std::string> events;
    int said = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // Show also goes to QWindow objects, which are not widgets and are passed over.
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
            if (face != nullptr && face->role() == QAccessible::Notification) {
                ++said;
                events.push_back("said: " + face->text(QAccessible::Name).toStdString());
            }
        }
        if (event->type() == QEvent::FocusIn && watched_ != nullptr && object == watched_)
            events.push_back("focus");
        // Returning false lets the event go on to its receiver, so listening changes nothing.
        return false;
    }

private:
    QWidget* watched_;
};

HeardAnnouncements::HeardAnnouncements(const TControl* watched_for_focus)
    : filter_(std::make_unique<Filter>(
          watched_for_focus != nullptr ? watched_for_focus->window()->widget() : nullptr)) {}

// Defined here, where Filter is complete, as unique_ptr needs in order to delete it.
HeardAnnouncements::~HeardAnnouncements() = default;

const std::vector<std::string>& HeardAnnouncements::Events() const {
    return filter_->events;
}

int HeardAnnouncements::Said() const {
    return filter_->said;
}

std::vector<std::string> HeardAnnouncements::Texts() const {
    std::vector<std::string> texts;
    const std::string said = "said: ";
    // "said: Done" gives "Done"; "focus" does not match the prefix and is left out.
    for (const std::string& event : filter_->events)
        if (event.compare(0, said.size(), said) == 0)
            texts.push_back(event.substr(said.size()));
    return texts;
}
