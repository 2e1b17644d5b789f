/*
 * Runs the start button's checks from cheapest to last: slot, upgrade record, money, materials,
 * free inventory place. The first failure shows its message and returns, so the running flag and
 * zeroed progress are set after every check has passed. No request is sent and nothing is deducted
 * here.
 */
#include "ui/handlers/auction/ItemUpgrade.h"

#include <cstring>

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "tables/TblClasses.h"
#include "ui/GameLookups.h"
#include "ui/events/AnswerKit.h"

uint8_t g_bUpgradeRunning = 0;
int32_t g_nUpgradeProgress = 0;

namespace {

constexpr int kUpgDialog = 75041, kUpgSlot = 75042, kUpgMaterials = 4;

// A field of the record counted from the record's start (the id's four bytes first).
int32_t UpgField(const TB_UPGRADEITEM& r, size_t offset) {
    // The array starts after the id, so offset 12 reads from aby4 + 8; an offset below 4 would
    // point before it.
    int32_t v = 0;
    std::memcpy(&v, r.aby4 + (offset - 4), 4);
    return v;
}

}  // namespace

void StartItemUpgrade() {
    CGUIDialog* d = FindGameDialog(kUpgDialog);
    const CGUISlot* slot = d ? d->GetSlot(kUpgSlot) : nullptr;
    if (!slot || slot->m_nSourceIndex == -1 || slot->m_nShownId <= 0) {
        RefuseBox(1080113);
        g_bUpgradeRunning = 0;
        return;
    }
    if (!g_pEquipGrowupTbl) g_pEquipGrowupTbl = new EquipGrowupTbl;
    const int32_t item = slot->m_nShownId;
    const TB_UPGRADEITEM* r = g_pEquipGrowupTbl->Walk([&](const TB_UPGRADEITEM& rec) { return UpgField(rec, 4) == item; });
    if (!r) return RefuseBox(1074145);
    if (static_cast<int64_t>(UpgField(*r, 12)) > g_MyInfoState.m_i64Money) return RefuseBox(1071016);
    for (int i = 0; i < kUpgMaterials; ++i) {
        // Pairs of id and count lie 8 bytes apart, at 24/28 up to 48/52; an id of 0 marks an
        // unused pair.
        const int32_t material = UpgField(*r, 24 + 8 * i), needed = UpgField(*r, 28 + 8 * i);
        if (material != 0 && CountItemInInventory(material) < needed) return RefuseBox(1080101);
    }
    if (FindEmptyInvenSlot(2) == -1) return RefuseBox(1016034);
    g_bUpgradeRunning = 1;
    g_nUpgradeProgress = 0;
}
