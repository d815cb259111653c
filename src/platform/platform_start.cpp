/*
 * Holds Qt's messages back from construction to destruction and turns a fatal one into a single
 * line on standard error. The constructor notes the platform and display for that line, then
 * installs Hold; the destructor restores the former handler and replays the rest. The state is
 * static because Qt calls the handler as a plain function, so only one object may exist at a time.
 */
#include "platform_start.h"

#include <cstdio>
#include <cstdlib>

namespace platform_detail {

PlatformStart::PlatformStart(const std::vector<std::string>& arguments) {
    platform_ = qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    display_ = qEnvironmentVariable("DISPLAY").toStdString();
    if (display_.empty())
        display_ = qEnvironmentVariable("WAYLAND_DISPLAY").toStdString();
    // Arguments override the environment and the last one wins: `-platform xcb -platform wayland`
    // leaves wayland. An option with no value after it is ignored.
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "-platform" || option == "--platform")
            platform_ = arguments[i + 1];
        else if (option == "-display" || option == "--display")
            display_ = arguments[i + 1];
    }
    previous_ = qInstallMessageHandler(&PlatformStart::Hold);
}

PlatformStart::~PlatformStart() {
    // Must precede the replay: qt_message_output calls the installed handler, and Hold would lock
    // the mutex already held here.
    qInstallMessageHandler(previous_);
    const std::lock_guard lock(held_mutex_);
    for (const Held& message : held_) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    held_.clear();
}

void PlatformStart::Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(("graph-components: " + NoDisplayReason() + "\n").c_str(), stderr);
        std::fflush(stderr);
        // Runs no destructors, so the held messages are dropped rather than replayed.
        std::_Exit(1);
    }
    const std::lock_guard lock(held_mutex_);
    held_.push_back({type, context.file != nullptr ? context.file : "", context.line,
                     context.function != nullptr ? context.function : "",
                     context.category != nullptr ? context.category : "", text});
}

std::string PlatformStart::NoDisplayReason() {
    const std::string session = "; окно программы открывается только в графическом сеансе.";
    if (!platform_.empty() && !platform_.starts_with("xcb") && !platform_.starts_with("wayland"))
        return "не удалось запустить платформу Qt «" + platform_ + "»" + session;
    if (display_.empty())
        return "нет дисплея: не заданы переменные DISPLAY и WAYLAND_DISPLAY" + session;
    return "не удалось подключиться к дисплею «" + display_ + "»" + session;
}

} // namespace platform_detail
