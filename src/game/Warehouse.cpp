#include "game/Warehouse.h"

#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"

void ToggleWarehouse() {
    CGUIDialog* d = FindGameDialog(24000);
    if (!d) return;
    if (d->IsVisible()) {
        d->SetVisible(false);
        return;
    }
    d->SetVisible(true);
    d->SetLocation(300, 150);
    for (int id = 24001; id <= 24004; ++id)
        if (CGUIRadioButton* r = d->GetRadioButton(id)) r->SetVisible(true);
    if (CGUIStatic* s = d->GetStatic(24006)) s->SetVisible(true);
    d->UpdateRects();
}
