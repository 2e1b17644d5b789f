// After the server took a bought look: the appearance window lists the pressed kind's looks
// again, leaving out the one now worn, and its preview wears the new look.
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "stage/MyStage.h"
#include "ui/events/minigames/LookShop.h"
#include "ui/handlers/growth/AppearanceWindow.h"
#include "ui/handlers/growth/ItemLookHandIns.h"

namespace {
bool AppearanceListPressed(CGUIDialog& d, int radio) {
    CGUIRadioButton* r = d.GetRadioButton(radio);
    return r && r->GetChecked();
}
}  // namespace

void MyStage::RefreshAppearanceList() {
    // The player's combat values are worked out when they are read: nothing to bring up to date.
    CGUIDialog* d = FindGameDialog(kAppearanceWindow);
    if (!d) return;
    if (AppearanceListPressed(*d, kHairRadio)) ListHairLooks();
    else if (AppearanceListPressed(*d, kSkinRadio)) ShowSkinChoices();
    else ListEyeLooks();
    RecaptureAppearanceLook();
}
