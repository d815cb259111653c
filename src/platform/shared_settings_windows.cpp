#include "shared_settings.h"

#include <windows.h>

namespace platform_detail {

// Qt keeps its settings in the registry here, which has no path to point elsewhere. For the
// dialog's time, the process's HKEY_CURRENT_USER is a read-only handle to the machine's
// HKEY_LOCAL_MACHINE\HARDWARE, the system's description of the hardware: Qt finds no QtProject key
// there to read, and cannot create one, since creating a key needs the right to create below the
// handle it is made from (and that key refuses a user anyway). Qt gives up on settings it cannot
// write without a word.
NoSharedSettings::NoSharedSettings() {
    HKEY hardware = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE", 0, KEY_READ, &hardware) != ERROR_SUCCESS)
        return;
    if (::RegOverridePredefKey(HKEY_CURRENT_USER, hardware) != ERROR_SUCCESS) {
        ::RegCloseKey(hardware);
        return;
    }
    redirected_ = hardware;
}

NoSharedSettings::~NoSharedSettings() {
    if (redirected_ == nullptr)
        return;
    ::RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    ::RegCloseKey(static_cast<HKEY>(redirected_));
}

} // namespace platform_detail
