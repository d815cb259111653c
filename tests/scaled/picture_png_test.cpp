// The drawing saved as PNG on a scaled screen holds the screen's pixels, not the layout's.
#include "app_fixture.h"
#include "png_file.h"
#include "snapshot.h"
#include "temp_folder.h"

#include <cmath>
#include <cstdio>
#include <string>

using ScaledPicture = AppFixture;

TEST_F(ScaledPicture, PngHoldsTheScreensPixels) {
    AdoptMatrix(MakeMatrix(8, {{0, 4}, {1, 6}, {2, 5}}));
    for (int k = 0; k < 9; ++k)
        SearchStep();
    const TempFolder folder("scaled-picture");
    const std::string path = folder.file("граф.png");
    ASSERT_EQ(SavePictureFile(path), "");
    const TSnapshot png = ReadPngFile(path);
    const TSnapshot window = Snapshot(*Form1->Panel1);
    EXPECT_EQ(png.Width, std::lround(545 * PixelRatio(*Form1->Panel1)));
    EXPECT_EQ(png.Width, window.Width);
    EXPECT_EQ(png.Height, window.Height);
    EXPECT_TRUE(png.Pixels == window.Pixels);
}
