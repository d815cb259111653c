/*
 * Holds three listener lists, each a static made on the first call and shared by all callers, and
 * words an edit's news for the user.
 */
#include "WindowNotices.h"

std::string GraphReplacement::Told() const {
    if (change != GraphChange::Edited || news.empty())
        return {};
    return news + (restarted ? ". Поиск начат заново." : ".");
}

Listeners<const SearchMove&>& SearchMoved() {
    static Listeners<const SearchMove&> listeners;
    return listeners;
}

Listeners<>& GraphGoing() {
    static Listeners<> listeners;
    return listeners;
}

Listeners<const GraphReplacement&>& GraphReplaced() {
    static Listeners<const GraphReplacement&> listeners;
    return listeners;
}
