#include "app_fixture.h"

#include "Environment.h"
#include "save_dialog.h"

void AppFixture::SetUp() {
    Modal().Clear();
    // Each test is a run of its own, also where the tests of a program share one process.
    ForgetSaveFolder();
    Environment environment = MachineEnvironment();
    environment.available_memory = [] { return AvailableMemory; };
    environment.platform.WorkArea = [this](const TForm&) { return ScreenWorkArea(); };
    // What a title bar needs depends on the window manager's font: none, unless a test says.
    environment.platform.TitleBarWidth = [](const TForm&, int) { return 0; };
    SetUpEnvironment(environment);
    UseEnvironment(std::move(environment));
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->Show();
    Application->ProcessMessages();
}

void AppFixture::TearDown() {
    UseEnvironment(MachineEnvironment());
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
    Application->ProcessMessages();
}

std::unique_ptr<CONNECTIVITY_MATRIX> MakeMatrix(int n,
                                                std::initializer_list<std::pair<int, int>> edges) {
    auto matrix = std::make_unique<CONNECTIVITY_MATRIX>(n);
    for (const auto& [u, v] : edges)
        matrix->cell(u, v) = 1;
    return matrix;
}
