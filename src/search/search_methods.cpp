/*
 * Holds the selectable methods in one table, which the lookup by id scans too.
 */
#include "search_method.h"

#include <array>

std::span<const SearchMethod* const> search_methods() {
    // Static, because the returned span only points into the array.
    static const std::array<const SearchMethod*, 2> methods = {&DepthFirstSearch(),
                                                               &BreadthFirstSearch()};
    return methods;
}

const SearchMethod* find_search_method(std::string_view id) {
    for (const SearchMethod* method : search_methods())
        if (method->id() == id)
            return method;
    return nullptr;
}
