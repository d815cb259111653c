#include "line_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <new>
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

void LineRaster::Grid::Start(int width, int height, int side) {
    columns = (width + side - 1) / side;
    const int rows = (height + side - 1) / side;
    const auto tiles = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    black.assign(tiles, 0);
    pixels.assign(tiles, 0);
    for (int r = 0; r < rows; ++r) {
        const int tall = std::min(side, height - r * side);
        for (int c = 0; c < columns; ++c) {
            const int wide = std::min(side, width - c * side);
            pixels[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                   static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(tall * wide);
        }
    }
}

void LineRaster::Start(std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride) {
    pending_.clear();
    StopCounting();
    NewGeneration();
    pixels_ = pixels;
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    stride_ = stride;
    // Without room for the tile counts the lines are drawn pixel by pixel, as fast as that goes.
    counted_ = false;
    try {
        tiles_.Start(width_, height_, kTile);
        small_tiles_.Start(width_, height_, kSmallTile);
        counted_ = true;
    } catch (const std::bad_alloc&) {
        tiles_ = Grid{};
        small_tiles_ = Grid{};
    }
}

bool LineRaster::StartCounting() noexcept {
    Flush();
    StopCounting();
    try {
        counts_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    counting_ = true;
    any_counted_ = false;
    ceiling_reached_.store(false, std::memory_order_relaxed);
    return true;
}

void LineRaster::StopCounting() noexcept {
    counting_ = false;
    counts_.clear();
    counts_.shrink_to_fit();
}

bool LineRaster::Remove(const RasterLine& line, std::uint32_t background) noexcept {
    Flush();
    if (!counting_ || ceiling_reached_.load(std::memory_order_relaxed) ||
        (any_counted_ && line.color != counted_colour_))
        return false;
    if (pixels_ != nullptr && width_ > 0 && height_ > 0)
        DrawLine<Pass::TakeBack>(line, Band{0, height_}, background);
    return true;
}

void LineRaster::NewGeneration() {
    if (++generation_ == 0) {
        // Stamps have come round: no old one may pass for the current one.
        recent_.assign(recent_.size(), Recent{});
        generation_ = 1;
    }
}

namespace {

bool SameLine(const RasterLine& a, const RasterLine& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.first == b.first &&
           a.run == b.run;
}

} // namespace

LineRaster::Recent* LineRaster::SlotFor(const RasterLine& line) {
    if (recent_.empty()) {
        try {
            recent_.resize(kRecentLines);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    std::uint64_t h = static_cast<std::uint32_t>(line.x1) |
                      static_cast<std::uint64_t>(static_cast<std::uint32_t>(line.y1)) << 32;
    h = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9u;
    h ^= static_cast<std::uint32_t>(line.x2) |
         static_cast<std::uint64_t>(static_cast<std::uint32_t>(line.y2)) << 32;
    h = (h ^ (h >> 31)) * 0x94D049BB133111EBu;
    h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(line.first)) * 31 +
         static_cast<std::uint32_t>(line.run);
    return &recent_[static_cast<std::size_t>((h ^ (h >> 32)) & (kRecentLines - 1))];
}

bool LineRaster::DrawnAgain(const RasterLine& line) {
    if (line.color != kOpaqueBlack) {
        // A colour may cover black pixels: what was drawn before proves nothing any more.
        NewGeneration();
        return false;
    }
    Recent* slot = SlotFor(line);
    if (slot == nullptr)
        return false; // every line is drawn
    if (slot->generation == generation_ && SameLine(slot->line, line))
        return true;
    slot->line = line;
    slot->generation = generation_;
    return false;
}

bool LineRaster::CountedAgain(const RasterLine& line) {
    Recent* slot = SlotFor(line);
    if (slot == nullptr)
        return false; // every line is counted by itself
    if (slot->generation == generation_ && slot->pending < pending_.size() &&
        SameLine(pending_[slot->pending], line)) {
        pending_[slot->pending].times += line.times;
        return true;
    }
    slot->line = line;
    slot->generation = generation_;
    slot->pending = pending_.size();
    return false;
}

void LineRaster::Add(const RasterLine& line) {
    if (counting_) {
        // Counted lines are all drawn: a pixel must know every line that covers it.
        if (any_counted_ && line.color != counted_colour_) {
            Flush();
            StopCounting();
        } else {
            counted_colour_ = line.color;
            any_counted_ = true;
        }
    }
    if (counting_ ? CountedAgain(line) : DrawnAgain(line))
        return;
    try {
        if (pending_.empty())
            pending_.reserve(kBatch);
        pending_.push_back(line);
    } catch (const std::bad_alloc&) {
        // No room to collect it: the lines so far, then this one, drawn here at once.
        Flush();
        if (pixels_ != nullptr && width_ > 0 && height_ > 0)
            DrawLines(&line, 1, Band{0, height_});
        return;
    }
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
            helpers[k] = std::thread(
                [this, band = split[k]] { DrawLines(pending_.data(), pending_.size(), band); });
        } catch (...) {
            here[k] = true;
        }
    }
    for (std::size_t k = 0; k < static_cast<std::size_t>(bands); ++k) {
        if (here[k])
            DrawLines(pending_.data(), pending_.size(), split[k]);
    }
    for (std::thread& helper : helpers) {
        if (helper.joinable())
            helper.join();
    }
    pending_.clear();
    // The places in pending_ that the table remembers are gone.
    if (counting_)
        NewGeneration();
}

template <LineRaster::Pass How>
void LineRaster::DrawLine(const RasterLine& line, Band band, std::uint32_t background) {
    const long long dx = std::llabs(static_cast<long long>(line.x2) - line.x1);
    const long long dy = std::llabs(static_cast<long long>(line.y2) - line.y1);
    if (dx >= dy)
        DrawLineInBand<true, How>(line, band, background);
    else
        DrawLineInBand<false, How>(line, band, background);
}

void LineRaster::DrawLines(const RasterLine* lines, std::size_t count, Band band) {
    if (counting_) {
        for (std::size_t k = 0; k < count; ++k)
            DrawLine<Pass::Count>(lines[k], band);
        return;
    }
    for (std::size_t k = 0; k < count; ++k)
        DrawLine<Pass::Draw>(lines[k], band);
}

void LineRaster::Change(std::uint32_t& pixel, int x, int y, std::uint32_t color) {
    const int change = color == kOpaqueBlack ? 1 : pixel == kOpaqueBlack ? -1 : 0;
    if (change != 0 && counted_) {
        tiles_.black[tiles_.Index(x / kTile, y / kTile)] += change;
        small_tiles_.black[small_tiles_.Index(x / kSmallTile, y / kSmallTile)] += change;
    }
    pixel = color;
}

// The steps of a line go along its major axis `a` (x when XMajor) from a1 to a2; at step s the line
// stands at a1 + s * sa on it and at b1 + sb * c(s) on the minor axis `b`, where c(s) counts the
// moves along b that the error term has made so far. Every step plots the run of pixels
// b + first .. b + first + run - 1 across the line. Only the steps whose pixels can fall into the
// band and the image are visited, found directly from c(s) and its inverse.
template <bool XMajor, LineRaster::Pass How>
void LineRaster::DrawLineInBand(const RasterLine& line, Band band, std::uint32_t background) {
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

    // The moves along b after s steps, and the first step after which there are at least k. A line
    // within 2^31 pixels keeps the products within 64 bits.
    const bool short_line = major < (1LL << 31);
    const auto moves = [&](long long s) -> long long {
        if (short_line) {
            const long long t = s * minor - e0;
            return t > 0 ? (t + major - 1) / major : 0;
        }
        const Wide t = static_cast<Wide>(s) * minor - e0;
        return t > 0 ? static_cast<long long>((t + major - 1) / major) : 0;
    };
    const auto first_step_with = [&](long long k) -> long long {
        if (k <= 0)
            return 0;
        if (k > minor)
            return major + 1;
        if (short_line)
            return ((k - 1) * major + e0) / minor + 1;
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
    // Across the line, only a line that crosses an edge of the band or the image needs its steps
    // narrowed down; one that lies wholly outside has none.
    const long long b_min = std::min(b1, b2) + first;
    const long long b_max = std::max(b1, b2) + last;
    if (b_max < b_lo || b_min >= b_hi)
        return;
    if (b_min >= b_lo && b_max < b_hi) {
        // Every step's run lies across the band: nothing to narrow.
    } else if (sb > 0) {
        s_lo = std::max(s_lo, first_step_with(b_lo - last - b1));
        s_hi = std::min(s_hi, first_step_with(b_hi - first - b1) - 1);
    } else {
        s_lo = std::max(s_lo, first_step_with(b1 + first - b_hi + 1));
        s_hi = std::min(s_hi, first_step_with(b1 + last - b_lo + 1) - 1);
    }
    if (s_lo > s_hi)
        return;

    // Whether the pixels across the steps with moves c_lo..c_hi along b, at a in the tiles
    // a_tile of `grid`, lie in tiles black throughout.
    const auto black_across = [&](const Grid& grid, int side, long long a_tile, long long c_lo,
                                  long long c_hi) {
        const long long from = b1 + sb * c_lo;
        const long long to = b1 + sb * c_hi;
        const long long lo = std::max(b_lo, std::min(from, to) + first);
        const long long hi = std::min(b_hi - 1, std::max(from, to) + last);
        const int t = static_cast<int>(a_tile);
        const int lo_tile = static_cast<int>(lo / side);
        const int hi_tile = static_cast<int>(hi / side);
        return XMajor ? grid.Black(lo_tile, hi_tile, t, t) : grid.Black(t, t, lo_tile, hi_tile);
    };
    // Counted lines visit every pixel: each one counts.
    const bool black = How == Pass::Draw && line.color == kOpaqueBlack && counted_;
    // The moves after s steps lie within s * slope plus or minus one half; a margin of one more
    // on each side keeps the estimate safe from rounding.
    const double slope = major > 0 ? static_cast<double>(minor) / static_cast<double>(major) : 0;

    long long s = s_lo;
    bool exact = false; // b and error below belong to step s
    long long b = 0;
    long long error = 0;
    while (s <= s_hi) {
        // A stretch of steps within one tile along a.
        const long long a_start = a1 + s * sa;
        const long long tile = a_start / kTile;
        const long long s_end = std::min(
            s_hi, s + (sa > 0 ? (tile + 1) * kTile - 1 - a_start : a_start - tile * kTile));
        if (black) {
            // Truncation is the floor here: nothing is negative.
            const long long c_lo =
                std::max(0LL, static_cast<long long>(static_cast<double>(s) * slope) - 1);
            const long long c_hi =
                std::min(minor, static_cast<long long>(static_cast<double>(s_end) * slope) + 2);
            if (black_across(tiles_, kTile, tile, c_lo, c_hi)) {
                s = s_end + 1;
                exact = false;
                continue;
            }
        }
        if (!exact) {
            const long long c = moves(s);
            b = b1 + sb * c;
            error = static_cast<long long>(e0 - static_cast<Wide>(s) * minor +
                                           static_cast<Wide>(c) * major);
            exact = true;
        }
        const auto step = [&] {
            error -= minor;
            if (error < 0) {
                error += major;
                b += sb;
            }
        };
        // The stretch in small tiles along a: one that is black throughout is stepped over,
        // the others drawn step by step.
        while (s <= s_end) {
            long long at = a1 + s * sa;
            const long long small = at / kSmallTile;
            const long long small_end = std::min(
                s_end, s + (sa > 0 ? (small + 1) * kSmallTile - 1 - at : at - small * kSmallTile));
            const long long c = sb * (b - b1);
            if (black && black_across(small_tiles_, kSmallTile, small, c, c + (small_end - s))) {
                for (; s <= small_end; ++s)
                    step();
                continue;
            }
            for (; s <= small_end; ++s) {
                const int p_lo = static_cast<int>(std::max(b_lo, b + first));
                const int p_hi = static_cast<int>(std::min(b_hi - 1, b + last));
                for (int p = p_lo; p <= p_hi; ++p) {
                    const int x = XMajor ? static_cast<int>(at) : p;
                    const int y = XMajor ? p : static_cast<int>(at);
                    std::uint32_t& pixel = pixels_[static_cast<std::ptrdiff_t>(y) * stride_ + x];
                    if constexpr (How == Pass::Draw) {
                        if (pixel != line.color)
                            Change(pixel, x, y, line.color);
                    } else {
                        Count& count =
                            counts_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                    static_cast<std::size_t>(x)];
                        if constexpr (How == Pass::Count) {
                            if (count < kCountCeiling) {
                                const std::uint64_t more =
                                    static_cast<std::uint64_t>(count) + line.times;
                                count =
                                    more < kCountCeiling ? static_cast<Count>(more) : kCountCeiling;
                                if (count == kCountCeiling)
                                    ceiling_reached_.store(true, std::memory_order_relaxed);
                            }
                            if (pixel != line.color)
                                Change(pixel, x, y, line.color);
                        } else if (count > 0 && --count == 0) {
                            Change(pixel, x, y, background);
                        }
                    }
                }
                step();
                at += sa;
            }
        }
    }
}
