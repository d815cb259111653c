/*
 * Shows the real print preview and worksheet dialog and reads their state for tests. Both are
 * found by object name on each call, and the two waiting functions differ in what they count as
 * ready: pages for the preview, focus for the worksheet dialog. Queries made with no dialog open
 * give 0, an empty string or false.
 */
#include "print_view.h"

#include "dialog_watch.h"
#include "qt_side.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>

namespace {

const QString PreviewName = QStringLiteral("printPreview");
const QString WorksheetName = QStringLiteral("worksheetDialog");

QPrintPreviewDialog* OpenPreview() {
    return static_cast<QPrintPreviewDialog*>(OpenDialogNamed(PreviewName));
}

QPrintPreviewWidget* PreviewWidget(QWidget& preview) {
    return preview.findChild<QPrintPreviewWidget*>();
}

} // namespace

bool RunRealPrintDialog(TPrintDialog& dialog) {
    return platform_detail::RunPrintDialog(dialog);
}

bool RunRealWorksheetDialog(TWorksheetDialog& dialog) {
    return platform_detail::RunWorksheetDialog(dialog);
}

void WhenPrintPreviewOpens(std::function<void()> script) {
    WhenDialogOpens(
        PreviewName,
        [](QWidget& preview) {
            // The preview window can be there before its pages are laid out, so a script started
            // on opening alone could count 0 pages.
            const QPrintPreviewWidget* pages = PreviewWidget(preview);
            return pages != nullptr && pages->pageCount() > 0;
        },
        std::move(script));
}

int PrintPreviewPages() {
    QPrintPreviewDialog* preview = OpenPreview();
    QPrintPreviewWidget* pages = preview != nullptr ? PreviewWidget(*preview) : nullptr;
    return pages != nullptr ? pages->pageCount() : 0;
}

std::string PrintPreviewPaper() {
    QPrintPreviewDialog* preview = OpenPreview();
    if (preview == nullptr || preview->printer() == nullptr)
        return {};
    // The key is Qt's short name of the paper size, without its measurements.
    return preview->printer()->pageLayout().pageSize().key().toStdString();
}

void ClosePrintPreview() {
    if (QPrintPreviewDialog* preview = OpenPreview())
        preview->close();
}

void WhenWorksheetDialogOpens(std::function<void()> script) {
    WhenDialogOpens(
        WorksheetName,
        [](QWidget& dialog) {
            // The script types keys, which reach only the focused widget, so the focus must be in
            // this dialog first.
            return QApplication::focusWidget() != nullptr &&
                   QApplication::focusWidget()->window() == &dialog;
        },
        std::move(script));
}

bool WorksheetDialogOffersStepShown() {
    QWidget* dialog = OpenDialogNamed(WorksheetName);
    const auto* choice =
        dialog != nullptr ? dialog->findChild<QRadioButton*>(QStringLiteral("fromShown")) : nullptr;
    // A closed dialog, an absent choice and a disabled one all give false.
    return choice != nullptr && choice->isEnabled();
}
