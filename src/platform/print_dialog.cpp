/*
 * Shows a print preview and reports whether the pages were printed. The two print functions fill a
 * dialog on the stack and hand it to Print, which runs Execute and shows a message box if Failure
 * was set. RunPrintDialog builds the Qt printer and preview, and Qt calls back for the pages
 * whenever it needs them painted. Failure carries an error out of that callback, since the
 * callback returns nothing.
 */
#include "print_dialog.h"

#include "application.h"
#include "pages_side.h"
#include "printed_document.h"
#include "qt_side.h"
#include "shared_settings.h"
#include "worksheet_pages.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include <new>

bool TPrintDialog::Execute() {
    // Cleared first, so that an earlier run's error is not reported again, even when there is
    // nothing to print.
    Failure.clear();
    if (Application == nullptr || (Pages == nullptr && Document == nullptr))
        return false;
    return Application->Modal().ExecutePrintDialog(*this);
}

namespace {

bool Print(TPrintDialog& dialog, const std::string& not_printed) {
    const bool printed = dialog.Execute();
    if (!dialog.Failure.empty())
        Application->MessageBox(dialog.Failure, not_printed, MB_OK | MB_ICONERROR);
    // Accepting the dialog is not enough: a failure in any painting, the preview's included, makes
    // the result false.
    return printed && dialog.Failure.empty();
}

} // namespace

bool PrintWorksheet(const WorksheetPages& pages) {
    TPrintDialog dialog(nullptr);
    dialog.Pages = &pages;
    return Print(dialog, "Рабочий лист не напечатан");
}

bool PrintDocument(const PrintedDocument& document, const std::string& title,
                   const std::string& not_printed) {
    TPrintDialog dialog(nullptr);
    dialog.Title = title;
    dialog.Document = &document;
    return Print(dialog, not_printed);
}

namespace platform_detail {

bool RunPrintDialog(TPrintDialog& dialog) {
    // The preview asks for a file's name when there is no printer but a PDF.
    const NoSharedSettings no_shared_settings;
    // Declared before the preview, which keeps a pointer to it, so that it is destroyed after it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(dialog.Document != nullptr ? dialog.Document->title
                                                                         : dialog.Pages->title));
    QPrintPreviewDialog preview(&printer, ActiveFormWidget());
    preview.setObjectName(QStringLiteral("printPreview"));
    preview.setWindowTitle(QString::fromStdString(dialog.Title));
    // Called from inside Qt's event loop, for the preview and for the printer alike: nothing may
    // leave it.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&dialog](QPrinter* device) {
                         try {
                             // A document takes precedence where both are set, as it does for the
                             // printer's document name above.
                             const bool painted = dialog.Document != nullptr
                                                      ? PaintDocument(*device, *dialog.Document)
                                                      : PaintWorksheet(*device, *dialog.Pages);
                             if (!painted)
                                 dialog.Failure = "Принтер не принял страницы.";
                         } catch (const std::bad_alloc&) {
                             dialog.Failure = OutOfMemoryText;
                         } catch (const std::exception& e) {
                             dialog.Failure = e.what();
                         }
                     });
    // The preview takes the active form's size, or 800 x 600 when there is no such form.
    preview.resize(ActiveFormWidget() != nullptr ? ActiveFormWidget()->size() : QSize(800, 600));
    return preview.exec() == QDialog::Accepted;
}

} // namespace platform_detail
