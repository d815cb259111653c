// The guide's window: the manual installed with the program, found from where the program runs.
#include "GuideWindow.h"

#include "Environment.h"
#include "Unit1.h"
#include "window_placement.h"

#include "application.h"

#include "file_path.h"

#include <filesystem>
#include <system_error>

TGuideForm* GuideForm = nullptr;

namespace {

constexpr const char* GuidePage = "index.html";

} // namespace

TGuideForm::TGuideForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Руководство");
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    SetBounds(0, 0, 800, 558);
    SetColor(clBtnFace);
    SetFont(TFont{"MS Sans Serif", 11, clWindowText});
    OnResize = [this](TObject* sender) { FormResize(sender); };

    HtmlView1 = new THtmlView(this);
    HtmlView1->SetParent(this);
    HtmlView1->SetBounds(0, 0, 800, 558);
    HtmlView1->SetTabOrder(0);

    // The teacher's shortcuts act here as in the main window.
    Form1->PopupMenu1->ShortCutsIn(this);
    Form1->MainMenu1->ShortCutsIn(this);
}

TGuideForm::~TGuideForm() {
    if (GuideForm == this)
        GuideForm = nullptr;
}

void TGuideForm::FormResize(TObject*) {
    HtmlView1->SetBounds(0, 0, Width(), Height());
}

std::string GuideFolder(const std::string& program) {
    // Installed, the guide lies among the program's data as the lesson graphs do; in the build
    // tree and on Windows in a folder beside the program.
    const std::filesystem::path beside = path_from_utf8(program).parent_path();
    for (const char* way : {GC_GUIDE_FROM_BIN, "guide"}) {
        const std::filesystem::path folder = (beside / way).lexically_normal();
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / GuidePage, error))
            return utf8_from_path(folder);
    }
    return {};
}

void ShowGuide() {
    const std::string folder = GuideFolder(ProgramFile());
    if (folder.empty()) {
        Application->MessageBox("Руководство не найдено: его файлы не установлены вместе с "
                                "программой. Установите программу заново.",
                                "Руководство", MB_OK | MB_ICONERROR);
        return;
    }
    if (GuideForm == nullptr) {
        // The guide's window belongs to the main window and goes with it.
        GuideForm = new TGuideForm(Form1);
        const TFrameWidths frame = FrameOrMainWindows(*GuideForm);
        PlaceBesideMainWindow(
            *GuideForm,
            {760, 480, MainWindowFrame().Height() - frame.Top - frame.Bottom, false, 0});
        GuideForm->HtmlView1->SetBounds(0, 0, GuideForm->Width(), GuideForm->Height());
    }
    const std::string page = utf8_from_path(path_from_utf8(folder) / GuidePage);
    if (!GuideForm->HtmlView1->LoadFromFile(page)) {
        Application->MessageBox("Не удалось открыть руководство «" + page + "».", "Руководство",
                                MB_OK | MB_ICONERROR);
        return;
    }
    GuideForm->Show();
}
