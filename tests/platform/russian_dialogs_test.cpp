// Qt's own boxes as the program shows them, found among its windows while they are open: their
// texts are Russian like the program's, and the open dialog's «Any file» lists every file.
#include "application.h"
#include "file_path.h"
#include "open_dialog.h"
#include "save_dialog.h"
#include "scripted_modal_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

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
        std::ofstream(path_from_utf8(folder.filePath(QString::fromUtf8(name)).toStdString()))
            << "1\n";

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

// GIVEN a folder with the picture "a.b.png", WHEN the picture's save dialog is given the name
// "a.b" with the PNG type chosen, THEN it asks before "a.b.png" is replaced: the type's extension
// is added before the question, not after it.
TEST(RussianDialogs, TheReplaceQuestionIsAboutTheNameWithItsExtension) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string existing = folder.filePath(QStringLiteral("a.b.png")).toStdString();
    std::ofstream(existing) << "old picture";
    TSaveDialog dialog(nullptr);
    dialog.Filter = "Рисунок PNG|*.png|Рисунок SVG|*.svg";
    dialog.DefaultExt = "png";
    dialog.InitialDir = folder.path().toStdString();
    int dialogs = 0;
    std::vector<std::string> questions;
    {
        BoxWatcher<QMessageBox> question([&](QMessageBox& box) {
            questions.push_back(box.text().toStdString());
            return true;
        });
        BoxWatcher<QFileDialog> watcher([&](QFileDialog& box) {
            // The first time, the name is typed and the dialog accepted; shown again after the
            // question was answered «Отмена», the dialog is cancelled.
            if (++dialogs > 1)
                return true;
            auto* name = box.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr)
                return true;
            name->setText(QStringLiteral("a.b"));
            static_cast<QDialog&>(box).accept();
            return false;
        });
        EXPECT_FALSE(dialog.Execute());
        EXPECT_FALSE(watcher.timed_out);
    }
    ASSERT_EQ(questions.size(), 1u) << "no question before a.b.png was replaced";
    EXPECT_NE(questions[0].find("a.b.png"), std::string::npos) << questions[0];
    EXPECT_EQ(dialogs, 2);
}

// The one rule for the name a file is saved under.
// A question with buttons of its own shows them in their order, answers with the one clicked, and
// a box closed as Escape closes it gives up: the last button.
TEST(RussianDialogs, AQuestionAnswersWithItsButtonAndEscapeGivesUp) {
    const std::vector<std::string> buttons = {"Сохранить", "Не сохранять", "Отмена"};
    for (const int clicked : {0, 1, -1}) {
        SCOPED_TRACE(clicked);
        std::vector<std::string> shown;
        std::string text;
        BoxWatcher<QMessageBox> watcher([&](QMessageBox& box) {
            text = box.text().toStdString();
            shown.clear();
            for (const std::string& caption : buttons)
                for (QAbstractButton* button : box.buttons())
                    if (button->text().toStdString() == caption)
                        shown.push_back(caption);
            if (clicked >= 0) {
                for (QAbstractButton* button : box.buttons())
                    if (button->text().toStdString() == buttons[static_cast<std::size_t>(clicked)])
                        button->click();
                return false;
            }
            return true;
        });
        const int answer = Application->Ask("Граф изменён. Сохранить изменения?", "Граф", buttons);
        EXPECT_FALSE(watcher.timed_out);
        EXPECT_EQ(answer, clicked >= 0 ? clicked : 2);
        EXPECT_EQ(text, "Граф изменён. Сохранить изменения?");
        EXPECT_EQ(shown, buttons);
    }
}

TEST(SaveDialogName, TheChosenTypesExtensionUnlessTheNameHasOneOfTheTypes) {
    TSaveDialog pictures(nullptr);
    pictures.Filter = "Рисунок PNG|*.png|Рисунок SVG|*.svg";
    pictures.DefaultExt = "png";
    TSaveDialog graphs(nullptr);
    graphs.Filter = "Файлы графов|*.txt|Все файлы|*";
    graphs.DefaultExt = "txt";
    TSaveDialog formats(nullptr);
    formats.Filter = "Файлы графов|*.txt|GraphML|*.graphml;*.xml|Все файлы|*";
    formats.DefaultExt = "txt";
    struct Case {
        const TSaveDialog& dialog;
        std::string name;
        int type;
        std::string saved;
    };
    const Case cases[] = {
        {pictures, "/d/a.b", 1, "/d/a.b.png"},
        {pictures, "/d/a.b", 2, "/d/a.b.svg"},
        {pictures, "/d/рисунок", 2, "/d/рисунок.svg"},
        {pictures, "/d/граф.SVG", 1, "/d/граф.SVG"},
        {pictures, "/d/граф.png", 2, "/d/граф.png"},
        {graphs, "/d/граф", 1, "/d/граф.txt"},
        {graphs, "/d/граф.v2", 1, "/d/граф.v2.txt"},
        {graphs, "/d/граф", 2, "/d/граф.txt"},
        {graphs, "/d/граф.v2", 2, "/d/граф.v2"},
        {graphs, "/d.x/README", 2, "/d.x/README.txt"},
        {formats, "/d/граф", 2, "/d/граф.graphml"},
        {formats, "/d/граф.XML", 2, "/d/граф.XML"},
        {formats, "/d/граф.xml", 1, "/d/граф.xml"},
        {formats, "/d/граф.graphml", 3, "/d/граф.graphml"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.dialog.WithTypeExtension(c.name, c.type), c.saved)
            << c.name << " as type " << c.type;
}
