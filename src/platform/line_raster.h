#pragma once

// Drawing solid lines straight into an image of 32-bit pixels, as the paint box does it.
//
// Each line is a run of pixels across it for every step along its longer axis, as long as the
// pen's width measured square to the line needs. Lines are collected and drawn in batches: the
// image is cut into horizontal bands, and each band is drawn by one thread, all lines of the batch
// in the order they came, clipped to the band. The bands share no pixel and no bookkeeping, and the
// helper thread is joined before a batch returns, so the result is pixel for pixel that of drawing
// every line in turn on one thread.
//
// A black line the same as one drawn lately, on a picture of black lines, is not drawn again: a
// graph of many vertices has many edges that meet in the same pixels. Pixels that already have the
// line's colour are not written again. For every tile of 16 x 16 pixels, and of 4 x 4, the raster
// counts how many are opaque black, so a black line skips, without looking at its pixels, every
// stretch that lies in tiles already black throughout: a dense drawing covers much of its area
// many times over.
//
// A line can also be taken back, exactly, once the raster counts its lines (StartCounting): then
// every pixel remembers how many lines cover it, every line is drawn whole and none is left out,
// and a line taken back gives the background only to the pixels that no other line covers.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

// One line in the image's pixels.
struct RasterLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    // Where the run across the line begins, relative to the line's pixel, and how many pixels it
    // has.
    int first = 0;
    int run = 1;
    std::uint32_t color = 0;
    // While the raster counts its lines: how many lines of the picture this one stands for.
    std::uint32_t times = 1;
};

// The line from (x1, y1) to (x2, y2) in pixels with a pen `width` pixels wide. `x1_low` and
// `y1_low` say whether the start's layout position lies in the first half of its pixel: a run of
// an even number of pixels then reaches one further back than forward.
RasterLine MakeRasterLine(int x1, int y1, bool x1_low, bool y1_low, int x2, int y2, int width,
                          std::uint32_t color);

class LineRaster {
public:
    // How many threads a batch may use, 1 to kMaxThreads; a batch of few lines, or a low image,
    // uses one.
    static constexpr int kMaxThreads = 8;
    explicit LineRaster(int threads = 2) : threads_(std::clamp(threads, 1, kMaxThreads)) {}

    static constexpr int kTile = 16;
    static constexpr int kSmallTile = 4;
    static constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

    // The image to draw on from now on: `stride` pixels from one row to the next. Its pixels must
    // not be opaque black, as after a fill with any other colour; pending lines are dropped.
    void Start(std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride);

    // Adds a line; it is drawn with the next batch, at the latest by Flush(). Where there is no
    // memory to collect it or to count the black tiles, it is drawn at once, or without skipping:
    // a paint never fails for want of the raster's memory.
    void Add(const RasterLine& line);

    // Draws every pending line. The image holds all lines added so far when it returns. It
    // throws nothing: a helper thread that cannot be started leaves its band to this one.
    void Flush() noexcept;

    // What counting the lines takes, per pixel of the image.
    using Count = std::uint16_t;
    static constexpr std::size_t kCountBytes = sizeof(Count);

    // From now until the next Start, every pixel counts the lines that cover it, so that a line can
    // be taken back by Remove. The image must hold no line yet, as just after Start, and the lines
    // counted must all have one colour: a line of another one ends the counting. False, and no
    // counting, where there is no memory for the counts.
    bool StartCounting() noexcept;
    bool Counting() const { return counting_; }
    // Takes back `line`, added earlier since StartCounting: each pixel it covers counts one line
    // fewer, and those that no line covers any more get `background`. False, and nothing changed,
    // where the lines are not counted, or where a pixel met more lines than a count can tell.
    bool Remove(const RasterLine& line, std::uint32_t background) noexcept;

private:
    struct Band {
        int top;
        int bottom; // one past the last row
    };

    // Square tiles of `side` pixels over the image, row by row: how many of each tile's pixels are
    // opaque black, and how many pixels of the image it has.
    struct Grid {
        int columns = 0;
        std::vector<std::uint16_t> black;
        std::vector<std::uint16_t> pixels;

        void Start(int width, int height, int side);
        std::size_t Index(int column, int row) const {
            return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                   static_cast<std::size_t>(column);
        }
        // Whether every tile of the rows and columns given, both ends included, is black
        // throughout.
        bool Black(int row_lo, int row_hi, int column_lo, int column_hi) const {
            for (int r = row_lo; r <= row_hi; ++r) {
                for (int c = column_lo; c <= column_hi; ++c) {
                    const std::size_t at = Index(c, r);
                    if (black[at] != pixels[at])
                        return false;
                }
            }
            return true;
        }
    };

    // What a line does to its pixels: draws them, draws and counts them, or takes them back.
    enum class Pass { Draw, Count, TakeBack };

    void DrawLines(const RasterLine* lines, std::size_t count, Band band);
    template <bool XMajor, Pass How>
    void DrawLineInBand(const RasterLine& line, Band band, std::uint32_t background = 0);
    template <Pass How>
    void DrawLine(const RasterLine& line, Band band, std::uint32_t background = 0);
    // Gives the pixel at (x, y), which has another colour, the colour `color`, and counts it.
    void Change(std::uint32_t& pixel, int x, int y, std::uint32_t color);

    std::uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::ptrdiff_t stride_ = 0;
    // Large tiles let a line pass quickly over what is black already; small ones let it find the
    // few pixels still to draw near its ends.
    Grid tiles_;
    Grid small_tiles_;
    bool counted_ = false; // the grids count the image's black pixels
    // A black line the same as one drawn since the image was started, with only black lines
    // drawn since, would change no pixel: it is left out. The lines drawn lately are kept in a
    // small table, one per slot, the newest winning; a generation stamp older than the current
    // one marks a slot as empty.
    //
    // While counting, a line the same as one pending in this batch adds to that one's `times`
    // instead: many vertices to a pixel make many edges one line, whose pixels are then counted
    // once for all of them.
    struct Recent {
        RasterLine line;
        std::uint32_t generation = 0;
        std::size_t pending = 0; // while counting: where the line waits in pending_
    };
    static constexpr std::size_t kRecentLines = 1 << 15;
    // The slot of the table for `line`, or null where there is no memory for the table.
    Recent* SlotFor(const RasterLine& line);
    bool DrawnAgain(const RasterLine& line);
    bool CountedAgain(const RasterLine& line);
    void NewGeneration();
    std::vector<Recent> recent_;
    std::uint32_t generation_ = 1;

    // While counting: per pixel of the image, row by row, how many lines cover it; a count that
    // reaches kCountCeiling stays there and the counts can take no line back any more.
    static constexpr Count kCountCeiling = 0xFFFF;
    bool counting_ = false;
    std::uint32_t counted_colour_ = 0;
    bool any_counted_ = false;
    std::vector<Count> counts_;
    std::atomic<bool> ceiling_reached_{false};
    void StopCounting() noexcept;

    std::vector<RasterLine> pending_;
    int threads_;
};
