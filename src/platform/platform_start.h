#pragma once

// Inside the platform layer only.

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <string>
#include <vector>

namespace platform_detail {

// Qt ends the process when its platform plugin cannot start, most often because there is no display
// to open, after a few lines about plugins and reinstalling. While the application object is made,
// Qt's messages are held back: if it starts, they go on to where they would have gone; if it
// cannot, the user reads one line saying why, and the program ends with 1.
class PlatformStart {
public:
    // `arguments` are those Qt is given: a -platform or -display among them counts as Qt counts it.
    explicit PlatformStart(const std::vector<std::string>& arguments);
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

private:
    struct Held {
        QtMsgType type;
        std::string file;
        int line;
        std::string function;
        std::string category;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);
    // Why no window can open, from what the program was told to use.
    static std::string NoDisplayReason();

    static inline std::string platform_;
    static inline std::string display_;
    static inline QtMessageHandler previous_ = nullptr;
    static inline std::vector<Held> held_;
    // Qt's own threads may write a message while the application object is being made.
    static inline std::mutex held_mutex_;
};

} // namespace platform_detail
