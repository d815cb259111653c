#include "line_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace {

// Products of two coordinate differences can pass 2^63 for lines far outside the image.
__extension__ using Wide = __int128;

// Lines are drawn in batches of this many; fewer than kFewLines go on one thread, where starting
// another costs more than it saves.
constexpr std::size_t kBatch = 1 << 15;
constexpr std::size_t kFewLines = 64;

} // namespace

RasterLine MakeRasterLine(int x1, int y1, bool x1_low, bool y1_low, int x2, int y2, int width,
                          std::uint32_t color) {
    const long long dx = std::llabs(static_cast<long long>(x2) - x1);
    const long long dy = std::llabs(static_cast<long long>(y2) - y1);
    const bool x_major = dx >= dy;
    const long long major = x_major ? dx : dy;
    const long long minor = x_major ? dy : dx;
    int run = width;
    if (major > 0 && width > 1)
        run = static_cast<int>(
            std::lround(width * std::hypot(static_cast<double>(major), static_cast<double>(minor)) /
                        static_cast<double>(major)));
    const bool low = x_major ? y1_low : x1_low;
    RasterLine line;
    line.x1 = x1;
    line.y1 = y1;
    line.x2 = x2;
    line.y2 = y2;
    line.first = low ? -run / 2 : -(run - 1) / 2;
    line.run = run;
    line.color = color;
    return line;
}

void LineRaster::Start(std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride) {
    pending_.clear();
    pixels_ = pixels;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    stride_ = stride;
    columns_of_tiles_ = (width_ + kTile - 1) / kTile;
    const int rows_of_tiles = (height_ + kTile - 1) / kTile;
    const auto tiles = static_cast<std::size_t>(columns_of_tiles_) * rows_of_tiles;
    black_.assign(tiles, 0);
    tile_pixels_.assign(tiles, 0);
    for (int r = 0; r < rows_of_tiles; ++r) {
        const int rows = std::min(kTile, height_ - r * kTile);
        for (int c = 0; c < columns_of_tiles_; ++c) {
            const int columns = std::min(kTile, width_ - c * kTile);
            tile_pixels_[static_cast<std::size_t>(r) * columns_of_tiles_ + c] =
                static_cast<std::uint16_t>(rows * columns);
        }
    }
}

void LineRaster::Add(const RasterLine& line) {
    if (pending_.empty())
        pending_.reserve(kBatch);
    pending_.push_back(line);
    if (pending_.size() >= kBatch)
        Flush();
}

void LineRaster::Flush() noexcept {
    if (pending_.empty())
        return;
    if (pixels_ == nullptr || width_ == 0 || height_ == 0) {
        pending_.clear();
        return;
    }
    // Bands of whole rows of tiles, so that no tile's count is shared by two threads.
    const int rows_of_tiles = (height_ + kTile - 1) / kTile;
    const int bands = pending_.size() < kFewLines ? 1 : std::min(threads_, rows_of_tiles);
    std::array<Band, kMaxThreads> split{};
    for (int k = 0; k < bands; ++k) {
        split[static_cast<std::size_t>(k)] = {
            rows_of_tiles * k / bands * kTile,
            std::min(height_, rows_of_tiles * (k + 1) / bands * kTile)};
    }
    // Band 0 is drawn here, the others each on a helper thread, joined before the batch ends. A
    // helper that cannot be started leaves its band to this thread.
    std::array<std::thread, kMaxThreads> helpers;
    std::array<bool, kMaxThreads> here{};
    here[0] = true;
    for (std::size_t k = 1; k < static_cast<std::size_t>(bands); ++k) {
        try {
            helpers[k] = std::thread([this, band = split[k]] { DrawBand(band); });
        } catch (...) {
            here[k] = true;
        }
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(bands); ++k) {
        if (here[k])
            DrawBand(split[k]);
    }
    for (std::thread& helper : helpers) {
        if (helper.joinable())
            helper.join();
    }
    pending_.clear();
}

void LineRaster::DrawBand(Band band) {
    for (const RasterLine& line : pending_) {
        const long long dx = std::llabs(static_cast<long long>(line.x2) - line.x1);
        const long long dy = std::llabs(static_cast<long long>(line.y2) - line.y1);
        if (dx >= dy)
            DrawLineInBand<true>(line, band);
        else
            DrawLineInBand<false>(line, band);
    }
}

bool LineRaster::TilesBlack(int row_tile_lo, int row_tile_hi, int column_tile_lo,
                            int column_tile_hi) const {
    for (int r = row_tile_lo; r <= row_tile_hi; ++r) {
        const std::size_t row = static_cast<std::size_t>(r) * columns_of_tiles_;
        for (int c = column_tile_lo; c <= column_tile_hi; ++c) {
            if (black_[row + c] != tile_pixels_[row + c])
                return false;
        }
    }
    return true;
}

void LineRaster::Plot(int x, int y, std::uint32_t color) {
    std::uint32_t& pixel = pixels_[static_cast<std::ptrdiff_t>(y) * stride_ + x];
    if (pixel == color)
        return;
    const std::size_t tile = static_cast<std::size_t>(y / kTile) * columns_of_tiles_ +
                             static_cast<std::size_t>(x / kTile);
    if (color == kOpaqueBlack)
        ++black_[tile];
    else if (pixel == kOpaqueBlack)
        --black_[tile];
    pixel = color;
}

// The steps of a line go along its major axis `a` (x when XMajor) from a1 to a2; at step s the line
// stands at a1 + s * sa on it and at b1 + sb * c(s) on the minor axis `b`, where c(s) counts the
// moves along b that the error term has made so far. Every step plots the run of pixels
// b + first .. b + first + run - 1 across the line. Only the steps whose pixels can fall into the
// band and the image are visited, found directly from c(s) and its inverse.
template <bool XMajor> void LineRaster::DrawLineInBand(const RasterLine& line, Band band) {
    const long long a1 = XMajor ? line.x1 : line.y1;
    const long long a2 = XMajor ? line.x2 : line.y2;
    const long long b1 = XMajor ? line.y1 : line.x1;
    const long long b2 = XMajor ? line.y2 : line.x2;
    const long long major = std::llabs(a2 - a1);
    const long long minor = std::llabs(b2 - b1);
    const int sa = a2 >= a1 ? 1 : -1;
    const int sb = b2 >= b1 ? 1 : -1;
    const long long e0 = major / 2;
    const long long first = line.first;
    const long long last = line.first + line.run - 1;

    // Where along a, and where across it, pixels may be written.
    const long long a_lo = XMajor ? 0 : band.top;
    const long long a_hi = XMajor ? width_ : band.bottom; // one past
    const long long b_lo = XMajor ? band.top : 0;
    const long long b_hi = XMajor ? band.bottom : width_; // one past

    // The moves along b after s steps, and the first step after which there are at least k.
    const auto moves = [&](long long s) -> long long {
        const Wide t = static_cast<Wide>(s) * minor - e0;
        return t > 0 ? static_cast<long long>((t + major - 1) / major) : 0;
    };
    const auto first_step_with = [&](long long k) -> long long {
        if (k <= 0)
            return 0;
        if (k > minor)
            return major + 1;
        return static_cast<long long>((static_cast<Wide>(k - 1) * major + e0) / minor) + 1;
    };

    long long s_lo = 0;
    long long s_hi = major;
    if (sa > 0) {
        s_lo = std::max(s_lo, a_lo - a1);
        s_hi = std::min(s_hi, a_hi - 1 - a1);
    } else {
        s_lo = std::max(s_lo, a1 - (a_hi - 1));
        s_hi = std::min(s_hi, a1 - a_lo);
    }
    if (sb > 0) {
        s_lo = std::max(s_lo, first_step_with(b_lo - last - b1));
        s_hi = std::min(s_hi, first_step_with(b_hi - first - b1) - 1);
    } else {
        s_lo = std::max(s_lo, first_step_with(b1 + first - b_hi + 1));
        s_hi = std::min(s_hi, first_step_with(b1 + last - b_lo + 1) - 1);
    }

    const bool black = line.color == kOpaqueBlack;
    long long s = s_lo;
    while (s <= s_hi) {
        // A stretch of steps within one tile along a.
        const long long a = a1 + s * sa;
        const long long a_tile = a / kTile;
        const long long to_edge = sa > 0 ? (a_tile + 1) * kTile - 1 - a : a - a_tile * kTile;
        const long long s_end = std::min(s_hi, s + to_edge);
        const long long c_start = moves(s);
        const long long b_start = b1 + sb * c_start;
        const long long b_end = b1 + sb * moves(s_end);
        if (black) {
            const long long lo = std::max(b_lo, std::min(b_start, b_end) + first);
            const long long hi = std::min(b_hi - 1, std::max(b_start, b_end) + last);
            const int t = static_cast<int>(a_tile);
            const int lo_tile = static_cast<int>(lo / kTile);
            const int hi_tile = static_cast<int>(hi / kTile);
            if (XMajor ? TilesBlack(lo_tile, hi_tile, t, t) : TilesBlack(t, t, lo_tile, hi_tile)) {
                s = s_end + 1;
                continue;
            }
        }
        long long error = static_cast<long long>(e0 - static_cast<Wide>(s) * minor +
                                                 static_cast<Wide>(c_start) * major);
        long long b = b_start;
        for (long long at = a; s <= s_end; ++s) {
            const int p_lo = static_cast<int>(std::max(b_lo, b + first));
            const int p_hi = static_cast<int>(std::min(b_hi - 1, b + last));
            for (int p = p_lo; p <= p_hi; ++p) {
                if (XMajor)
                    Plot(static_cast<int>(at), p, line.color);
                else
                    Plot(p, static_cast<int>(at), line.color);
            }
            error -= minor;
            if (error < 0) {
                error += major;
                b += sb;
            }
            at += sa;
        }
    }
}
