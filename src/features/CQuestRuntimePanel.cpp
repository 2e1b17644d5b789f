/*
 * Counts down in Update calls and reports the end of the time to the field server with a
 * PKT_REQ514 packet. OnEnterQuestMap sets state 0, which starts the count; an Update then takes
 * one tick off and Render draws what is left. At zero the state becomes -1, and from then on
 * Update and Render return early until SetState is called again. Init builds the window, so it
 * comes before the rest.
 */
#include "features/CQuestRuntimePanel.h"

#include "core/ScreenSize.h"
#include "features/OverlayDialogs.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_PET.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

CQuestRuntimePanel* g_pQuestRuntimePanel = nullptr;

CQuestRuntimePanel::CQuestRuntimePanel() = default;

CQuestRuntimePanel::~CQuestRuntimePanel() { Release(); }

void CQuestRuntimePanel::Init() {
    m_nTicks = 0;
    m_bShown = 0;
    m_bStopped = 1;
    Create();
}

void CQuestRuntimePanel::LoadSprites() {
    LoadSpriteByName(m_pBackSprite, u"dialog_runtime2.spr");
    LoadSpriteByName(m_pDigitSprite, u"quest_number.spr");
}

// Works from the dialog's current width, so it has to run again after a change of size: a 1000
// pixel screen and a 200 pixel window give x = 500 - 100 = 400.
void CQuestRuntimePanel::Centre() {
    m_Dialog.m_x = GetScreenWidth() / 2 - m_Dialog.m_width / 2;
    m_Dialog.m_y = 10;
    m_Dialog.UpdateBoundingBox();
}

void CQuestRuntimePanel::Create() {
    LoadSprites();
    CGUIDialog& d = m_Dialog;
    d.m_nID = kDialogId;
    d.SetCallback(GameEvent);
    d.m_pBackgroundSprite = m_pBackSprite;
    Centre();
    d.UpdateRects();
    // Without its background the window keeps no size.
    d.SetSize(OverlayFrameWidth(m_pBackSprite, 0), OverlayFrameHeight(m_pBackSprite, 0));
    Centre();
    d.UpdateRects();
    // The lookup keeps a repeated Create from adding control 29242 twice.
    if (!d.FindControl(29242)) d.AddStatic(29242, 30, 30, nullptr, 0, true);
    d.SetVisible(false);
    AppendOverlayDialog(d);
}

void CQuestRuntimePanel::Show(bool show) { m_Dialog.SetVisible(show); }

void CQuestRuntimePanel::Start() {
    m_nTicks = kTicks;
    m_bShown = 1;
    m_bStopped = 0;
    Show(true);
}

void CQuestRuntimePanel::Stop() {
    m_nTicks = 0;
    m_bShown = 0;
    m_bStopped = 1;
    Show(false);
}

// State 1 is stored without starting anything; other values, -1 included, restart the full count
// and show the window.
void CQuestRuntimePanel::SetState(int state) {
    m_nState = state;
    if (state != 1) Start();
}

void CQuestRuntimePanel::OnEnterQuestMap() {
    if (jObject_PET* pet = g_pProject ? g_pProject->GetPet(0) : nullptr; pet && pet->GetMode() != 1) {
        pet->SetMode(1);
        g_MyStage.WritePetStateDebug(6);
    }
    Centre();
    SetState(0);
}

void CQuestRuntimePanel::Update() {
    if (m_bShown != 1 || m_bStopped != 0 || m_nState == -1) return;
    m_nTicks = m_nTicks > 0 ? m_nTicks - 1 : 0;
    if (m_nTicks != 0) return;
    PKT_REQ514 r;
    r.Init();
    g_FieldServer.Send(r.Data(), PKT_REQ514::kSize);
    // The state change starts the count again; the next frame's Stop hides the window for good.
    SetState(-1);
    Show(false);
}

void CQuestRuntimePanel::Render() {
    if (m_bShown != 1 || m_bStopped != 0 || m_nState != 0 || !m_pDigitSprite) return;
    const int x = m_Dialog.m_x + 50, y = m_Dialog.m_y + 25;
    // Forty ticks make a second and 2400 a minute: 12345 ticks are 308 seconds, so s is 8 and the
    // minute frame is 5, drawn as 0, 5, 0, 8.
    const int s = (m_nTicks / 40) % 60;
    auto digit = [&](int frame, int at) { m_pDigitSprite->DrawEx(frame, at, y, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f); };
    digit(0, x);
    digit(m_nTicks / 2400, x + 12);
    digit(s / 10, x + 38);
    digit(s % 10, x + 50);
}

void CQuestRuntimePanel::Release() {
    Stop();
    delete m_pBackSprite;
    delete m_pDigitSprite;
    m_pBackSprite = m_pDigitSprite = nullptr;
    // The dialog still points at the sprite deleted above, so the pointer is cleared before the
    // dialog is used again.
    m_Dialog.m_pBackgroundSprite = nullptr;
    RemoveOverlayDialog(m_Dialog);
    m_Dialog.RemoveAllControls();
}

void DeleteQuestRuntimePanel() {
    if (!g_pQuestRuntimePanel) return;
    // The destructor calls Release once more; that pass finds null sprite pointers, and deleting
    // null does nothing.
    g_pQuestRuntimePanel->Release();
    delete g_pQuestRuntimePanel;
    g_pQuestRuntimePanel = nullptr;
}

void RecreateQuestRuntimePanel() {
    DeleteQuestRuntimePanel();
    g_pQuestRuntimePanel = new CQuestRuntimePanel;
    g_pQuestRuntimePanel->Init();
}
