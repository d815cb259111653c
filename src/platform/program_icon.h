#pragma once

// Inside the platform layer only.

class QIcon;

namespace platform_detail {

// The program's one icon, at every size it is drawn in, from the resources.
QIcon ProgramIcon();

} // namespace platform_detail
