#pragma once

#include <cstdint>
#include <vector>

class QImage;
class TControl;
class TWinControl;

// What a control shows on the screen, read back as the screen's pixels: at a scale of 1.5 a control
// of 100 × 100 pixels of the layout gives 150 × 150.
struct TSnapshot {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels; // 0x00RRGGBB, row by row

    std::uint32_t At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
};

// What `control` shows now, with its children, painted afresh, in the screen's pixels.
TSnapshot Snapshot(TWinControl& control);
// What the window system holds of `control` now, as it was last painted.
TSnapshot ScreenSnapshot(TWinControl& control);
// The pixels of `image`; empty (0 x 0) for a null image.
TSnapshot SnapshotOfImage(const QImage& image);
// Screen pixels to a pixel of the layout (1 on a 96 dpi screen, 2 on a screen scaled to 200 %).
double PixelRatio(const TControl& control);
