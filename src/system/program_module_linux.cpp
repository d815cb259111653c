#include "program_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

std::string program_file() {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : file.string();
}

void* load_module_function(const std::string& path, const char* symbol, std::string& problem) {
    // RTLD_NOW resolves the library's undefined symbols here, so a missing one fails this call and
    // not a later one in the middle of a command.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* function = module != nullptr ? dlsym(module, symbol) : nullptr;
    if (function == nullptr) {
        // dlerror() describes the latest failure, whether dlopen or dlsym met it.
        const char* reason = dlerror();
        problem = reason != nullptr ? reason : "";
    }
    return function;
}
