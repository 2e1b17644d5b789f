#pragma once
// The appearance window's benchmarks share this: full look tables (a record for every id of
// each range, one in 2,500 offered to the player's sex byte, so a walk runs to the
// end) and the window with its radios, choice grid and texts, registered while it lives.
#include <cstdint>
#include <vector>

#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "support/ItemFileWriter.h"

namespace benchlook {

// The player's sex byte, which the records' byte is compared with.
constexpr uint8_t kPlayerByte = 2;

inline void FillRange(CGrowArray<ItemRec9010000>& out, int32_t first, int32_t last) {
    for (int32_t id = first; id <= last; ++id) {
        ItemRec9010000 r{};
        r.id = id;
        const bool mine = (id - first) % 2500 == 2499;
        r.classFlag = mine ? 1 : (id % 3 == 0 ? 1 : 0);
        r.sexLimit = mine ? kPlayerByte : 1;
        r.indexValue = 3;
        out.Append(r);
    }
}

// Eyes, hair and skins, loaded once.
inline bool LoadFullTables() {
    static bool loaded = [] {
        fixture::ItemFileWriter w;
        FillRange(w.items.cat16, 9110000, 9209999);
        FillRange(w.items.cat17, 9010000, 9109999);
        FillRange(w.items.cat26, 9000001, 9000098);
        const std::vector<uint8_t> bytes = w.Plain();
        return g_ItemManager.LoadItemBytes(bytes.data(), bytes.size());
    }();
    return loaded;
}

struct LookWindow {
    CGUIDialog d{71605};
    LookWindow() {
        for (int id : {71609, 71610, 71611}) d.AddRadioButton(id, 3, 10 + 30 * (id - 71609), 10, nullptr, 0, true, id == 71609);
        d.AddInvenListBox(71612, 10, 60, 38, 38, 4, 6);
        for (int id : {71606, 71607, 71608}) d.AddStatic(id, 0, 0, nullptr, 0, true);
        g_GUIManager.m_Dialogs.Add(&d);
    }
    ~LookWindow() {
        for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
            if (g_GUIManager.m_Dialogs.GetAt(i) == &d) g_GUIManager.m_Dialogs.Remove(i);
    }
};

}  // namespace benchlook
