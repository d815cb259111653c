#pragma once

// Inside the platform layer only: the file type filters of both file dialogs.

#include <string>

class QFileDialog;

namespace platform_detail {

// The dialog's filter, "Description|*.txt|...", as Qt's name filters, the one at `index` (from 1)
// chosen.
void SetNameFilters(QFileDialog& box, const std::string& filter, int index);

} // namespace platform_detail
