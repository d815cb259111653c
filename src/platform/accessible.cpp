#include "accessible.h"

#include "accessible_side.h"
#include "form.h"
#include "qt_side.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

using namespace platform_detail;

namespace {

using Maker = std::function<QAccessibleInterface*(QWidget*)>;

// Built on first use, so a registration does not depend on the order in which static objects are
// initialised.
std::map<const QObject*, Maker>& Makers() {
    static std::map<const QObject*, Maker> makers;
    return makers;
}

// Returning null tells Qt that this factory does not know the object, and Qt goes on looking
// elsewhere. The cast holds because RegisterAccessible enters only widgets as keys.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    const auto found = Makers().find(object);
    if (found == Makers().end())
        return nullptr;
    return found->second(static_cast<QWidget*>(object));
}

// --- A read-only line of text. --------------------------------------------------------------

class ReadOnlyTextLine : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ReadOnlyTextLine(QWidget* widget, std::function<QString()> text)
        : QAccessibleWidget(widget, QAccessible::EditableText),
          text_(platform_detail::Guarded(std::move(text))) {}

    // Qt reaches the text methods below through this cast; without it the line would not offer
    // them to a screen reader.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return text_();
        return QAccessibleWidget::text(t);
    }

    // A display line: it is read, never edited, and its greyed-out look says nothing that a
    // listener needs to hear.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.disabled = false;
        s.focusable = false;
        return s;
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // A negative end means the end of the text. Clamping start first and end against it keeps the
    // length from going negative: for "abcde", (3, -1) gives "de" and (3, 1) gives an empty
    // string.
    QString text(int start, int end) const override {
        const QString all = text_();
        start = std::clamp(start, 0, static_cast<int>(all.size()));
        end = end < 0 ? static_cast<int>(all.size())
                      : std::clamp(end, start, static_cast<int>(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(text_().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports the whole text as a single run without attributes.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    std::function<QString()> text_;
};

// --- A drawing and its items. ---------------------------------------------------------------

class ItemInterface;

// The state of one drawing: what describes it and the items' interfaces made so far. The
// interfaces belong to Qt's cache; the drawing takes them out of it again when its items change
// and when it goes.
struct Drawing {
    Drawing(QWidget* widget, TAccessibleDrawing description);
    ~Drawing() { DropItems(); }

    QAccessibleInterface* Item(int index);
    void DropItems();
    void Flush();

    QWidget* widget;
    TAccessibleDrawing d;
    std::vector<QAccessible::Id> items; // 0 where none was made yet
    // Indices of items whose change is still to be announced, each held once.
    std::vector<int> changed;
    bool description_changed = false;
    // Its callback holds this Drawing's address, so the Drawing must stay where it was built.
    Pacer pacer;
};

std::map<const QObject*, std::unique_ptr<Drawing>>& Drawings() {
    static std::map<const QObject*, std::unique_ptr<Drawing>> drawings;
    return drawings;
}

// The window is tested first because the record is found by the window's widget. Null also means
// that no drawing was registered for the area.
Drawing* DrawingOf(const TWinControl& area) {
    if (!area.HasWindow())
        return nullptr;
    const auto found = Drawings().find(area.window()->widget());
    return found == Drawings().end() ? nullptr : found->second.get();
}

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// One item of a drawing, known by its index. It has no QObject behind it, so Qt cannot find it
// through Factory; Drawing::Item registers it by id instead.
class ItemInterface : public QAccessibleInterface {
public:
    ItemInterface(Drawing& drawing, int index) : drawing_(drawing), index_(index) {}

    int index() const { return index_; }
    const Drawing* drawing() const { return &drawing_; }

    // The count is read afresh, so an item past the end of a shrunken drawing turns invalid and
    // then reports empty text, an empty rectangle and an invisible state.
    bool isValid() const override { return index_ < drawing_.d.ItemCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent()->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(drawing_.widget);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return FromStd(drawing_.d.ItemName(index_));
        if (t == QAccessible::Description)
            return FromStd(drawing_.d.ItemDescription(index_));
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        // Item bounds are relative to the widget, while Qt expects screen coordinates here.
        const QRect r = ToQRect(drawing_.d.ItemBounds(index_));
        return {drawing_.widget->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !isValid() || !drawing_.widget->isVisible();
        return s;
    }

private:
    Drawing& drawing_;
    int index_;
};

class DrawingInterface : public QAccessibleWidget {
public:
    DrawingInterface(QWidget* widget, Drawing& drawing)
        : QAccessibleWidget(widget, QAccessible::Graphic), drawing_(drawing) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return FromStd(drawing_.d.Name);
        if (t == QAccessible::Description)
            return FromStd(drawing_.d.Description());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return drawing_.d.ItemCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        return drawing_.Item(index);
    }
    // The drawing is compared as well as the type, so an item of another drawing is not mistaken
    // for a child with the same index.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* item = dynamic_cast<const ItemInterface*>(child);
        if (item == nullptr || item->drawing() != &drawing_ || !item->isValid())
            return -1;
        return item->index();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
        // The item painted last lies on top.
        for (int i = childCount() - 1; i >= 0; --i) {
            if (ToQRect(drawing_.d.ItemBounds(i)).contains(point))
                return drawing_.Item(i);
        }
        return nullptr;
    }

private:
    Drawing& drawing_;
};

Drawing::Drawing(QWidget* widget, TAccessibleDrawing description)
    : widget(widget), d(std::move(description)), pacer([this] { Flush(); }) {
    // Every answer comes from the program while Qt asks.
    using platform_detail::Guarded;
    d.Description = Guarded(std::move(d.Description));
    d.ItemCount = Guarded(std::move(d.ItemCount));
    d.ItemName = Guarded(std::move(d.ItemName));
    d.ItemDescription = Guarded(std::move(d.ItemDescription));
    d.ItemBounds = Guarded(std::move(d.ItemBounds));
}

// Makes the interface on first request and finds it by id afterwards. Asking for item 5 first
// grows the list to six entries, the other five staying 0. The caller must pass an index that is
// not negative.
QAccessibleInterface* Drawing::Item(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (items.size() <= i)
        items.resize(i + 1, 0);
    if (items[i] == 0)
        items[i] = QAccessible::registerAccessibleInterface(new ItemInterface(*this, index));
    return QAccessible::accessibleInterface(items[i]);
}

// Pending changes go too, since their indices refer to the old set of items.
void Drawing::DropItems() {
    for (const QAccessible::Id id : items) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
    items.clear();
    changed.clear();
}

// While accessibility is inactive the marks are left as they are, so they go out with a later
// flush.
void Drawing::Flush() {
    if (!QAccessible::isActive())
        return;
    if (description_changed) {
        QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        description_changed = false;
    }
    for (const int index : changed) {
        const auto i = static_cast<std::size_t>(index);
        // An item without an interface has not been handed to Qt yet, so there is nothing to
        // announce; its description will be read fresh when it is asked for.
        if (i < items.size() && items[i] != 0) {
            QAccessibleEvent event(QAccessible::accessibleInterface(items[i]),
                                   QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
    changed.clear();
}

// --- What is said without moving the focus. ------------------------------------------------

// Qt 6.4 has no announcement, and Orca 43 passes over every change on an object without the focus
// (a name, a description, inserted text) and garbles a name or description change even on the
// focused one (Qt sends the object in place of the new text). What it speaks wherever the focus
// is: an object of role notification being shown. Inside a status bar it is spoken without its
// role's name. So each window that speaks holds an empty status bar with one notification, shown
// anew for every text.
const char* const kAnnouncementBar = "gc-announcements";

QWidget* NotificationOf(QWidget* window) {
    auto* bar = window->findChild<QWidget*>(kAnnouncementBar, Qt::FindDirectChildrenOnly);
    if (bar != nullptr)
        return bar->findChild<QWidget*>({}, Qt::FindDirectChildrenOnly);
    bar = new QWidget(window);
    bar->setObjectName(kAnnouncementBar);
    // Nothing of it is seen or clicked; it is there for a screen reader only.
    bar->setGeometry(0, 0, 0, 0);
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    RegisterAccessible(bar, [](QWidget* w) -> QAccessibleInterface* {
        return new QAccessibleWidget(w, QAccessible::StatusBar);
    });
    auto* notification = new QWidget(bar);
    notification->setGeometry(0, 0, 0, 0);
    notification->setFocusPolicy(Qt::NoFocus);
    notification->hide();
    RegisterAccessible(notification, [](QWidget* w) -> QAccessibleInterface* {
        return new QAccessibleWidget(w, QAccessible::Notification);
    });
    bar->show();
    return notification;
}

// The one voice of the program: what waits to be said, and where.
class Announcer {
public:
    static constexpr std::size_t MaxGathered = 64 * 1024;

    Announcer() : pacer_([this] { Say(); }) {
        // The texts of one go are gathered until the program next waits for input: by then the go
        // has also moved the focus where it meant to, and the screen reader has heard of that
        // first, so that presenting the new focus does not cut the text off.
        gathering_.setSingleShot(true);
        gathering_.setInterval(0);
        QObject::connect(&gathering_, &QTimer::timeout, [this] { pacer_.Changed(); });
    }

    // Kept as the program gave it: of a fast run's texts, only the few that are said are made
    // into Qt's strings.
    void Add(QWidget* window, const std::string& text) {
        // Steps made one after another without a pause (a run to the end) would gather every
        // step's text, each with the whole stack line: past what anyone listens to, only the
        // newest is kept.
        if (gathering_.isActive() && text_.size() + text.size() < MaxGathered) {
            text_ += ' ';
            text_ += text;
        } else {
            text_ = text;
            gathering_.start();
        }
        window_ = window;
    }

private:
    void Say() {
        const std::string text = std::exchange(text_, {});
        // A window that went took its text along.
        if (window_ == nullptr || text.empty())
            return;
        QWidget* notification = NotificationOf(window_);
        notification->hide();
        notification->setAccessibleName(FromStd(text));
        notification->show();
    }

    QPointer<QWidget> window_;
    std::string text_;
    QTimer gathering_;
    Pacer pacer_;
};

void EnsureFactory() {
    // The static's initialiser runs once, so further registrations do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

} // namespace

namespace platform_detail {

void RegisterAccessible(QWidget* widget, Maker make) {
    EnsureFactory();
    Makers()[widget] = std::move(make);
    // The pointer serves only as a key here, as the widget is already being destroyed. Erasing the
    // Drawing deletes its item interfaces, and a later widget at the same address finds no stale
    // entry.
    QObject::connect(widget, &QObject::destroyed, [](QObject* gone) {
        Makers().erase(gone);
        Drawings().erase(gone);
    });
}

QAccessibleInterface* MakeReadOnlyTextLine(QWidget* widget, std::function<QString()> text) {
    return new ReadOnlyTextLine(widget, std::move(text));
}

Pacer::Pacer(std::function<void()> flush) : flush_(std::move(flush)) {
    timer_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early, which would pass changes on faster than the pace.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
}

// The first change fires at once, as does one that comes kPaceMs or more after the last flush. An
// earlier one waits for the rest: after 30 ms, the timer runs for kPaceMs - 30. Changes that come
// while it runs are covered by that same flush.
void Pacer::Changed() {
    if (timer_.isActive())
        return;
    const qint64 since = last_.isValid() ? last_.elapsed() : kPaceMs;
    if (since >= kPaceMs)
        Fire();
    else
        timer_.start(static_cast<int>(kPaceMs - since));
}

void Pacer::Fire() {
    // The clock restarts before the flush, so a change reported from inside it waits its turn
    // instead of flushing again at once.
    last_.start();
    flush_();
}

} // namespace platform_detail

void SetAccessibleDrawing(TWinControl& area, TAccessibleDrawing drawing) {
    QWidget* widget = area.window()->widget();
    // Stored before the maker is registered, because the maker looks the record up and yields null
    // without it.
    Drawings()[widget] = std::make_unique<Drawing>(widget, std::move(drawing));
    RegisterAccessible(widget, [](QWidget* w) -> QAccessibleInterface* {
        const auto found = Drawings().find(w);
        if (found == Drawings().end())
            return nullptr;
        return new DrawingInterface(w, *found->second);
    });
}

void AccessibleDrawingChanged(TWinControl& area, int item) {
    if (!QAccessible::isActive())
        return;
    Drawing* drawing = DrawingOf(area);
    if (drawing == nullptr)
        return;
    // Marked before the pacer is told, since it may flush immediately. A negative item marks the
    // drawing's description alone.
    drawing->description_changed = true;
    if (item >= 0 &&
        std::find(drawing->changed.begin(), drawing->changed.end(), item) == drawing->changed.end())
        drawing->changed.push_back(item);
    drawing->pacer.Changed();
}

void AccessibleDrawingReset(TWinControl& area) {
    Drawing* drawing = DrawingOf(area);
    if (drawing == nullptr)
        return;
    // Done even while accessibility is inactive, so that interfaces made earlier do not outlive
    // the items they stood for.
    drawing->DropItems();
    if (QAccessible::isActive()) {
        // The new set of children is announced at once; the changed description goes through the
        // pacer.
        QAccessibleEvent event(drawing->widget, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&event);
        drawing->description_changed = true;
        drawing->pacer.Changed();
    }
}

void AnnounceForScreenReaders(TForm& window, const std::string& text) {
    if (text.empty() || !window.HasWindow())
        return;
    // Made with the first text and gone with the application object, while Qt can still stop its
    // timers.
    static Announcer* announcer = nullptr;
    if (announcer == nullptr) {
        announcer = new Announcer;
        qAddPostRoutine([] {
            delete announcer;
            announcer = nullptr;
        });
    }
    announcer->Add(window.window()->widget(), text);
}
