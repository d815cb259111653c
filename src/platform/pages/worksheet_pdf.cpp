/*
 * Turns laid-out pages into PDF bytes in memory and, on request, writes them to a file. Worksheets
 * and block documents differ only in the paint callback handed to one shared template, and a
 * single save helper turns empty bytes into an error message. A program without an application
 * object keeps a TPagesApplication alive around these calls.
 */
#include "worksheet_pdf.h"

#include "atomic_file.h"
#include "pages_side.h"
#include "printed_document.h"
#include "worksheet_pages.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>

#include <cstdio>
#include <cstdlib>

namespace {

// Fine enough that the lines and rules land where the layout puts them, at any zoom.
constexpr int PdfDotsPerInch = 1200;

// The bytes of a PDF titled `title` whose pages `paint` draws; empty when they could not be drawn.
template <class Paint> std::string Pdf(const std::string& title, TPaper paper, Paint&& paint) {
    QByteArray bytes;
    {
        // The inner scope destroys the writer before the buffer it writes to, and both before
        // `bytes` is read.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfDotsPerInch);
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QStringLiteral("graph-components"));
        writer.setPageSize(QPageSize(paper == TPaper::Letter ? QPageSize::Letter : QPageSize::A4));
        // A failed paint discards whatever was already written, so callers need to test only for
        // emptiness.
        if (!paint(writer))
            return {};
    }
    return bytes.toStdString();
}

std::string SavePdf(const std::string& path, const std::string& pdf) {
    // Returning here keeps an empty result from replacing a file already at `path`.
    if (pdf.empty())
        return "Не удалось записать файл \"" + path + "\": страницы не нарисованы.";
    return write_file_atomically(path, pdf);
}

} // namespace

std::string WorksheetPdf(const WorksheetPages& pages, TPaper paper) {
    return Pdf(pages.title, paper, [&pages](QPdfWriter& writer) {
        return platform_detail::PaintWorksheet(writer, pages);
    });
}

std::string SaveWorksheetPdf(const std::string& path, const WorksheetPages& pages, TPaper paper) {
    return SavePdf(path, WorksheetPdf(pages, paper));
}

std::string DocumentPdf(const PrintedDocument& document, TPaper paper) {
    return Pdf(document.title, paper, [&document](QPdfWriter& writer) {
        return platform_detail::PaintDocument(writer, document);
    });
}

std::string SaveDocumentPdf(const std::string& path, const PrintedDocument& document,
                            TPaper paper) {
    return SavePdf(path, DocumentPdf(document, paper));
}

// QGuiApplication keeps referring to argc and argv, so they live here beside it, at a fixed heap
// address.
struct TPagesApplication::Impl {
    int argc = 3;
    char program[32] = "graph-components";
    char option[16] = "-platform";
    char platform[16] = {};
    char* argv[4] = {program, option, platform, nullptr};
    std::unique_ptr<QGuiApplication> qt;
    QtMessageHandler previous = nullptr;

    static void Quiet(QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type != QtFatalMsg)
            return;
        std::fprintf(stderr, "Не удалось запустить платформу Qt «%s», которая рисует страницы.\n",
                     platform_detail::PagesPlatform());
        std::fflush(stderr);
        // _Exit runs no destructors and flushes no streams, hence the fflush before it.
        std::_Exit(1);
    }
};

TPagesApplication::TPagesApplication() : impl_(std::make_unique<Impl>()) {
    // Must precede the QGuiApplication, which reads argv as it is constructed; at most 15
    // characters fit.
    std::snprintf(impl_->platform, sizeof impl_->platform, "%s", platform_detail::PagesPlatform());
    impl_->previous = qInstallMessageHandler(&Impl::Quiet);
    impl_->qt = std::make_unique<QGuiApplication>(impl_->argc, impl_->argv);
}

TPagesApplication::~TPagesApplication() {
    // Qt goes first, so that messages from its shutdown still reach Quiet.
    impl_->qt.reset();
    qInstallMessageHandler(impl_->previous);
}
