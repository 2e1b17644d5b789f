// Stand-ins of the interface's remaining windows; see the header.
#include "ui/GuiPending.h"

CGUIDialog g_HellDialog;

CGUIDialog* GetBoardGameDialog() { return nullptr; }


#include <map>

namespace {
struct List {
    std::vector<std::u16string> items;
    bool visible;
};
std::map<std::pair<int, int>, List> g_lists;
}  // namespace

bool ListBoxTextsPending(int dialog, int control, std::vector<std::u16string>& items) {
    auto it = g_lists.find({dialog, control});
    if (it == g_lists.end()) return false;
    items = it->second.items;
    return true;
}
bool IsDialogVisiblePending(int dialog) {
    for (const auto& [key, list] : g_lists)
        if (key.first == dialog) return list.visible;
    return false;
}
bool g_bSoundOption = true;
void SetListBoxTextsPending(int dialog, int control, std::vector<std::u16string> items, bool visible) {
    g_lists[{dialog, control}] = {std::move(items), visible};
}
