#pragma once

// Whether a display line shows its text whole, laid out as it paints it.

class TEdit;

// True when `edit`, a display line, has room for all of its text: on one line, or on the lines
// that a display two lines high or more wraps its text onto.
bool EditShowsWhole(const TEdit& edit);
