// TODO(gui): replaced by the GUI toolkit.
#include "gui/GuiPending.h"

CGUIDialog g_MessageBoxDialog(31000);
CGUIDialog g_HellDialog;
int g_nPendingAccountGrade = 0;

namespace {
// A function-local static, so the list is built on first use, even when that happens during
// another global's initialisation.
std::vector<ShownGameMessage>& Shown() {
    static std::vector<ShownGameMessage> s;
    return s;
}
}  // namespace

CGUIDialog* GetBoardGameDialog() { return nullptr; }

// Records only text, kind and position, then marks the dialog visible. Entries pile up until
// ClearShownGameMessages.
void ShowMessageBox(const std::u16string& text, int kind, int, int x, int y, int, int, float, float, int) {
    Shown().push_back({text, kind, x, y});
    g_MessageBoxDialog.SetVisible(true);
}
const std::vector<ShownGameMessage>& ShownGameMessages() { return Shown(); }
void ClearShownGameMessages() { Shown().clear(); }


#include <map>

namespace {
struct List {
    std::vector<std::u16string> items;
    bool visible;
};
std::map<std::pair<int, int>, List> g_lists;
}  // namespace

void RenderMessageBoxPending() {}
bool ListBoxTextsPending(int dialog, int control, std::vector<std::u16string>& items) {
    auto it = g_lists.find({dialog, control});
    // An unknown list leaves the caller's items untouched.
    if (it == g_lists.end()) return false;
    items = it->second.items;
    return true;
}
bool IsDialogVisiblePending(int dialog) {
    // The map is sorted by dialog, then control, so the list with the lowest control id answers
    // for the whole dialog: with (5, 1) hidden and (5, 2) visible the result is false.
    for (const auto& [key, list] : g_lists)
        if (key.first == dialog) return list.visible;
    return false;
}
bool g_bSoundOption = true;
bool IsOptionCheckedPending(int) { return true; }
int OptionSliderPending(int) { return 100; }
void SetListBoxTextsPending(int dialog, int control, std::vector<std::u16string> items, bool visible) {
    // A second call for the same pair replaces both the texts and the visible flag.
    g_lists[{dialog, control}] = {std::move(items), visible};
}

bool IsGameMaster() { return g_nPendingAccountGrade == 1 || g_nPendingAccountGrade == 2; }
