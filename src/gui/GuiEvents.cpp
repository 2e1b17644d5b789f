/*
 * Keeps the interface state that controls share, and forwards events and settings saves to
 * callbacks the game registers. Until a callback is set, or after null is set, the call does
 * nothing.
 */
#include "gui/GuiEvents.h"

#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"

int g_nHoverSkillId = -1;
HoverInfo g_HoverInfo;
uint8_t g_SpecialSlotReportFlags[kSpecialSlotReports] = {};
int16_t g_HoverDeliveryRow = -1;
bool g_bInterfaceLock = false;
bool g_bChatShow = true;
const uint8_t* g_pKeyConfigOpenFlag = nullptr;
bool g_bEventPanelOpen = false;
bool g_bMapModeNoHover = false;

namespace {
GuiEventCallback g_pfnGameEvent = nullptr;
void (*g_pfnWriteSettings)() = nullptr;
}  // namespace

void ResetHoverOnLeave() {
    if (g_HoverInfo.nKind >= 0 || g_HoverInfo.nIndex >= 0) g_HoverInfo.Reset();
    // The delivery flag must be read before the loop below clears all the flags; otherwise the
    // hovered row would never be reset.
    if (g_SpecialSlotReportFlags[kReportDeliveryList]) g_HoverDeliveryRow = -1;
    for (uint8_t& f : g_SpecialSlotReportFlags) f = 0;
}

CGUIDialog* FindGameDialog(int id) {
    // The ordinary dialogs are searched before the background ones, so they win when both lists
    // hold the id. Null entries are skipped.
    for (CGrowableArray<CGUIDialog*>* list : {&g_GUIManager.m_Dialogs, &g_GUIManager.m_BackgroundDialogs})
        for (int i = 0; i < list->GetSize(); ++i)
            if (CGUIDialog* d = list->GetAt(i); d && d->m_nID == id) return d;
    return nullptr;
}

void SetGameEventHandler(GuiEventCallback handler) { g_pfnGameEvent = handler; }
void GameEvent(int event, int controlId, CGUIControl* control) {
    if (g_pfnGameEvent) g_pfnGameEvent(event, controlId, control);
}

void SetInterfaceSettingsWriter(void (*write)()) { g_pfnWriteSettings = write; }
void WriteInterfaceSettings() {
    if (g_pfnWriteSettings) g_pfnWriteSettings();
}
