/*
 * Keeps the nine possible contents of each pocket item in a map and shows them in a small window
 * of slots. The contents come from the game table or from an .etb file; either load empties the
 * map first, and LoadFromTable and LoadFromEtb then build the window, which must happen before
 * ShowInfo can fill its slots. ShowInfo places the window beside the inventory and writes the item
 * ids into the slots. The GUI manager's list holds a pointer to the window, which the destructor
 * takes out again.
 */
#include "features/GPorketItemTable.h"

#include <cstring>
#include <vector>

#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "data/CEtbTable.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "platform/MessageBox.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"
#include "ui/DialogBuild.h"
#include "ui/events/GuiEventDispatch.h"

GPorketItemTable g_PocketItemTable;

namespace {

constexpr int kPocketBackSprite = 764, kPocketCloseSprite = 765;

// The packed row of the table file after its key and link slot.
PocketItemSlot PocketSlotOf(const TB_POCKETINFOTABLE& r) {
    PocketItemSlot s;
    int32_t item = 0, value = 0;
    uint16_t value2 = 0;
    // The fields are packed without padding, the value at offset 6 for example, so they are copied
    // out bytewise instead of read through a possibly misaligned pointer.
    std::memcpy(&item, r.aby5 + 0, 4);
    std::memcpy(&value, r.aby5 + 6, 4);
    std::memcpy(&value2, r.aby5 + 10, 2);
    s.nItemId = item;
    s.bMark = r.aby5[4] != 0;
    // Read as a signed byte, so 255 becomes -1; the 16-bit value below stays unsigned, so 65535
    // stays 65535.
    s.nCount = static_cast<int8_t>(r.aby5[5]);
    s.nValue = value;
    s.nValue2 = value2;
    s.nMarkKind = static_cast<int8_t>(r.aby5[12]);
    // This source has no such field, so it is marked -1; LoadRows fills it from the seventh column
    // of each group.
    s.nReserved = -1;
    return s;
}

}  // namespace

GPorketItemTable::GPorketItemTable() = default;

GPorketItemTable::~GPorketItemTable() {
    m_mapInfo.clear();
    // The manager may be destroyed before this global, and its list must not be touched then. The
    // loop runs backwards because a removal shifts the later entries.
    if (!CGUIManager::s_bGone)
        for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
            if (g_GUIManager.m_Dialogs[i] == &m_Dialog) g_GUIManager.m_Dialogs.Remove(i);
}

// Id 0 stands for no pocket. The returned pointer leads into the map and is valid only until the
// next load.
const PocketInfo* GPorketItemTable::Find(int32_t pocketId) const {
    if (pocketId == 0) return nullptr;
    const auto it = m_mapInfo.find(pocketId);
    return it == m_mapInfo.end() ? nullptr : &it->second;
}

void GPorketItemTable::LoadFromTable() {
    m_mapInfo.clear();
    m_nShownId = -1;
    if (g_pPocketInfoTbl) {
        // Rows are grouped by their pocket id; a pocket missing any of its nine link slots is a
        // data error and is skipped whole rather than shifting every later pocket.
        std::vector<int> ids;
        // Takes each id once by comparing it with the last one added, which relies on the index
        // keeping equal ids together: nine rows of one pocket give one id.
        for (const auto& e : g_pPocketInfoTbl->Index())
            if (e.second && (ids.empty() || ids.back() != e.first)) ids.push_back(e.first);
        for (int id : ids) {
            PocketInfo info;
            bool whole = true;
            for (int j = 0; j < kSlots && whole; ++j) {
                // Link slots in the table count from 1, the array from 0.
                const TB_POCKETINFOTABLE* row = g_pPocketInfoTbl->FindSlot(id, j + 1);
                if (!row) {
                    whole = false;
                    break;
                }
                info.aSlots[j] = PocketSlotOf(*row);
            }
            if (!whole) {
                g_Log.Write("pocket %d skipped: its nine contents are not all in the table", id);
                continue;
            }
            m_mapInfo[id] = info;
        }
        delete g_pPocketInfoTbl;
        // Cleared after the delete so that a later call skips the table; such a call would still
        // empty the map and rebuild the window.
        g_pPocketInfoTbl = nullptr;
    }
    BuildWindow();
}

// Each row is an id in column A followed by nine groups of seven columns. A repeated id replaces
// the earlier row.
void GPorketItemTable::LoadRows(const CEtbTable& table) {
    m_mapInfo.clear();
    m_nShownId = -1;
    for (int r = 0; r < table.GetRowCount(); ++r) {
        const int id = table.GetInt(r, 0, u"A");
        PocketInfo info;
        for (int j = 0; j < kSlots; ++j) {
            int32_t v[7];
            for (int k = 0; k < 7; ++k) {
                // Columns B..BL: spreadsheet names of column index 1 + 7j + k.
                int index = 1 + 7 * j + k;
                // Two letters and the terminator. Slot 3, field 4 gives index 26, which is "AA";
                // the last, slot 8, field 6, gives 63, which is "BL" (63 / 26 = 2, remainder 11).
                char16_t name[3] = {};
                if (index < 26) {
                    name[0] = static_cast<char16_t>(u'A' + index);
                } else {
                    name[0] = static_cast<char16_t>(u'A' + index / 26 - 1);
                    name[1] = static_cast<char16_t>(u'A' + index % 26);
                }
                v[k] = table.GetInt(r, 0, name);
            }
            // The seven columns follow the member order of PocketItemSlot, so reordering that
            // struct would mix up the values.
            info.aSlots[j] = {v[0], v[1] != 0, v[2], v[3], v[4], v[5], v[6]};
        }
        m_mapInfo[id] = info;
    }
}

void GPorketItemTable::LoadFromEtb(const std::u16string& path) {
    m_mapInfo.clear();
    m_nShownId = -1;
    CEtbTable table;
    if (!table.Load(path)) {
        plat::dialog::MessageBox(u"PocketInfo_Table.etb FILE Nothing..", u"error");
        // On a failed load the map is already empty, and the window is left as it was.
        return;
    }
    LoadRows(table);
    BuildWindow();
}

void GPorketItemTable::BuildWindow() {
    LoadRegistrySprite(kPocketBackSprite, u"Dialog_PocketInfoTable.spr");
    LoadRegistrySprite(kPocketCloseSprite, u"btn_close_PocketInfoTable.spr");
    CGUIDialog& d = m_Dialog;
    // Both loaders call this, so old controls are removed first; otherwise a second load would
    // double them.
    d.RemoveAllControls();
    d.SetCallback(OnGUIEvent);
    d.m_nID = kDialog;
    d.m_pBackgroundSprite = GetGUISprite(kPocketBackSprite);
    // The window takes its size from the background's frame, so the sprites have to be loaded
    // before this.
    d.SetSize(SpriteFrameW(d.m_pBackgroundSprite), SpriteFrameH(d.m_pBackgroundSprite));
    d.AddButton(kClose, 119, 4, GetGUISprite(kPocketCloseSprite), 0, true);
    d.AddStatic(kCaption, 66, 6, nullptr, 0, true);
    static constexpr int kX[3] = {10, 51, 92}, kY[3] = {22, 63, 104};
    // Fills row by row: slot 5 gets id 19035 at x 92, y 63.
    for (int i = 0; i < kSlots; ++i) d.AddSlot(kFirstSlot + i, kX[i % 3], kY[i / 3], 0, 32, 32, true);
    d.UpdateRects();
    d.SetVisible(false);
    // The dialog is listed once only, however often it is rebuilt.
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        if (g_GUIManager.m_Dialogs[i] == &d) return;
    g_GUIManager.m_Dialogs.Add(&d);
}

void GPorketItemTable::ShowInfo(int32_t pocketId) {
    CGUIDialog& d = m_Dialog;
    d.SetVisible(true);
    int x = 0, y = 0;
    if (CGUIDialog* inven = FindGameDialog(11000)) {
        x = inven->m_x + inven->m_width;
        y = inven->m_y + inven->m_height - d.m_height;
        // Moves to the inventory's left side when more than 31 pixels would leave the screen on
        // the right. On a 1024 wide screen a window 135 wide stays at x 920 but flips at 921.
        if (x + d.m_width - 31 > GetScreenWidth()) x = inven->m_x - d.m_width;
    }
    // Lifts the window so that its lower edge stays on the screen.
    if (y + d.m_height > GetScreenHeight()) y = GetScreenHeight() - d.m_height;
    d.SetLocation(x, y);
    d.UpdateBoundingBox();
    d.UpdateRects();
    m_nShownId = pocketId;
    if (const PocketInfo* info = Find(pocketId))
        for (int i = 0; i < kSlots; ++i)
            if (CGUISlot* s = d.GetSlot(kFirstSlot + i)) s->m_nShownId = info->aSlots[i].nItemId;
}
