// The item picked up from a window follows the mouse until it is dropped.
#include "core/ItemRef.h"
#include "core/MousePosition.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "stage/MyStage.h"

void MyStage::DrawDragIcon() {
    // Dialog 33000 hides the held icon.
    if (g_HeldItem.nItemID <= 0 || IsDialogShown(33000)) return;
    if (jSprite* icon = GetItemIconSprite(g_HeldItem.nItemID)) icon->DrawCenter(0, g_nMouseX, g_nMouseY);
}
