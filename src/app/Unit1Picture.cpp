// The drawing as a picture file: PNG with the screen's pixels, or SVG drawn from the picture's
// description of the current graph with the squares' colours as they are now.
#include "Unit1Picture.h"

#include "Unit1.h"

#include "Unit1View.h"
#include "application.h"

#include "picture_grab.h"
#include "progress_form.h"

#include "atomic_file.h"
#include "svg_picture.h"

#include <algorithm>
#include <cctype>

GraphPicture CurrentPicture() {
    const int n = CurrentMatrix != nullptr ? CurrentMatrix->get_vertex_count() : 0;
    GraphPicture picture(Form1->Panel1->Width(), Form1->Panel1->Height(), n);
    picture.names = ShownGraph.names;
    for (std::size_t i = 0; i < VertexPanels.size() && i < picture.fills.size(); ++i)
        picture.fills[i] = ColorToRGB(VertexPanels[i]->Color());
    return picture;
}

namespace {

// Whether `path` ends in `ending` (lower case), in any case.
bool EndsWith(const std::string& path, const std::string& ending) {
    if (path.size() < ending.size())
        return false;
    std::string tail = path.substr(path.size() - ending.size());
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return tail == ending;
}

} // namespace

std::string SavePictureFile(const std::string& path) {
    if (EndsWith(path, ".svg")) {
        // A large graph's picture has tens of millions of lines: the writing shows its progress
        // and can be given up, which leaves a file already there whole.
        TProgressForm progress;
        progress.SetStep("Сохранение рисунка…", true);
        AtomicFile file(path);
        write_svg(CurrentPicture(), ForEachCurrentEdge, file);
        file.commit();
        return file.message();
    }
    const std::string png = GrabPng(*Form1->Panel1);
    if (png.empty())
        return "Не удалось записать файл \"" + path + "\": рисунок не получен.";
    return write_file_atomically(path, png);
}

void TForm1::SavePictureItemClick(TObject*) {
    if (CurrentMatrix == nullptr)
        return;
    SavePictureDialog->FileName.clear();
    if (!SavePictureDialog->Execute())
        return;
    // The dialog gave the name the extension of the chosen file type unless it had .png or .svg.
    const std::string problem = SavePictureFile(SavePictureDialog->FileName);
    if (!problem.empty())
        Application->MessageBox(problem, "Рисунок не сохранён", MB_OK | MB_ICONERROR);
}
