#include "ui/events/features/KeyConfigButtons.h"

#include "media/input/CKeyConfig.h"
#include "ui/events/AnswerKit.h"

namespace {
constexpr int kKeyConfigText = 160400;
}  // namespace

void OnKeyConfigButtonEvent(int, int controlId, CGUIControl*&) {
    g_KeyConfig.DropPicked();
    switch (controlId) {
    // Save and close ask the same question; their kinds tell the answers apart.
    case 60001: return AskBox(kKeyConfigText, 37544);
    case 60002: return g_KeyConfig.Revert();
    case 60003: return g_KeyConfig.ClearTab();
    case 60004: return g_KeyConfig.LoadDefaults();
    case 60005: return AskBox(kKeyConfigText, 37545);
    default: return;
    }
}
