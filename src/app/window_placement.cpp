/*
 * Chooses where the program's other windows go so that they cover as little as possible of what
 * must stay visible. A caller describes the window's wish and what to keep clear of, FindPlace
 * weighs candidate frames against both, and PutAt moves the window to the winner;
 * PlaceBesideMainWindow runs these steps for the common case. Wishes are given as client sizes
 * while the search works on frames, so frame widths are added in FindPlace and taken off again in
 * SetFrameBounds. Form1 is read throughout and must exist first.
 */
#include "window_placement.h"

#include "Unit1.h"

#include "graph_picture.h"

#include <algorithm>
#include <tuple>

namespace {

// The shared area in square pixels, 0 for rectangles that are apart or just touch. Both sides are
// tested because two negative ones would multiply to a positive area: gaps of 10 and 20 would
// count as 200.
long long Overlap(const TRect& a, const TRect& b) {
    const long long width = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
    const long long height = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
    return width > 0 && height > 0 ? width * height : 0;
}

// Edges may coincide, so a frame that fills the whole area counts as inside.
bool Inside(const TRect& r, const TRect& area) {
    return r.Left >= area.Left && r.Top >= area.Top && r.Right <= area.Right &&
           r.Bottom <= area.Bottom;
}

// A place weighed as FindPlace weighs it: the smaller the better, field by field.
struct Weighed {
    long long covered = 0;
    // One bit a window spared that the place covers, the first window's the highest.
    unsigned long long spared = 0;
    // How many square pixels the place falls short of the wanted size.
    long long missing = 0;
    long long distance = 0;

    // An earlier field decides before a later one is looked at: a place that covers nothing of
    // `shown` beats one that covers a single pixel, however many spared windows it hides.
    bool operator<(const Weighed& other) const {
        return std::tie(covered, spared, missing, distance) <
               std::tie(other.covered, other.spared, other.missing, other.distance);
    }
};

} // namespace

TRect FrameOnScreen(const TForm& form) {
    // The menu bar lies inside the frame, above the client area.
    const TFrameWidths frame = FrameOrMainWindows(form);
    return {form.Left(), form.Top(), form.Left() + frame.Left + form.Width() + frame.Right,
            form.Top() + frame.Top + form.MenuBarHeight() + form.Height() + frame.Bottom};
}

TRect MainWindowFrame() {
    return FrameOnScreen(*Form1);
}

TFrameWidths FrameOrMainWindows(const TForm& form) {
    const TFrameWidths own = WindowFrame(form);
    // Empty widths mean that the window manager has not framed the form yet.
    return own.Empty() ? WindowFrame(*Form1) : own;
}

void SetFrameBounds(TForm& form, const TRect& frame, const TFrameWidths& widths) {
    form.SetBounds(frame.Left, frame.Top, frame.Width() - widths.Left - widths.Right,
                   frame.Height() - widths.Top - widths.Bottom);
}

TRect ClientRoom(const TForm& form) {
    const TRect area = WorkArea(form);
    const TFrameWidths frame = FrameOrMainWindows(form);
    return {area.Left + frame.Left, area.Top + frame.Top, area.Right - frame.Right,
            area.Bottom - frame.Bottom};
}

TRect DrawingOnScreen() {
    const TFrameWidths frame = WindowFrame(*Form1);
    const TPanel& drawing = *Form1->Panel1;
    const PictureRect reach = GraphLayout(drawing.Width(), drawing.Height(), 0).reach();
    const int left = Form1->Left() + frame.Left + drawing.Left() + reach.left;
    // The reach is measured from the panel's corner, so the form's position, its frame, the menu
    // bar and the panel's offset are added to bring it to screen coordinates.
    const int top = Form1->Top() + frame.Top + Form1->MenuBarHeight() + drawing.Top() + reach.top;
    return {left, top, left + reach.width, top + reach.height};
}

KeepClear ClearOf(std::initializer_list<const TForm*> shown,
                  std::initializer_list<const TForm*> spared) {
    KeepClear clear;
    clear.shown.push_back(DrawingOnScreen());
    for (const TForm* form : shown)
        if (form != nullptr && form->Visible())
            clear.shown.push_back(FrameOnScreen(*form));
    for (const TForm* form : spared)
        if (form != nullptr && form->Visible())
            clear.spared.push_back(FrameOnScreen(*form));
    // Added last, the main window gets the lowest bit in the weighing. With two other spared
    // windows, covering it alone weighs 001 and covering the first weighs 100, so it is given up
    // first.
    clear.spared.push_back(MainWindowFrame());
    return clear;
}

FoundPlace FindPlace(const TForm& form, const PlacementWish& wish, const KeepClear& clear) {
    // The sizes here are those of the frames.
    const TRect area = WorkArea(form);
    const TFrameWidths frame = FrameOrMainWindows(form);
    // The wanted size is cut to the work area and the least size to the wanted one, so least <=
    // wanted <= area holds below even on a small screen.
    const int wanted_width = std::min(wish.width + frame.Left + frame.Right, area.Width());
    const int wanted_height = std::min(wish.height + frame.Top + frame.Bottom, area.Height());
    const int least_width = std::min(wish.least_width + frame.Left + frame.Right, wanted_width);
    const int least_height = std::min(wish.least_height + frame.Top + frame.Bottom, wanted_height);

    // A frame starts and ends at the screen's edges, beside a window it keeps clear of or in line
    // with it, or at the anchor.
    std::vector<int> lefts{area.Left, wish.anchor.X};
    std::vector<int> rights{area.Right};
    std::vector<int> tops{area.Top, wish.anchor.Y};
    std::vector<int> bottoms{area.Bottom};
    for (const std::vector<TRect>* rects : {&clear.shown, &clear.spared}) {
        for (const TRect& r : *rects) {
            // A rectangle from 100 to 500 gives starts at 508 (beside it, with the gap of 8) and
            // 100 (in line), and ends at 92 and 500.
            lefts.insert(lefts.end(), {r.Right + WindowGap, r.Left});
            rights.insert(rights.end(), {r.Left - WindowGap, r.Right});
            tops.insert(tops.end(), {r.Bottom + WindowGap, r.Top});
            bottoms.insert(bottoms.end(), {r.Top - WindowGap, r.Bottom});
        }
    }

    const auto weigh = [&](const TRect& place) {
        Weighed weighed;
        for (const TRect& r : clear.shown)
            weighed.covered += Overlap(place, r);
        for (const TRect& r : clear.spared)
            weighed.spared = (weighed.spared << 1) | (Overlap(place, r) > 0 ? 1 : 0);
        weighed.missing = static_cast<long long>(wanted_width) * wanted_height -
                          static_cast<long long>(place.Width()) * place.Height();
        weighed.distance =
            std::abs(place.Left - wish.anchor.X) + std::abs(place.Top - wish.anchor.Y);
        return weighed;
    };

    // On the screen in any case: at the anchor, moved onto it, until a better place is found.
    TRect best = FitFrameInto(
        {wish.anchor.X, wish.anchor.Y, wish.anchor.X + wanted_width, wish.anchor.Y + wanted_height},
        area);
    Weighed best_weight = weigh(best);
    // Each left with a right, and each top with a bottom, bounds a room. The window takes the
    // wanted size or, in a smaller room, the room's size.
    for (const int left : lefts) {
        for (const int right : rights) {
            // This also drops pairs where the right edge lies left of the left one.
            if (right - left < least_width)
                continue;
            const int width = std::min(wanted_width, right - left);
            for (const int top : tops) {
                for (const int bottom : bottoms) {
                    if (bottom - top < least_height)
                        continue;
                    const int height = std::min(wanted_height, bottom - top);
                    // In a room larger than the window both ends are tried; in one that fits
                    // exactly the two values are the same.
                    for (const int x : {left, right - width}) {
                        for (const int y : {top, bottom - height}) {
                            const TRect place{x, y, x + width, y + height};
                            if (!Inside(place, area))
                                continue;
                            const Weighed weight = weigh(place);
                            // A strict comparison, so among equal places the first one met stays.
                            if (weight < best_weight) {
                                best = place;
                                best_weight = weight;
                            }
                        }
                    }
                }
            }
        }
    }
    return {best, best_weight.covered};
}

void PutAt(TForm& form, const FoundPlace& place) {
    SetFrameBounds(form, place.frame, FrameOrMainWindows(form));
}

void PlaceBesideMainWindow(TForm& form, const BesideMainWindow& wish) {
    const TRect main = MainWindowFrame();
    // Unless the window may go below, its least height is its full height and it can only become
    // narrower.
    const int least_height = wish.below ? std::min(wish.least_height, wish.height) : wish.height;
    // The whole main window is passed as `shown`, so hiding any part of it counts as covering, not
    // just hiding the drawing.
    PutAt(form, FindPlace(form,
                          {wish.wanted_width,
                           wish.height,
                           wish.least_width,
                           least_height,
                           {main.Right + WindowGap, main.Top}},
                          {{}, {main}}));
}

void PlaceBesideMainWindowOnceFramed(TForm& form, const BesideMainWindow& wish) {
    PlaceBesideMainWindow(form, wish);
    // The handler keeps its own copy of the wish, and `placed` lives in it between calls: the
    // first framing places the window again, later ones leave it alone.
    form.OnFramed = [&form, wish, placed = false](TObject*) mutable {
        if (!placed)
            PlaceBesideMainWindow(form, wish);
        placed = true;
    };
}
