#include "features/QuestTrackerVisibility.h"

#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"

bool IsQuestTrackerShown() {
    for (int id : {16053, 16060})
        if (CGUIDialog* d = FindGameDialog(id); d && d->IsVisible()) return true;
    return false;
}

void SetQuestTrackerHidden(bool hide) {
    if (hide) {
        for (int id : {16053, 16060})
            if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(false);
    } else if (CGUIDialog* d = FindGameDialog(16053)) {
        d->SetVisible(true);
        d->UpdateRects();
    }
}
