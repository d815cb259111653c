#pragma once

// Which edges the program's layout draws clear of every square but their own ends. The squares lie
// on a circle (graph_picture.h), so an edge is a chord of it, and a chord between two vertices
// close together on a crowded circle runs over the square between them.
//
// The decision is taken on the circle itself, not on the pixels the layout truncates to: the
// truncated points may differ by a pixel between two systems' sine and cosine, and a practice
// graph must come out the same on every computer. Every decision for the practice levels' vertex
// counts lies more than a pixel away from the bound, so that a pixel either way changes none.

#include "graph_picture.h"

// How far the middle of a line must stay from the centre of another vertex's square, in pixels:
// half the square's diagonal, half the pen and two pixels of white between them.
constexpr double ReadableClearance =
    0.7071067811865476 * PictureSquareSide + PictureLineWidth / 2.0 + 2;

// The least distance from the chord between vertices i and j (0 <= i, j < n, i != j) to the
// centre of any other vertex, on the layout's circle; a very large number when there is no other.
double chord_clearance(int n, int i, int j);

// Whether that chord keeps ReadableClearance from every other vertex.
bool chord_is_readable(int n, int i, int j);
