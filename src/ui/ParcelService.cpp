#include "ui/ParcelService.h"

#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "ui/GameDialogs.h"

void OpenParcelService() {
    CGUIDialog& parcel = g_Dialog15302;
    parcel.SetVisible(true);
    parcel.UpdateRects();
    CGUIDialog& inv = g_Dialog11000;
    for (int id = 11062; id <= 11065; ++id)
        if (CGUIStatic* s = inv.GetStatic(id)) s->SetVisible(false);
    for (int id : {11060, 11061})
        if (CGUIButton* b = inv.GetButton(id)) b->SetVisible(false);
    inv.SetVisible(true);
    inv.SetLocation(parcel.m_x + parcel.m_width, parcel.m_y);
    inv.UpdateRects();
}
