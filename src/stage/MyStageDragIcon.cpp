// What was picked up from a window follows the mouse until it is dropped: an item, a skill
// taken from the skill window or a bar, the row chosen in a stall's list, or the emoticon
// picked in the emote list or off a quick emoticon cell. Only the first of them held is drawn.
#include "core/ItemRef.h"
#include "core/MousePosition.h"
#include "media/PackLookup.h"
#include "media/SkillList.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "stage/MyStage.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/InvenGridState.h"
#include "ui/QuickSlotEntry.h"

namespace {
// The count entry and the stall's price entry take the held item's place at the mouse.
constexpr int kCountEntryDialog = 33000, kShopPriceDialog = 15100;
// A held skill is drawn see-through, so that what it is dropped on shows.
constexpr uint32_t kHeldSkillColour = 0xC8FFFFFF;
}  // namespace

void MyStage::DrawDragIcon() {
    if (g_HeldItem.nItemID > 0 && !IsDialogShown(kCountEntryDialog) && !IsDialogShown(kShopPriceDialog)) {
        if (jSprite* icon = GetItemIconSprite(g_HeldItem.nItemID)) icon->DrawCenter(0, g_nMouseX, g_nMouseY);
        return;
    }
    if (g_HeldQuickSlot.nID > 0) {
        if (jSpriteFrame* icon = GetSkillIcon(g_HeldQuickSlot.nID))
            icon->DrawCenterEx(g_nMouseX, g_nMouseY, 1, 1.0f, 0.0f, kHeldSkillColour, 0.0f, 0.0f);
        return;
    }
    if (g_HeldSelection.nItemID > 0) {
        if (jSprite* icon = GetItemIconSprite(g_HeldSelection.nItemID)) icon->DrawCenter(0, g_nMouseX, g_nMouseY);
        return;
    }
    if (g_nEmoticonOnCursor <= 0) return;
    if (jSprite* emoticon = GetEmoticonSprite(g_nEmoticonOnCursor)) {
        // The picture the list and the cells show: the middle of its frames.
        const int frame = static_cast<int>(emoticon->GetFrameCount()) / 2;
        emoticon->DrawCenter(frame, g_nMouseX, g_nMouseY);
    }
}
