#include "shared_settings.h"

#include <QSettings>

namespace platform_detail {

NoSharedSettings::NoSharedSettings() {
    // The user's settings are pointed below /dev/null, where no folder can be made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

NoSharedSettings::~NoSharedSettings() = default;

} // namespace platform_detail
