/*
 * Shows local HTML pages in a text browser whose own link handling is switched off. Each clicked
 * link comes to one handler, which resolves it against the current page and opens it only if it
 * leads to an existing local file. Loading checks the file first and then judges success by the
 * resulting document.
 */
#include "html_view.h"

#include "qt_side.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

using namespace platform_detail;

namespace {

class HtmlBrowser : public QTextBrowser {
public:
    HtmlBrowser() {
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setFrameShape(QFrame::NoFrame);
        // A local page, or a place in the page shown; the rest stays unopened.
        QObject::connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
            // From /a/x.html, the link y.html resolves to /a/y.html, and #part to /a/x.html#part,
            // which also counts as a local file.
            const QUrl target = source().resolved(link);
            if (target.isLocalFile() && QFileInfo(target.toLocalFile()).isFile())
                setSource(target);
            else if (link.isRelative() && link.path().isEmpty() && link.hasFragment())
                scrollToAnchor(link.fragment());
        });
    }
};

class HtmlViewWindow : public Window {
public:
    explicit HtmlViewWindow(THtmlView& view) : Window(view, new HtmlBrowser) {}
};

} // namespace

THtmlView::THtmlView(TComponent* AOwner) : TWinControl(AOwner) {
    color_ = clWindow;
    SetWindow(std::make_unique<HtmlViewWindow>(*this));
    window()->ApplyAll();
}

bool THtmlView::LoadFromFile(const std::string& path) {
    auto* browser = static_cast<QTextBrowser*>(window()->widget());
    const QString file = QString::fromStdString(path);
    // A directory can be readable too, so both tests are needed.
    if (!QFileInfo(file).isReadable() || !QFileInfo(file).isFile()) {
        browser->clear();
        return false;
    }
    browser->setSource(QUrl::fromLocalFile(file), QTextDocument::HtmlResource);
    // setSource returns nothing, so an empty document counts as failure, even when the file was
    // read.
    return !browser->document()->isEmpty();
}

std::string THtmlView::DocumentTitle() const {
    return static_cast<const QTextBrowser*>(window()->widget())->documentTitle().toStdString();
}
