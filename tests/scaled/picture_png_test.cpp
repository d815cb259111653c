// The drawing saved as PNG on a scaled screen holds the screen's pixels, not the layout's.
#include "app_fixture.h"
#include "png_file.h"
#include "snapshot.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>

using ScaledPicture = AppFixture;

TEST_F(ScaledPicture, PngHoldsTheScreensPixels) {
    AdoptMatrix(MakeMatrix(8, {{0, 4}, {1, 6}, {2, 5}}));
    for (int k = 0; k < 9; ++k)
        SearchStep();
    // A writable array, because mkdtemp puts the name it made in place of the X's.
    char pattern[] = "/tmp/scaled-picture.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string path = std::string(pattern) + "/граф.png";
    ASSERT_EQ(SavePictureFile(path), "");
    const TSnapshot png = ReadPngFile(path);
    // The file goes first: rmdir removes only an empty directory.
    std::remove(path.c_str());
    ::rmdir(pattern);
    const TSnapshot window = Snapshot(*Form1->Panel1);
    // The panel is 545 layout pixels wide, so at a ratio of 2 the picture must be 1090 wide.
    EXPECT_EQ(png.Width, std::lround(545 * PixelRatio(*Form1->Panel1)));
    EXPECT_EQ(png.Width, window.Width);
    EXPECT_EQ(png.Height, window.Height);
    EXPECT_TRUE(png.Pixels == window.Pixels);
}
