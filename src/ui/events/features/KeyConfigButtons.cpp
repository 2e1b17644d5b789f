#include "ui/events/features/KeyConfigButtons.h"

#include "features/KeyConfigWindowPending.h"
#include "stage/MouseStagePending.h"
#include "ui/events/AnswerKit.h"

int g_nKeyCaptureSlot = -1;
int g_nKeyConfigPage = 0;

namespace {

constexpr int kKeyConfigText = 160400;

bool OnActionKeyPage() { return g_nKeyConfigPage > 1; }

// The waiting slot shows its binding again and no slot waits any more.
void EndKeyCapture() {
    if (g_nKeyCaptureSlot < 0) return;
    if (OnActionKeyPage())
        RefreshActionSlotPending(g_nKeyCaptureSlot);
    else
        RefreshPrintSlotPending(g_nKeyCaptureSlot);
    g_nKeyCaptureSlot = -1;
}

}  // namespace

void OnKeyConfigButtonEvent(int, int controlId, CGUIControl*&) {
    EndKeyCapture();
    switch (controlId) {
    // Save and close ask the same question; their kinds tell the answers apart.
    case 60001: return AskBox(kKeyConfigText, 37544);
    case 60002: return RestoreKeyBindingsPending();
    case 60003: return ClearAllBindingsPending();
    case 60004:
        if (OnActionKeyPage()) return LoadDefaultActionBindingsPending();
        return LoadDefaultPrintBindingsPending();
    case 60005: return AskBox(kKeyConfigText, 37545);
    default: return;
    }
}
