// The drawing as a picture file: PNG with the screen's pixels, or SVG drawn from the picture's
// description of the current graph with the squares' colours as they are now.
#include "Unit1.h"

#include "atomic_file.h"
#include "picture_grab.h"
#include "svg_picture.h"

#include <algorithm>
#include <cctype>

GraphPicture CurrentPicture() {
    const int n = CurrentMatrix != nullptr ? CurrentMatrix->get_vertex_count() : 0;
    GraphPicture picture(Form1->Panel1->Width(), Form1->Panel1->Height(), n);
    for (std::size_t i = 0; i < VertexPanels.size() && i < picture.fills.size(); ++i)
        picture.fills[i] = ColorToRGB(VertexPanels[i]->Color());
    return picture;
}

namespace {

bool EndsWithSvg(const std::string& path) {
    if (path.size() < 4)
        return false;
    std::string ending = path.substr(path.size() - 4);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ending == ".svg";
}

} // namespace

std::string SavePictureFile(const std::string& path) {
    if (EndsWithSvg(path)) {
        AtomicFile file(path);
        if (CurrentMatrix != nullptr) {
            write_svg(CurrentPicture(), *CurrentMatrix, file);
        } else {
            CONNECTIVITY_MATRIX none(0);
            write_svg(CurrentPicture(), none, file);
        }
        file.commit();
        return file.message();
    }
    const std::string png = GrabPng(*Form1->Panel1);
    if (png.empty())
        return "Не удалось записать файл \"" + path + "\": рисунок не получен.";
    return write_file_atomically(path, png);
}
