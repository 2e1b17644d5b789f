// The keys only game-master accounts get, by their GM level, and the two small keys among them
// (Insert, and Escape on the timed auto-use). They are read by scan code.
#include "core/AccountGrade.h"
#include "core/EventWatch.h"
#include "core/ScreenSize.h"
#include "core/TrafficRecord.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "platform/CursorService.h"
#include "stage/StageKeyLocks.h"
#include "stage/MyStage.h"
#include "stage/MyStageLeave.h"
#include "ui/InterfaceHiding.h"

namespace {

constexpr int kDevCtrl = 0x1D, kDevF9 = 0x43, kDevF10 = 0x44, kDevF12 = 0x58, kDevPause = 0xC5, kDevInsert = 0xD2;
constexpr int kDevComma = 0x33, kDevSlash = 0x35;

bool DevKey(int key) { return g_pInputLayer && g_pInputLayer->IsKeyPressed(key); }
bool DevKeyDown(int key) { return g_pInputLayer && g_pInputLayer->IsKeyDown(key); }
bool DevLevel(int low, int high) { return g_nAccountGrade >= low && g_nAccountGrade <= high; }

}  // namespace

uint8_t g_bCursorVisible = 1;

// Section 3: the developer-message and chat-save switches.
bool MyStage::ProcessDeveloperSwitches(jObject_MyPlayer*) {
    if (DevKey(kDevF12) && g_nAccountGrade >= 1) g_bDevMsg.Set(!g_bDevMsg.Get());
    if (DevKey(kDevPause) && DevLevel(1, 2)) {
        g_bChatSave = !g_bChatSave;
        g_SystemMsg.AddMsg(g_bChatSave ? u"[GM]채팅 세이브 활성화" : u"[GM]채팅 세이브 비활성화-", 255, 0, 0, 1600);
    }
    return false;
}

// Section 7: the developer overlay, the resolution key and Insert.
bool MyStage::ProcessDeveloperSection7() {
    if (DevKey(kDevF9) && DevLevel(1, 2)) g_bDeveloperOverlay = !g_bDeveloperOverlay;
    if (DevKey(kDevF10) && DevLevel(1, 2) && !DevKeyDown(kDevCtrl)) {
        g_nResolution = g_nResolution >= 4 ? 0 : g_nResolution + 1;
        if (g_pfnStageApplyResolution) g_pfnStageApplyResolution();
        CGUIDialog* bar = FindGameDialog(19400);
        if (CGUIDialog* chat = FindGameDialog(20000); bar && chat) {
            bar->SetLocation(chat->m_x, GetScreenHeight() - 205);
            bar->UpdateRects();
        }
    }
    if (DevKey(kDevInsert)) {
        if (g_ItemWatch.on) g_ItemWatch.counter = 0;
        if (g_MonsterWatch.on) g_MonsterWatch.counter = 0;
    }
    return false;
}

// Section 10: the name-tag key.
bool MyStage::ProcessDeveloperSection10() {
    if (DevKey(kDevComma) && DevLevel(1, 2) && !m_bChatActive) m_bNameTags = !m_bNameTags;
    return false;
}

// L: the cursor mode; 2 makes the camera follow the mouse and hides the system cursor.
void MyStage::StepCursorMode() {
    switch (g_nCursorMode) {
        case 0: g_nCursorMode = 1; break;
        case 1:
            g_nCursorMode = 2;
            if (g_bCursorVisible) g_bCursorVisible = 0, plat::cursor::ShowCursor(false);
            break;
        default:
            g_nCursorMode = g_nCursorMode == 2 ? 3 : 0;
            if (!g_bCursorVisible) g_bCursorVisible = 1, plat::cursor::ShowCursor(true);
            break;
    }
}

// Section 17, the end of the handler.
bool MyStage::ProcessDeveloperKeys(jObject_MyPlayer*) { return ProcessDeveloperEndKeys(); }

bool MyStage::ProcessDeveloperEndKeys() {
    if (DevLevel(1, 3)) {
        if (DevKey(kDevComma)) CycleResolution();
        if (DevKey(kDevSlash)) StartTrafficRecord(u"testfile");
    }
    if (DevLevel(1, 2) && DevKeyDown(kDevCtrl)) {
        if (DevKey(kDevF10)) {
            g_bGmHideInterface = !g_bGmHideInterface;
            if (CGUIDialog* bar = FindGameDialog(29000)) bar->SetVisible(!bar->IsVisible());
            for (int id : {29050, 29051, 29052, 29053})
                if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(false);
            ApplyInterfaceHiding(g_bGmHideInterface != 0);
        }
        if (DevKey(kDevF12)) g_bGMDebugView = !g_bGMDebugView;
    }
    // Escape with button 24231 of the quest window pressed stops the timed auto-use slots; the
    // client has no such slots, so there is nothing to stop.
    return false;
}
