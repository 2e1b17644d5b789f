// The selection-list message of any bytes and length through the stage: the search list of
// dialog 70773 holds no more rows than whole records arrived (at most 200), and each row's texts
// end inside their fields.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxMColRecords.h"

namespace {

struct SearchDialog {
    CGUIDialog dialog{70773};
    CGUIListBoxMCol* list = nullptr;
    SearchDialog() {
        dialog.AddListBoxMCol(70786, 0, 0, 100, 20, 5, &list);
        dialog.AddStatic(70782, 0, 0, nullptr, 0, true);
        if (!list) std::abort();
        g_GUIManager.m_Dialogs.Add(&dialog);
    }
};

template <size_t N>
bool Ends(const char (&text)[N]) {
    return std::memchr(text, 0, N) != nullptr;
}

}  // namespace

// Input: a first byte the target skips (the corpus keeps its shape), then the message as it
// arrived.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SearchDialog search;
    static jObject_MyPlayer me;
    static std::unique_ptr<MyStage> stage = [] {
        auto s = std::make_unique<MyStage>();
        s->m_pMyPlayer = &me;
        return s;
    }();
    if (size == 0) return 0;
    const uint8_t* message = data + 1;
    const int received = static_cast<int>(size - 1);
    stage->FillSelectionList(message, received);
    const int rows = search.list->m_List3.GetSize();
    const int whole = received >= 16 ? (received - 16) / 232 : 0;
    if (rows > whole || rows > 200) std::abort();
    for (int i = 0; i < rows; ++i) {
        const AuctionSearchEntry* e = search.list->GetList3Item(i);
        if (!e || !Ends(e->szSeller) || !Ends(e->szItemName) || !Ends(e->szText1) || !Ends(e->szText2) ||
            !Ends(e->szText3))
            std::abort();
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    std::vector<uint8_t> list(1 + 16 + 3 * 232, 0);
    const int32_t count = 3, ids[3] = {5, -1, 9};
    std::memcpy(list.data() + 1 + 12, &count, 4);
    for (int i = 0; i < 3; ++i) {
        std::memcpy(list.data() + 1 + 16 + 232 * i, &ids[i], 4);
        std::memset(list.data() + 1 + 16 + 232 * i + 4, 'a' + i, 60);
    }
    out->push_back(list);
}
