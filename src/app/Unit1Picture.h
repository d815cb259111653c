#pragma once

// The drawing area as a picture (Unit1Picture.cpp).

#include "graph_picture.h"

#include <string>

// The picture of the drawing area as it is now: the current graph's layout and every square's
// colour.
GraphPicture CurrentPicture();
// Writes the drawing area as it is now into `path`: as SVG when the name ends in ".svg", as PNG
// with the screen's pixels otherwise. Written whole or not at all; empty on success, otherwise the
// Russian message naming the file and the reason.
std::string SavePictureFile(const std::string& path);
