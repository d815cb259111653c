#pragma once

// Inside the platform layer only.

namespace platform_detail {

// The program keeps no settings. Qt's file dialog reads its history, last folder and side bar when
// it is made and writes them back when it goes, in a place every Qt program shares
// (~/.config/QtProject.conf; on Windows the registry's HKEY_CURRENT_USER\Software\QtProject). While
// one of these lives, Qt's settings are kept from that place: nothing is read from there and
// nothing is left behind. Make one before the dialog, so that it outlives it.
class NoSharedSettings {
public:
    NoSharedSettings();
    ~NoSharedSettings();
    NoSharedSettings(const NoSharedSettings&) = delete;
    NoSharedSettings& operator=(const NoSharedSettings&) = delete;

private:
    void* redirected_ = nullptr; // the system's own handle, where it needs one
};

} // namespace platform_detail
