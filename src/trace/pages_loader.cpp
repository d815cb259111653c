// The trace command's side of the module that draws its PDF pages (pages_module.h).
#include "pages_module.h"

#include "file_path.h"
#include "program_module.h"

#include <filesystem>
#include <system_error>

bool draw_pdf_pages(const WorksheetPages& pages, std::string& pdf, std::string& problem) {
    namespace fs = std::filesystem;
    const fs::path folder = path_from_utf8(program_file()).parent_path();
    const fs::path name = path_from_utf8(GC_PAGES_MODULE);
    fs::path module = folder / name;
    std::error_code error;
    // The error code keeps exists() from throwing; a lookup that fails counts as absent. The
    // second path is not tested: a module missing there too shows up as a failed load.
    if (!fs::exists(module, error))
        module = (folder / path_from_utf8(GC_PAGES_FROM_BIN) / name).lexically_normal();
    std::string refusal;
    // The cast is unchecked here; pages_module.cpp asserts that the function has this type.
    const auto draw = reinterpret_cast<PagesModuleFunction>(
        load_module_function(utf8_from_path(module), PagesModuleFunctionName, refusal));
    if (draw == nullptr) {
        problem = "не загружается «" + utf8_from_path(module) + "», который рисует страницы" +
                  (refusal.empty() ? "" : " (" + refusal + ")");
        return false;
    }
    // The module's code fills pdf, so both sides must be built with the same std::string layout.
    if (!draw(pages, pdf)) {
        problem = "страницы не нарисованы";
        return false;
    }
    return true;
}
