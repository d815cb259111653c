// The exercise window's two layouts, the wide one and the narrow one for a strip of the screen
// beside the drawing: every control lies whole inside the window, none over another, and each
// caption fits its control with the longest texts the window shows there.
#include "ExerciseWindow.h"
#include "app_fixture.h"

#include <string>
#include <vector>

namespace {

class ExerciseLayouts : public AppFixture, public testing::WithParamInterface<ExerciseLayout> {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        AdoptMatrix(MakeMatrix(6, {{0, 1}}));
        StartExercise();
        ASSERT_NE(ExerciseForm, nullptr);
        // The widest texts of the score: the largest graph's steps, a task's seed.
        ExerciseForm->StepLabel->SetCaption("Шаг 299999 из 299999");
        ExerciseForm->ErrorsLabel->SetCaption("Ошибок: 999");
        ExerciseForm->HintsLabel->SetCaption("Подсказок: 999");
        ExerciseForm->SeedLabel->SetCaption("задание 3-9999");
        ExerciseForm->LayOut(GetParam());
    }

    static bool Overlap(const TRect& a, const TRect& b) {
        return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
    }
};

TEST_P(ExerciseLayouts, EveryControlLiesInsideTheWindowClearOfTheOthers) {
    std::vector<TControl*> controls;
    for (TControl* c : ExerciseForm->Controls())
        if (c != nullptr && c->Visible())
            controls.push_back(c);
    const TRect client{0, 0, ExerciseForm->ClientWidth(), ExerciseForm->ClientHeight()};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const TRect r = controls[i]->BoundsRect();
        SCOPED_TRACE(controls[i]->Caption());
        EXPECT_TRUE(r.Left >= client.Left + 8 && r.Top >= client.Top + 7 &&
                    r.Right <= client.Right - 8 && r.Bottom <= client.Bottom - 7)
            << r.Left << "," << r.Top << " to " << r.Right << "," << r.Bottom;
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(Overlap(r, controls[j]->BoundsRect())) << "and " << controls[j]->Caption();
        if (dynamic_cast<TButton*>(controls[i]) != nullptr) {
            // The «&» before the Alt-letter is not shown.
            std::string shown = controls[i]->Caption();
            if (const std::size_t amp = shown.find('&'); amp != std::string::npos)
                shown.erase(amp, 1);
            EXPECT_LE(controls[i]->TextWidth(shown) + 8, r.Width());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Both, ExerciseLayouts,
                         testing::Values(ExerciseLayout::Wide, ExerciseLayout::Narrow),
                         [](const testing::TestParamInfo<ExerciseLayout>& info) {
                             return std::string(info.param == ExerciseLayout::Wide ? "Wide"
                                                                                   : "Narrow");
                         });

} // namespace
