#include "app_fixture.h"
#include "Unit1Adoption.h"

#include "screen.h"

void AppFixture::SetUp() {
    Modal().Clear();
    SetAvailableMemory([] { return AvailableMemory; });
    SetWorkAreaSource([this](const TForm&) { return ScreenWorkArea(); });
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form1->Show();
    Application->ProcessMessages();
}

void AppFixture::TearDown() {
    SetAvailableMemory(nullptr);
    SetWorkAreaSource(nullptr);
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
