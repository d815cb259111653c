/*
 * Checks how TCSpinEdit turns typed text into a number within its bounds, and when the text itself
 * is rewritten to match. The table cases type a text, read the value, commit, and read both again.
 * The two tests after it cover a rewrite caused by reading alone and one caused by a button click.
 */
#include "button.h"
#include "form.h"
#include "spin_edit.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct SpinCase {
    const char* typed;
    int min, max;
    int value;         // what Value() gives
    const char* after; // the text once the spin edit has lost the focus
};

void PrintTo(const SpinCase& c, std::ostream* out) {
    *out << '"' << c.typed << "\" in " << c.min << ".." << c.max;
}

class SpinEditClamping : public testing::TestWithParam<SpinCase> {};

// Value() is read before Commit() too, so the clamping must not depend on the commit. Commit()
// stands for the loss of focus here, as the form is never shown.
TEST_P(SpinEditClamping, ValueStaysWithinTheBoundsAndTheTextFollowsOnFocusLoss) {
    const SpinCase& c = GetParam();
    TForm form(nullptr);
    auto* spin = new TCSpinEdit(&form);
    spin->SetParent(&form);
    spin->SetMinValue(c.min);
    spin->SetMaxValue(c.max);
    spin->SetText(c.typed);
    EXPECT_EQ(spin->Value(), c.value);
    spin->Commit();
    EXPECT_EQ(spin->Text(), c.after);
    EXPECT_EQ(spin->Value(), c.value);
}

// A number out of range goes to the nearer bound, even with twenty digits, too many for 64 bits.
// Text that is not wholly an integer gives the minimum: "12ab" reads as 0, not 12.
INSTANTIATE_TEST_SUITE_P(
    Typed, SpinEditClamping,
    testing::Values(SpinCase{"8", 1, 99999, 8, "8"}, SpinCase{"0", 1, 99999, 1, "1"},
                    SpinCase{"150", 0, 100, 100, "100"}, SpinCase{"-7", 0, 100, 0, "0"},
                    SpinCase{"99999", 1, 99999, 99999, "99999"},
                    SpinCase{"100000", 1, 99999, 99999, "99999"},
                    SpinCase{"99999999999999999999", 1, 99999, 99999, "99999"},
                    SpinCase{"-99999999999999999999", 1, 99999, 1, "1"},
                    SpinCase{" 42 ", 0, 100, 42, "42"}, SpinCase{"+5", 0, 100, 5, "5"},
                    SpinCase{"abc", 1, 99999, 1, "1"}, SpinCase{"", 0, 100, 0, "0"},
                    SpinCase{"4.5", 1, 99999, 1, "1"}, SpinCase{"12ab", 0, 100, 0, "0"}));

TEST(SpinEdit, ReadingANonNumberPutsTheMinimumIntoTheText) {
    TForm form(nullptr);
    auto* spin = new TCSpinEdit(&form);
    spin->SetParent(&form);
    spin->SetMinValue(1);
    spin->SetMaxValue(99999);
    spin->SetText("vier");
    EXPECT_EQ(spin->Value(), 1);
    EXPECT_EQ(spin->Text(), "1");
}

TEST(SpinEdit, AButtonClickCommitsTheTypedValueFirst) {
    TForm form(nullptr);
    auto* spin = new TCSpinEdit(&form);
    spin->SetParent(&form);
    spin->SetMinValue(1);
    spin->SetMaxValue(99999);
    spin->SetText("0");
    auto* button = new TButton(&form);
    button->SetParent(&form);
    std::string seen;
    // The handler reads Text() and not Value(), since reading the value can itself rewrite the
    // text and would hide a missing commit.
    button->OnClick = [&](TObject*) { seen = spin->Text(); };
    form.Show();
    button->Click();
    EXPECT_EQ(seen, "1");
}

} // namespace
