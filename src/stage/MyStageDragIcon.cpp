// What was picked up from a window follows the mouse until it is dropped: an item, or the
// emoticon picked in the emote list or off a quick emoticon cell.
#include "core/ItemRef.h"
#include "core/MousePosition.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "stage/MyStage.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/InvenGridState.h"
#include "ui/QuickSlotEntry.h"

void MyStage::DrawDragIcon() {
    // Dialog 33000 hides the held icon.
    if (g_HeldItem.nItemID > 0 && !IsDialogShown(33000)) {
        if (jSprite* icon = GetItemIconSprite(g_HeldItem.nItemID)) icon->DrawCenter(0, g_nMouseX, g_nMouseY);
        return;
    }
    // A held skill or second held item comes before the emoticon.
    if (g_HeldQuickSlot.nID > 0 || g_HeldSelection.nItemID > 0 || g_nEmoticonOnCursor <= 0) return;
    if (jSprite* emoticon = GetEmoticonSprite(g_nEmoticonOnCursor)) {
        // The picture the list and the cells show: the middle of its frames.
        const int frame = static_cast<int>(emoticon->GetFrameCount()) / 2;
        emoticon->DrawCenter(frame, g_nMouseX, g_nMouseY);
    }
}
