/*
 * Measures how near the straight edge between two vertices passes to the centres of the others on
 * the layout's circle, and compares the least of those distances with the readable limit.
 */
#include "readable_chords.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Pi = 3.141592653589793;

struct Point {
    double x;
    double y;
};

// Where the layout puts vertex i of n, about the circle's centre and before any truncation.
Point on_circle(int n, int i) {
    const double theta = static_cast<double>(i) / n * 2 * Pi;
    return {PictureRadius * std::sin(theta), -PictureRadius * std::cos(theta)};
}

double distance_to_segment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // The foot of the perpendicular from p as a fraction of the way from a to b, held to the
    // segment's ends; a and b must differ, or this divides by zero.
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

} // namespace

double chord_clearance(int n, int i, int j) {
    const Point a = on_circle(n, i);
    const Point b = on_circle(n, j);
    double least = std::numeric_limits<double>::max();
    for (int k = 0; k < n; ++k)
        if (k != i && k != j)
            least = std::min(least, distance_to_segment(on_circle(n, k), a, b));
    return least;
}

bool chord_is_readable(int n, int i, int j) {
    return chord_clearance(n, i, j) >= ReadableClearance;
}
