// TODO(ui): replaced by the guild benefits handlers.
#include "ui/GuildBenefitsTabPending.h"

#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "ui/GameDialogs.h"

int g_nGuildBenefitsTabPending = 0;

void ShowGuildBenefitsTab(int tabId) {
    // Stored before the early return below, so tabs other than 71155 are remembered too.
    g_nGuildBenefitsTabPending = tabId;
    CGUIDialog& d = g_Dialog71151;
    for (int i = 0; i < d.GetControlCount(); ++i)
        if (CGUIControl* c = d.GetControlAt(i); c && c->m_nID >= 71160 && c->m_nID <= 71230) c->SetVisible(false);
    if (tabId != 71155) return;
    if (auto* r = static_cast<CGUIRadioButton*>(d.GetControl(71155, GUI_CONTROL_RADIOBUTTON)))
        r->SetCheckedInternal(true, true, false);
    // Goes through all the controls for each id instead of stopping at the first match, so
    // controls that share an id are all shown.
    for (int id : {71160, 71172, 71178, 71179, 71161})
        for (int i = 0; i < d.GetControlCount(); ++i)
            if (CGUIControl* c = d.GetControlAt(i); c && c->m_nID == id) c->SetVisible(true);
}
