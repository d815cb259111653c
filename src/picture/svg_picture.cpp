#include "svg_picture.h"

#include "square_look.h"
#include "xml_text.h"

#include <charconv>

namespace {

void Number(std::string& out, long long value) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// A coordinate at the centre of pixel v: the lines run through pixel centres, as on the screen.
void Centre(std::string& out, int v) {
    if (v < 0) {
        out += '-';
        Number(out, -(v + 1));
    } else {
        Number(out, v);
    }
    out += ".5";
}

// Point p through the centre of its pixel: its x, then `between`, then its y.
void CentrePoint(std::string& out, PicturePoint p, const char* between) {
    Centre(out, p.x);
    out += between;
    Centre(out, p.y);
}

// One pixel wide rectangles as a path: "M x y h w v h h -w z".
void Bar(std::string& out, int x, int y, int width, int height) {
    out += 'M';
    Number(out, x);
    out += ' ';
    Number(out, y);
    out += 'h';
    Number(out, width);
    out += 'v';
    Number(out, height);
    out += 'h';
    Number(out, -width);
    out += 'z';
}

// A frame one pixel wide around r, as the window paints a bevel: the top-left colour on the left
// column and the top row, then the bottom-right colour on the right column and the bottom row,
// which take the two corners where they meet.
void Frame(std::string& out, const PictureRect& r, PictureColour top_left,
           PictureColour bottom_right) {
    out += "<path fill=\"" + colour_text(top_left) + "\" d=\"";
    Bar(out, r.left, r.top, 1, r.height);
    Bar(out, r.left, r.top, r.width, 1);
    out += "\"/><path fill=\"" + colour_text(bottom_right) + "\" d=\"";
    Bar(out, r.left + r.width - 1, r.top, 1, r.height);
    Bar(out, r.left, r.top + r.height - 1, r.width, 1);
    out += "\"/>";
}

PictureRect Inset(const PictureRect& r) {
    return {r.left + 1, r.top + 1, r.width - 2, r.height - 2};
}

} // namespace

void append_escaped(std::string& out, std::string_view text) {
    append_xml_escaped(out, text);
}

void write_svg(const GraphPicture& picture, const PictureEdgeSource& edges, TextSink& out,
               std::string_view id, const SvgLook& look) {
    const GraphLayout& layout = picture.layout;
    const int w = layout.width();
    const int h = layout.height();
    std::string& text = out.text();
    text += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    if (!id.empty()) {
        text += " id=\"";
        append_escaped(text, id);
        text += '"';
    }
    text += " width=\"";
    Number(text, w);
    text += "\" height=\"";
    Number(text, h);
    text += "\" viewBox=\"0 0 ";
    Number(text, w);
    text += ' ';
    Number(text, h);
    text += "\">\n";

    // The drawing area: its face inside a lowered bevel.
    text += "<rect width=\"";
    Number(text, w);
    text += "\" height=\"";
    Number(text, h);
    text += "\" fill=\"" + colour_text(PictureBackground) + "\"/>";
    if (look.area_bevel)
        Frame(text, {0, 0, w, h}, PictureBevelShadow, PictureBevelLight);
    text += '\n';

    text += "<g stroke=\"" + colour_text(PictureLineColour) + "\" stroke-width=\"";
    Number(text, PictureLineWidth);
    text += "\">\n";
    edges([&](int i, int j) {
        if (i == j) {
            // A loop: its ring, the points joined in turn as the window joins them, and as large
            // as the squares round which it hangs.
            text += "<polygon fill=\"none\" points=\"";
            for (int k = 0; k < PictureLoopPoints; ++k) {
                if (k > 0)
                    text += ' ';
                CentrePoint(text, layout.loop_point(i, k, look.square_scale), ",");
            }
            text += "\"/>\n";
            out.spill_if_full();
            return;
        }
        text += "<line x1=\"";
        CentrePoint(text, layout.vertex_point(i), "\" y1=\"");
        text += "\" x2=\"";
        CentrePoint(text, layout.vertex_point(j), "\" y2=\"");
        text += "\"/>\n";
        out.spill_if_full();
    });
    text += "</g>\n";

    // The squares after the lines, over their ends; each with a lowered outer and a raised inner
    // bevel, and its number centred inside them.
    text += "<g font-family=\"";
    text += PictureCaptionFamilies;
    text += "\" font-size=\"";
    Number(text, caption_pixels(look.square_scale));
    text += "px\" text-anchor=\"middle\">\n";
    for (int i = 0; i < layout.vertex_count(); ++i) {
        const PictureRect r = layout.square(i, look.square_scale);
        const SquareLook square = square_look(picture.fills[static_cast<std::size_t>(i)]);
        text += "<rect x=\"";
        Number(text, r.left);
        text += "\" y=\"";
        Number(text, r.top);
        text += "\" width=\"";
        Number(text, r.width);
        text += "\" height=\"";
        Number(text, r.height);
        text += "\" fill=\"" + colour_text(square.fill) + "\"/>";
        Frame(text, r, square.bevel_shadow, square.bevel_light);
        Frame(text, Inset(r), square.bevel_light, square.bevel_shadow);
        text += "<text x=\"";
        Number(text, r.left + r.width / 2);
        text += "\" y=\"";
        Number(text, r.top + caption_baseline(look.square_scale));
        text += "\" fill=\"" + colour_text(square.caption) + "\">";
        if (picture.names.named())
            append_escaped(text, picture.caption(i));
        else
            Number(text, i + 1);
        text += "</text>\n";
        out.spill_if_full();
    }
    text += "</g>\n</svg>\n";
}
