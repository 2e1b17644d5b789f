#include "ui/ParcelService.h"

#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "ui/GameDialogs.h"
#include "ui/InterfaceHelpers.h"

void OpenParcelService() {
    CGUIDialog& parcel = g_Dialog15302;
    parcel.SetVisible(true);
    // Opening the inventory with it puts the window on its send page: only that page's
    // controls show, not the received list's take and discard buttons left over it.
    SetDialog15302View(0);
    CGUIDialog& inv = g_Dialog11000;
    for (int id = 11062; id <= 11065; ++id)
        if (CGUIStatic* s = inv.GetStatic(id)) s->SetVisible(false);
    for (int id : {11060, 11061})
        if (CGUIButton* b = inv.GetButton(id)) b->SetVisible(false);
    inv.SetVisible(true);
    // Beside it on its left, as the service panel keeps its inventory, where the screen has
    // room: the screen's right edge belongs to the quest helper and the event icons.
    const int left = parcel.m_x - inv.m_width;
    inv.SetLocation(left >= 0 ? left : parcel.m_x + parcel.m_width, parcel.m_y);
    inv.UpdateRects();
}
