// The module that draws the trace command's PDF pages (pages_module.h).
#include "pages_module.h"

#include "worksheet_pdf.h"

#include <type_traits>

#ifdef _WIN32
#define GC_MODULE_EXPORT __declspec(dllexport)
#else
#define GC_MODULE_EXPORT
#endif

// extern "C" keeps the name unmangled, so that the loader finds it by PagesModuleFunctionName.
extern "C" GC_MODULE_EXPORT bool graph_components_worksheet_pdf(const WorksheetPages& pages,
                                                                std::string& pdf) {
    const TPagesApplication drawing;
    pdf = WorksheetPdf(pages);
    return !pdf.empty();
}

// A changed signature stops the build here instead of reaching the loader's cast.
static_assert(std::is_same_v<decltype(&graph_components_worksheet_pdf), PagesModuleFunction>);
