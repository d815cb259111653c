#pragma once

// The method of the search as the teacher chooses it in the window, and the methods as tests take
// them for a parameter.

#include "Unit1.h"

#include "search_method.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Chooses `method` as the teacher does: the menu opens, and its item under «Метод поиска» is
// clicked; no exercise may run.
inline void ChooseMethod(const SearchMethod& method) {
    Form1->PopupMenu1Popup(Form1->PopupMenu1);
    for (TMenuItem* item : Form1->MethodItems)
        if (item->Caption() == method.name()) {
            item->Click();
            EXPECT_EQ(Search.method, &method)
                << "the choice of " << method.name() << " was refused";
            return;
        }
    ADD_FAILURE() << "no item for " << method.name();
}

// The depth-first search and the breadth-first one, in the menu's order.
inline std::vector<const SearchMethod*> BothMethods() {
    return {&DepthFirstSearch(), &BreadthFirstSearch()};
}

// The part of a test's name that says its method.
inline std::string MethodTestName(const SearchMethod* method) {
    return method == &DepthFirstSearch() ? "DepthFirst" : "BreadthFirst";
}
