// The guide «Руководство» and the About box: the guide names every command of the menus and shows
// its pictures, is found beside the program wherever it runs from, and is missed with a message;
// the About box shows the name, the version, the licence's own text and Qt's notice.
#include "AboutBox.h"
#include "GuideWindow.h"
#include "app_fixture.h"
#include "file_text.h"
#include "keyboard.h"
#include "menu_bar.h"
#include "temp_folder.h"
#include "wait.h"

#include "about_dialog.h"
#include "file_path.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path GuideSource = path_from_utf8(GC_GUIDE_SOURCE);

// What a caption reads in the menu: without its & marks.
std::string Shown(const std::string& caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

void CollectCaptions(const std::vector<TMenuItem*>& items, std::vector<std::string>& captions) {
    for (const TMenuItem* item : items) {
        if (item->Caption() != "-")
            captions.push_back(Shown(item->Caption()));
        CollectCaptions(item->Items(), captions);
    }
}

class Guide : public AppFixture {
protected:
    // The program runs from `folder`: what is installed with it lies there.
    void RunFrom(const fs::path& folder) {
        const std::string program = utf8_from_path(folder / "graph-components");
        ChangeEnvironment(
            [&program](Environment& e) { e.program_file = [program] { return program; }; });
    }
    TempFolder folder_{"guide"};
};

} // namespace

// Every menu's title and every item of the menu bar and of the context menu, as the window has them
// now, is named in the guide: a command added later and left out of the guide fails here.
TEST_F(Guide, NamesEveryCommandOfTheMenus) {
    const std::string guide = ReadAll(GuideSource / "index.html");
    ASSERT_FALSE(guide.empty());
    std::vector<std::string> captions;
    CollectCaptions(Form1->MainMenu1->Items(), captions);
    CollectCaptions(Form1->PopupMenu1->Items(), captions);
    ASSERT_GT(captions.size(), 30u);
    for (const std::string& caption : captions)
        EXPECT_NE(guide.find(caption), std::string::npos) << "«" << caption << "»";
}

// The guide's pictures are all there, and no picture lies unused.
TEST_F(Guide, ShowsEachOfItsPicturesAndOnlyThose) {
    const std::string guide = ReadAll(GuideSource / "index.html");
    std::set<std::string> shown;
    const std::string mark = "<img src=\"";
    for (std::size_t at = guide.find(mark); at != std::string::npos; at = guide.find(mark, at)) {
        at += mark.size();
        shown.insert(guide.substr(at, guide.find('"', at) - at));
    }
    EXPECT_FALSE(shown.empty());
    for (const std::string& name : shown)
        EXPECT_TRUE(fs::is_regular_file(GuideSource / path_from_utf8(name))) << name;
    for (const auto& entry : fs::directory_iterator(GuideSource / "images"))
        EXPECT_EQ(shown.count("images/" + utf8_from_path(entry.path().filename())), 1u)
            << entry.path();
}

// GIVEN the guide in guide/ beside the program (the build tree, the Windows edition), THEN it is
// found; a folder without its page is no guide.
TEST_F(Guide, IsFoundInItsFolderBesideTheProgram) {
    const std::string program = utf8_from_path(folder_ / "graph-components");
    EXPECT_EQ(GuideFolder(program), "");
    fs::create_directories(folder_ / "guide");
    EXPECT_EQ(GuideFolder(program), "");
    fs::copy_file(GuideSource / "index.html", folder_ / "guide" / "index.html");
    EXPECT_EQ(GuideFolder(program), utf8_from_path(folder_ / "guide"));
}

// GIVEN no guide where the program runs, WHEN F1 is pressed, THEN a box says so in Russian and no
// window opens.
TEST_F(Guide, MissingIsARussianMessage) {
    RunFrom(folder_.path());
    ASSERT_TRUE(WaitUntil([] { return Form1->Active(); }, 5000));
    PressKey(VK_F1);
    ASSERT_EQ(Modal().shown.size(), 1u);
    EXPECT_EQ(Modal().shown[0].caption, "Руководство");
    EXPECT_NE(Modal().shown[0].text.find("Руководство не найдено"), std::string::npos);
    EXPECT_EQ(GuideForm, nullptr);
}

// GIVEN the guide beside the program, WHEN «Руководство» is chosen twice, THEN one window shows its
// page, on the screen.
TEST_F(Guide, OpensInAWindowOfItsOwnOnce) {
    if (!MenuItemsTakeSentChoices())
        GTEST_SKIP() << "the offscreen menus of this Qt take no sent choice";

    fs::copy(GuideSource, folder_ / "guide", fs::copy_options::recursive);
    RunFrom(folder_.path());
    ClickBarMenu(*Form1, "&Справка");
    ClickOpenMenuItem("&Руководство");
    ASSERT_NE(GuideForm, nullptr);
    EXPECT_TRUE(Modal().shown.empty());
    TGuideForm* first = GuideForm;
    EXPECT_TRUE(first->Visible());
    EXPECT_EQ(first->Caption(), "Руководство");
    EXPECT_NE(first->HtmlView1->DocumentTitle().find("Руководство"), std::string::npos);
    EXPECT_LE(first->Left() + first->ClientWidth(), ScreenWorkArea().Right);
    FindMenuItem(*Form1->MainMenu1, "&Руководство")->Click();
    EXPECT_EQ(GuideForm, first);
}

namespace {

const std::string Licence = ReadAll(path_from_utf8(GC_SOURCE_DIR) / "LICENSE");

const ScriptedModalHost::AboutShown& AboutShownNow(ScriptedModalHost& modal) {
    FindMenuItem(*Form1->MainMenu1, "&О программе")->Click();
    EXPECT_EQ(modal.about_boxes.size(), 1u);
    static const ScriptedModalHost::AboutShown none;
    return modal.about_boxes.empty() ? none : modal.about_boxes.back();
}

} // namespace

// «О программе» names the program and its version, holds the MIT licence word for word as LICENSE
// has it, and says which Qt the program runs on under the LGPL.
TEST_F(Guide, AboutBoxShowsTheNameVersionLicenceAndQtsNotice) {
    RunFrom(folder_.path());
    const ScriptedModalHost::AboutShown& box = AboutShownNow(Modal());
    EXPECT_EQ(box.title, "О программе");
    EXPECT_EQ(box.name, "Выявление компонент связности на графе");
    ASSERT_FALSE(box.lines.empty());
    EXPECT_EQ(box.lines[0], "Версия " GC_VERSION);
    ASSERT_EQ(box.sections.size(), 2u);
    ASSERT_FALSE(Licence.empty());
    EXPECT_EQ(box.sections[0].Text, Licence);
    EXPECT_NE(box.sections[0].Heading.find("MIT"), std::string::npos);
    const std::string& qt = box.sections[1].Text;
    EXPECT_NE(qt.find("Qt " + QtLibraryVersion()), std::string::npos);
    EXPECT_NE(qt.find("LGPL"), std::string::npos);
    EXPECT_NE(qt.find("apt-get source qt6-base"), std::string::npos);
}

// GIVEN the Qt libraries shipped beside the program with their notice in licenses/Qt.txt (the
// Windows edition), THEN the About box shows that notice.
TEST_F(Guide, AboutBoxShowsTheNoticeOfTheQtShippedWithTheProgram) {
    fs::create_directories(folder_ / "licenses");
    const std::string notice = "Qt 6.4.2 (Qt6Core.dll) ... a build of the same Qt version put in "
                               "their place replaces them.\n";
    std::ofstream(folder_ / "licenses" / "Qt.txt") << notice;
    RunFrom(folder_.path());
    const ScriptedModalHost::AboutShown& box = AboutShownNow(Modal());
    ASSERT_EQ(box.sections.size(), 2u);
    EXPECT_NE(box.sections[1].Text.find(notice), std::string::npos);
    EXPECT_EQ(box.sections[1].Text.find("libqt6core6"), std::string::npos);
}
