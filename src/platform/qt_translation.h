#pragma once

// Inside the platform layer only.

class QObject;

namespace platform_detail {

// Qt's own texts (the file dialog, the buttons of the boxes, the context menus of edit lines) in
// Russian like the program's, from Qt's translation where it is installed. The translator belongs
// to `owner`.
void UseRussianForQtTexts(QObject* owner);

} // namespace platform_detail
