// The caption of a square: the number without names, the name cut to fit with «…».
#include "vertex_caption.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VertexCaption, ANameThatFitsIsWholeALongerOneIsCutWithAnEllipsis) {
    EXPECT_EQ(square_caption(VertexNames(), 99998), "99999") << "numbers are never cut";
    const VertexNames names({"А", "П12", "Вася", "Москва", "Новый\nгород", "中文字", "ab"});
    EXPECT_EQ(square_caption(names, 0), "А");
    EXPECT_EQ(square_caption(names, 1), "П12");
    EXPECT_EQ(square_caption(names, 2), "Вася");
    EXPECT_EQ(square_caption(names, 3), "М…");
    EXPECT_EQ(square_caption(names, 4), "Но…");
    EXPECT_EQ(square_caption(names, 5), "中…");
    EXPECT_EQ(square_caption(names, 6), "ab");
    for (int v = 0; v < 7; ++v)
        EXPECT_LE(caption_width(square_caption(names, v)), PictureCaptionRoom) << v;
    // A line break is a space on the square's one line; so is a tab.
    EXPECT_EQ(fitted_caption("a\tb", 100), "a b");
    EXPECT_EQ(fitted_caption("abc", 0), "…");
}

} // namespace
