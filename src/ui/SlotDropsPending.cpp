// TODO(stage), TODO(game): replaced by the stage's fee and the player state's listed items.
#include "ui/SlotDropsPending.h"

#include "core/NumberText.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"

int64_t ComputeItemFeePending(int, int, bool, int) {
    const int64_t fee = 0;
    CGUIDialog* d = FindGameDialog(15302);
    if (CGUIStatic* s = d ? d->GetStatic(15308) : nullptr) {
        char16_t text[32];
        FormatThousands(fee, text);
        s->SetText(text);
    }
    return fee;
}

bool FindListedItemPending(_ITEM_INFO&, int32_t) { return false; }
