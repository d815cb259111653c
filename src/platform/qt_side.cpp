/*
 * Joins the program's controls to Qt widgets. A Window pushes its control's state into one
 * QWidget, while HostWidget carries paints, tool tips and presses the other way, to the control
 * and its windowless children. Two pieces of state are shared by the whole program: a count of
 * pictures being taken, and a list of calls put off by AfterWork, which the progress form's
 * destructor releases through RunWorkDeferred. Neither is locked, so both belong to the GUI
 * thread.
 */
#include "qt_side.h"

#include <QHelpEvent>
#include <QToolTip>

#include <exception>
#include <vector>

#include "application.h"

#include <QApplication>
#include <QFont>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace platform_detail {

QWidget* ActiveFormWidget() {
    return QApplication::activeWindow();
}

QDialogButtonBox* AddOkCancel(QDialog& box, QBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ОК"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    layout.addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    return buttons;
}

QFont ToQFont(const TFont& font) {
    QFont result;
    QStringList families;
    // The classic 11-pixel dialog font is not on a Linux desktop; Liberation Sans has the same
    // metrics as the sans serif that replaced it on Windows and carries Cyrillic.
    if (font.Name != "MS Sans Serif")
        families << QString::fromStdString(font.Name);
    families << "Liberation Sans"
             << "Arimo"
             << "DejaVu Sans"
             << "Sans Serif";
    result.setFamilies(families);
    result.setPixelSize(font.Height);
    result.setStyleStrategy(QFont::PreferDefault);
    return result;
}

Window::Window(TControl& control, QWidget* widget) : control_(control), widget_(widget) {}

Window::~Window() {
    // Qt may have deleted the widget already, along with its parent; the QPointer is then null and
    // the delete does nothing.
    delete widget_.data();
}

void Window::ApplyParent() {
    if (!widget_)
        return;
    QWidget* parent = ParentWidget(control_);
    // setParent hides the widget, and its position counts from the new parent, so bounds and
    // visibility are applied again after it.
    if (widget_->parentWidget() != parent)
        widget_->setParent(parent);
    ApplyBounds();
    ApplyVisible();
}

void Window::ApplyBounds() {
    if (widget_)
        widget_->setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
}

void Window::ApplyEnabled() {
    if (widget_)
        widget_->setEnabled(control_.Enabled());
}

void Window::ApplyVisible() {
    // A widget without a parent would become a window of its own on the desktop.
    if (widget_ && widget_->parentWidget() != nullptr)
        widget_->setVisible(control_.Visible());
}

void Window::ApplyAll() {
    ApplyFont();
    ApplyParent();
    ApplyEnabled();
    ApplyCaption();
    ApplyColor();
}

QWidget* ParentWidget(const TControl& control) {
    for (TWinControl* p = control.Parent(); p != nullptr; p = p->Parent()) {
        if (p->HasWindow())
            return p->window()->client();
    }
    return nullptr;
}

void Dispatch(const TNotifyEvent& handler, TObject* sender) {
    if (handler && Application != nullptr)
        Application->Dispatch(handler, sender);
}

HostWidget::HostWidget(TWinControl& control, QWidget* parent) : QWidget(parent), control_(control) {
    // Qt no longer clears the background before a paint, so what PaintFace and the children leave
    // uncovered is not erased.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HostWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    PaintFace(painter);
    PaintContext context(painter, event->region());
    // Nothing may leave a paint event into Qt's event loop. Should the memory run out here, the
    // squares of this area stay unpainted until the next paint.
    try {
        control_.PaintWindowlessChildren(context);
    } catch (const std::exception&) {
    }
    PaintOver(painter);
}

namespace {

// A count and not a flag, so that pictures can nest: with two under way it is 2, and when the
// inner one ends it is 1, still true.
int PicturesBeingTaken = 0;

} // namespace

bool PaintingForPicture() {
    return PicturesBeingTaken > 0;
}

PictureBeingTaken::PictureBeingTaken() {
    ++PicturesBeingTaken;
}

PictureBeingTaken::~PictureBeingTaken() {
    --PicturesBeingTaken;
}

bool HostWidget::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::string hint = control_.HintAt(help->pos().x(), help->pos().y());
        if (!hint.empty()) {
            QToolTip::showText(help->globalPos(), QString::fromStdString(hint), this);
            return true;
        }
        // Neither a hint nor a tool tip of the widget's own: the ignored event lets Qt ask the
        // parent widget next. With a tool tip of its own, QWidget::event below shows it.
        if (toolTip().isEmpty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
    }
    return QWidget::event(event);
}

void HostWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A child found here takes the press alone, and OnMouseDown is not called; a left press that
    // finds none goes on to the code below.
    if (event->button() == Qt::LeftButton && control_.Enabled()) {
        if (TControl* child = control_.ControlAtPos(at.x(), at.y())) {
            event->accept();
            child->Click();
            return;
        }
    }
    if (control_.OnMouseDown && control_.Enabled() &&
        (event->button() == Qt::LeftButton || event->button() == Qt::RightButton ||
         event->button() == Qt::MiddleButton)) {
        const TMouseButton button = event->button() == Qt::LeftButton    ? TMouseButton::mbLeft
                                    : event->button() == Qt::RightButton ? TMouseButton::mbRight
                                                                         : TMouseButton::mbMiddle;
        unsigned shift = ssNone;
        if (event->modifiers() & Qt::ShiftModifier)
            shift |= ssShift;
        if (event->modifiers() & Qt::ControlModifier)
            shift |= ssCtrl;
        if (event->modifiers() & Qt::AltModifier)
            shift |= ssAlt;
        // A copy, so that the handler may replace or clear OnMouseDown while it runs. The lambda
        // holds references to locals, so it must be run before this method returns.
        const TMouseEvent handler = control_.OnMouseDown;
        Dispatch([&](TObject* sender) { handler(sender, button, shift, at.x(), at.y()); },
                 &control_);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace platform_detail

namespace platform_detail {

namespace {

struct Deferred {
    // Becomes null when the owner is deleted, which drops the call; a call queued with a null
    // owner is dropped too.
    QPointer<QObject> owner;
    std::function<void()> call;
};
std::vector<Deferred> WaitingForWork;

} // namespace

void AfterWork(QObject* owner, std::function<void()> call) {
    // Queued even when no work is running; it then waits for the next RunWorkDeferred.
    WaitingForWork.push_back({owner, std::move(call)});
}

void RunWorkDeferred() {
    std::vector<Deferred> waiting;
    // Emptied before anything is scheduled, so a call that uses AfterWork again joins a fresh
    // list. The zero timers run the calls from the event loop, not inside this function, and Qt
    // drops one whose owner dies before then.
    waiting.swap(WaitingForWork);
    for (Deferred& d : waiting)
        if (d.owner)
            QTimer::singleShot(0, d.owner.data(), std::move(d.call));
}

} // namespace platform_detail
