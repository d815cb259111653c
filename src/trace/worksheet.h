#pragma once

// A worksheet as one self-contained HTML page (inline SVG and CSS, no script, no other file) that
// prints on A4 from any browser: the exercise, then from a new printed page the answer key.

#include "text_sink.h"
#include "worksheet_pages.h"

// Writes `pages` as the HTML page.
void write_worksheet(const WorksheetPages& pages, TextSink& out);
