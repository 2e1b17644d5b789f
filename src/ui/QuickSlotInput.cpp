/*
 * Turns a left click on a quick slot into a move between the mouse and g_QuickSlots. The click
 * first passes a row of gates (slot id, map, action hold, refused and dropped items, key flag),
 * then takes one branch: held skill entry, held item, or empty hand. g_QuickSlotFrom links two
 * clicks: taking an entry records its bar position, and the next placing sends the displaced entry
 * there. A change of a bar entry is followed by Report, so the server's copy keeps step.
 */
#include "ui/QuickSlotInput.h"

#include "core/CLog.h"
#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "features/WhisperOfMonsterMaps.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "objects/jObject_MyPlayer.h"
#include "media/input/CKeyConfig.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseCommon.h"
#include "ui/QuickSlotEntry.h"

namespace {

struct IdRange {
    int32_t first, last;
};

template <size_t N>
bool InRanges(const IdRange (&ranges)[N], int32_t id) {
    for (const IdRange& r : ranges)
        if (id >= r.first && id <= r.last) return true;
    return false;
}

// Consumables, pet goods and the few charms the bars carry.
constexpr IdRange kBarItems[] = {
    {8800001, 8880000}, {8890011, 8899999}, {7810000, 7909999}, {1100000, 1199999}, {8871004, 8871005},
    {8890125, 8890126}, {8890148, 8890149}, {8846017, 8846017}, {8846033, 8846033}, {8846039, 8846044},
    {8846047, 8846054}, {8846713, 8846751},
};
// The charms 8846745-8846751 leave a bar without coming back onto the mouse.
constexpr IdRange kBarLeaveOnly = {8846745, 8846751};

// Held items the three bars refuse without a word.
constexpr IdRange kBarRefused[] = {
    {7810000, 7909999}, {8890044, 8890044}, {8890130, 8890130}, {8856000, 8856999}, {8844032, 8844047},
    {8890109, 8890109}, {8890168, 8890170}, {8890182, 8890183},
};
// Held items a bar drops from the mouse.
constexpr IdRange kBarDropped[] = {
    {1100001, 1199998}, {1200001, 1299998}, {8871011, 8871071}, {8871081, 8871081}, {8871091, 8871091},
    {8864001, 8864003}, {8892000, 8895999}, {8890236, 8890236}, {8849037, 8849037},
};

bool IsSkillBook(int32_t id) {
    // Ids outside this range are turned away before the record lookup, and an id without a record
    // counts as no skill book.
    if (id < 8800000 || id > 8909999) return false;
    const ItemRec8800000* rec = g_ItemManager.FindItem8800000(id);
    return rec && rec->d3 == itemuse::kSkillBookMark;
}

bool ModeFlag() { return g_pMyPlayer && g_pMyPlayer->m_bRiding; }

void Report(int row, int column, const QuickSlotEntry& e) {
    g_MyInfoState.SendQuickSlotSet(row, column, e.nID, e.nPage, e.nIndex, ModeFlag());
}

// The entry of the held entry's or item's old position takes the target's old entry, so that
// a move between two bar positions swaps them.
void ReturnToFrom(const QuickSlotEntry& old) {
    // A position of -1/-1 means the held thing did not come from a bar; the target's old entry is
    // then simply overwritten. Example: an entry taken from 0/2 and put on 1/4 sends the old entry
    // of 1/4 to 0/2.
    const int row = g_QuickSlotFrom.nPage, column = g_QuickSlotFrom.nIndex;
    if (row >= 0 && column >= 0 && row < kQuickSlotRows && column < kQuickSlotsPerRow) {
        g_QuickSlots[row][column] = old;
        Report(row, column, old);
    }
    g_QuickSlotFrom.Reset();
}

// 0xFF marks an empty place in the held item, so a usable page or slot is 0-254.
bool HeldPlace(int16_t v) { return v >= 0 && v < 0xFF; }

// The held item's page and slot as the signed values a bar entry keeps (0xFF: -1).
int16_t Signed(uint8_t v) { return static_cast<int8_t>(v); }

}  // namespace

bool IsQuickSlotItem(int32_t id) { return InRanges(kBarItems, id); }

bool IsQuickSlotTakeBackItem(int32_t id) {
    return IsQuickSlotItem(id) && !(id >= kBarLeaveOnly.first && id <= kBarLeaveOnly.last);
}

bool QuickSlotPosition(int controlId, int* row, int* column) {
    if (controlId == 18409) {
        *row = 3;
        *column = 2;
        return true;
    }
    // Example: 19008 is offset 7, which gives row 1, column 1; the last id, 19018, is offset 17,
    // row 2, column 5.
    if (controlId < 19001 || controlId > 19018) return false;
    *row = (controlId - 19001) / kQuickSlotsPerRow;
    *column = (controlId - 19001) % kQuickSlotsPerRow;
    return true;
}

void QuickSlotLeftClick(const CGUISlot& slot) {
    const int id = slot.m_nID;
    int row = -1, column = -1;
    if (!QuickSlotPosition(id, &row, &column)) return;
    if (IsWhisperOfMonsterLobby(g_nTheme, g_nStage) || IsWhisperOfMonsterField(g_nTheme, g_nStage)) return;
    if (g_pMyPlayer && g_pMyPlayer->m_nActionHold > 0) return;
    const int32_t heldId = g_HeldItem.nItemID;
    // The pet window's slot has its own refusals: it takes no skill entry and no item of
    // 8800000-8909999. The refused lists of the bars are not asked for it.
    if (id == 18409) {
        if ((heldId >= 8800000 && heldId <= 8909999) || g_HeldQuickSlot.nID > 0 || heldId == 7830031 ||
            heldId == 7849011)
            return;
    } else if (InRanges(kBarRefused, heldId) || IsSkillBook(heldId)) {
        return;
    }
    // This comes before the key flag test, so such an item leaves the mouse even over a slot whose
    // flag is off.
    if (InRanges(kBarDropped, heldId) || g_HeldItem.nPage == 6) {
        g_HeldItem.Reset();
        return;
    }
    // The flags are indexed 0-17 by bar slot; 18409 has to be let past first, as its index would
    // be negative.
    if (id != 18409 && !g_KeyConfig.m_abSlotKeyFlag[id - 19001]) return;

    QuickSlotEntry& target = g_QuickSlots[row][column];
    if (g_HeldQuickSlot.nID > 0) {
        // The target's old entry must be sent back before the target is overwritten, or the held
        // entry would land in both positions.
        ReturnToFrom(target);
        target = g_HeldQuickSlot;
        Report(row, column, target);
        g_HeldQuickSlot.Reset();
    } else if (heldId > 0) {
        if (IsQuickSlotItem(heldId)) {
            ReturnToFrom(target);
            target.nID = heldId;
            target.nPage = Signed(g_HeldItem.nPage);
            target.nIndex = Signed(g_HeldItem.nSlot);
            Report(row, column, target);
        } else {
            // An item no bar carries leaves the target alone, but the hand and the remembered
            // position are emptied all the same.
            g_QuickSlotFrom.Reset();
        }
        g_HeldItem.Reset();
    } else if (target.nID > 0) {
        const QuickSlotEntry taken = target;
        // Ids up to 90000 are skills and go to the held entry; higher ones are items and go to the
        // held item. The row and column are kept in nPage and nIndex of the from position.
        if (taken.nID <= 90000) {
            g_HeldQuickSlot = taken;
            g_QuickSlotFrom = {-1, static_cast<int16_t>(row), static_cast<int16_t>(column)};
        } else if (IsQuickSlotTakeBackItem(taken.nID)) {
            if (HeldPlace(taken.nPage) && HeldPlace(taken.nIndex)) {
                g_HeldItem.Set(taken.nID, static_cast<uint8_t>(taken.nPage), static_cast<uint8_t>(taken.nIndex));
                g_QuickSlotFrom = {-1, static_cast<int16_t>(row), static_cast<int16_t>(column)};
            } else {
                // The hand holds a page and slot of a byte each: a place beyond that names no item.
                g_Log.Write("quick slot %d/%d: item %d at page %d index %d not taken", row, column, taken.nID,
                            taken.nPage, taken.nIndex);
            }
        }
        // The entry leaves the bar in each of these cases, also when nothing came onto the mouse.
        target.Reset();
        Report(row, column, target);
    }
    g_HeldSelection.Reset();
}
