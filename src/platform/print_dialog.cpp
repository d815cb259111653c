#include "print_dialog.h"

#include "application.h"
#include "pages_side.h"
#include "qt_side.h"
#include "shared_settings.h"
#include "worksheet_pages.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include <new>

bool TPrintDialog::Execute() {
    Failure.clear();
    if (Application == nullptr || Pages == nullptr)
        return false;
    return Application->Modal().ExecutePrintDialog(*this);
}

bool PrintWorksheet(const WorksheetPages& pages) {
    TPrintDialog dialog(nullptr);
    dialog.Pages = &pages;
    const bool printed = dialog.Execute();
    if (!dialog.Failure.empty())
        Application->MessageBox(dialog.Failure, "Рабочий лист не напечатан", MB_OK | MB_ICONERROR);
    return printed && dialog.Failure.empty();
}

namespace platform_detail {

bool RunPrintDialog(TPrintDialog& dialog) {
    // The preview asks for a file's name when there is no printer but a PDF.
    const NoSharedSettings no_shared_settings;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(dialog.Pages->title));
    QPrintPreviewDialog preview(&printer, ActiveFormWidget());
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(QString::fromStdString(dialog.Title));
    // Called from inside Qt's event loop, for the preview and for the printer alike: nothing may
    // leave it.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&dialog](QPrinter* device) {
                         try {
                             if (!PaintWorksheet(*device, *dialog.Pages))
                                 dialog.Failure = "Принтер не принял страницы.";
                         } catch (const std::bad_alloc&) {
                             dialog.Failure = OutOfMemoryText;
                         } catch (const std::exception& e) {
                             dialog.Failure = e.what();
                         }
                     });
    preview.resize(ActiveFormWidget() != nullptr ? ActiveFormWidget()->size() : QSize(800, 600));
    return preview.exec() == QDialog::Accepted;
}

} // namespace platform_detail
