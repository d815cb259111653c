// Qt's own boxes as the program shows them, found among its windows while they are open: their
// texts are Russian like the program's, and the open dialog's «Any file» lists every file.
#include "application.h"
#include "open_dialog.h"
#include "scripted_modal_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>

namespace {

// Looks every few milliseconds for an open box of type Box, and hands it to `look` until `look`
// says it is done with it; then the box is closed as Cancel or Escape would close it. A box not
// done with in ten seconds is closed all the same, and `timed_out` says so.
template <class Box> class BoxWatcher {
public:
    explicit BoxWatcher(std::function<bool(Box&)> look) : look_(std::move(look)) {
        Application->SetModalHost(nullptr);
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start();
    }
    ~BoxWatcher() { Application->SetModalHost(&ScriptedModalHost::Current()); }

    bool timed_out = false;

private:
    void Look() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<Box*>(w);
            if (box == nullptr || !box->isVisible())
                continue;
            ++ticks_;
            timed_out = ticks_ > 2000;
            if (look_(*box) || timed_out) {
                ticks_ = 0;
                box->reject();
            }
        }
    }

    std::function<bool(Box&)> look_;
    QTimer timer_;
    int ticks_ = 0;
};

std::set<std::string> Texts(QWidget& box) {
    std::set<std::string> texts;
    for (const QLabel* label : box.findChildren<QLabel*>())
        texts.insert(label->text().toStdString());
    for (const QAbstractButton* button : box.findChildren<QAbstractButton*>())
        texts.insert(button->text().toStdString());
    return texts;
}

// The names the dialog's file list shows now.
std::set<std::string> Listed(QFileDialog& dialog) {
    std::set<std::string> names;
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (list == nullptr || list->model() == nullptr)
        return names;
    const QModelIndex root = list->rootIndex();
    for (int r = 0; r < list->model()->rowCount(root); ++r)
        names.insert(list->model()->index(r, 0, root).data().toString().toStdString());
    return names;
}

} // namespace

// GIVEN a folder with a text file, a picture and a file without a dot in its name,
// WHEN the open dialog shows it with the program's filter, «Any file» chosen,
// THEN all three are listed, and the dialog speaks Russian.
TEST(RussianDialogs, TheOpenDialogSpeaksRussianAndAnyFileListsFilesWithoutADot) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"граф.txt", "рисунок.png", "README"})
        std::ofstream(folder.filePath(QString::fromUtf8(name)).toStdString()) << "1\n";

    TOpenDialog dialog(nullptr);
    dialog.Filter = "Text file|*.txt|Any file|*.*";
    dialog.FilterIndex = 2;
    dialog.FileName = folder.filePath(QStringLiteral("nothing-chosen")).toStdString();
    std::set<std::string> listed;
    std::set<std::string> texts;
    {
        BoxWatcher<QFileDialog> watcher([&](QFileDialog& box) {
            listed = Listed(box);
            texts = Texts(box);
            return listed.size() >= 3;
        });
        EXPECT_FALSE(dialog.Execute());
        EXPECT_FALSE(watcher.timed_out) << "listed only " << listed.size() << " files";
    }
    EXPECT_EQ(listed, (std::set<std::string>{"README", "граф.txt", "рисунок.png"}));
    // Qt's English labels and buttons, "Look in:", "File name:", "Cancel", are translated.
    for (const char* english : {"Look in:", "File &name:", "Files of type:", "Cancel", "&Open"})
        EXPECT_EQ(texts.count(english), 0u) << english;
    EXPECT_EQ(texts.count("Отмена"), 1u);
}

TEST(RussianDialogs, TheMessageBoxButtonReadsInRussian) {
    std::set<std::string> texts;
    BoxWatcher<QMessageBox> watcher([&](QMessageBox& box) {
        texts = Texts(box);
        return true;
    });
    Application->MessageBox("Выявлено компонент связности: 1", "Работа завершена", MB_OK);
    EXPECT_EQ(texts.count("OK"), 0u);
    EXPECT_EQ(texts.count("ОК"), 1u) << "the button, in Cyrillic letters";
}
