/*
 * Runs the timed texts and questions of a wedding ceremony in a dialog that also serves as a
 * map-entry notice. CreateDialog registers the hidden dialog, SetResult starts a step, and Update
 * then fades the texts in and, after a pause, asks one partner. The next SetResult moves on: a
 * refusal repeats the question, agreement leads to the other partner or to EndCeremony. Fades and
 * pauses share the counter m_nStep, so their limits must be changed together.
 */
#include "features/CEventCeremonyPanel.h"

#include "core/ScreenSize.h"
#include "features/CWedding.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIManager.h"
#include "gui/GUISprites.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "objects/jObject_MyPlayer.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "ui/events/GuiEventDispatch.h"

// EndCeremony puts these same five values back, so a changed default has to be changed there too.
int g_bCeremonyActing = 0;
int g_nCeremonyStepA = 0;
int g_nCeremonyStepB = 0;
int g_nCeremonyTextAlpha = 0;
int g_nCeremonyFrameAlpha = 255;

CEventCeremonyPanel g_EventCeremonyPanel;

namespace {

constexpr int kAskText = 1041071, kAskFirst = 70616, kAskSecond = 70619;

// Raises an alpha by 4 while it is below 252, then holds it at 255.
void CeremonyFadeIn(int& alpha) {
    // 63 steps lead from 0 to 252 and the next one sets 255, since adding 4 again would give 256.
    if (alpha < 252) alpha += 4;
    else alpha = 255;
}

void CeremonyAskSide(int side, int kind) {
    // Only the player on the asked side gets the question; for anyone else the call does nothing.
    if (!g_pMyPlayer || g_pMyPlayer->m_cCeremonySide != side) return;
    const char16_t* t = GetStringText(kAskText);
    ShowMessageBox(t ? t : u"", kind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

}  // namespace

jObject_Player* CeremonyFirstPartner() { return g_pCoupleMan; }
jObject_Player* CeremonySecondPartner() { return g_pCoupleWoman; }

CEventCeremonyPanel::CEventCeremonyPanel() = default;
CEventCeremonyPanel::~CEventCeremonyPanel() = default;

void CEventCeremonyPanel::LoadSprites() {
    m_nOffsetX = m_nOffsetY = 0;
    m_nWidth = 0;
    m_nKind = m_nResult = m_nPhase = 0;
    m_nFirstRefusals = m_nSecondRefusals = 0;
    m_nFirstAnswer = m_nSecondAnswer = 0;
    m_nFirstAlpha = m_nSecondAlpha = m_nThirdAlpha = 0;
    m_nStep = 0;
    LoadRegistrySprite(495, u"spr_IE_Char.spr");
    LoadRegistrySprite(496, u"spr_IE_Name_BG.spr");
    LoadRegistrySprite(497, u"spr_IE_Name.spr");
    // CreateDialog points its two buttons at slots 498 and 499.
    LoadRegistrySprite(498, u"btn_IE_Close.spr");
    LoadRegistrySprite(499, u"btn_IE_OK.spr");
}

// Meant to run once, as each call appends the dialog to BuiltGameDialogs(). Its address is handed
// out, so the panel must outlive that list's use of it.
void CEventCeremonyPanel::CreateDialog() {
    CGUIDialog& d = m_Dialog;
    d.SetCallback(OnGUIEvent);
    d.m_nID = kDialogId;
    d.m_pBackgroundSprite = nullptr;
    d.m_x = 0;
    d.m_y = 415;
    d.UpdateBoundingBox();
    d.SetSize(300, d.m_height);
    const int sw = GetScreenWidth();
    CGUIButton* ok = nullptr;
    CGUIButton* close = nullptr;
    if (d.AddButton(49219, sw - 44, 204, &g_GUISprites[499], 0, true, &ok) && ok) {
        ok->SetSize(34, 20);
        ok->SetVisible(false);
    }
    if (d.AddButton(49220, sw - 44, 204, &g_GUISprites[498], 0, true, &close) && close) {
        close->SetSize(34, 20);
        close->SetVisible(false);
    }
    CGUIButton* item = nullptr;
    if (d.AddTextButton(37749, 140, 150, u"", true, &item) && item) item->m_nKeptValue = 4318020;
    d.SetVisible(false);
    g_GUIManager.m_Dialogs.Add(&d);
    BuiltGameDialogs().push_back(&d);
}

// Leaves the refusal counts alone, so they add up over repeated questions until EndCeremony clears
// them.
void CEventCeremonyPanel::ResetState() {
    m_nStep = 0;
    m_nFirstAlpha = m_nSecondAlpha = m_nThirdAlpha = 0;
    m_nResult = 0;
    m_nPhase = 0;
    m_nFirstAnswer = m_nSecondAnswer = 0;
}

// Results 2 to 5 restart the steps without showing the dialog, so 1 has to come first. Answers are
// written after ResetState, which would clear them.
void CEventCeremonyPanel::SetResult(int result) {
    switch (result) {
        case 1:
            m_Dialog.SetVisible(true);
            m_nKind = kKindCeremony;
            ResetState();
            m_nResult = 1;
            Layout();
            break;
        case 2: ResetState(), m_nFirstAnswer = 1; break;
        case 3: ResetState(), ++m_nFirstRefusals, m_nFirstAnswer = 2; break;
        case 4: ResetState(), ++m_nSecondRefusals, m_nSecondAnswer = 2; break;
        case 5: ResetState(), m_nSecondAnswer = 1; break;
        default: return;  // the wedding only reports 1-5
    }
    m_nResult = result;
    m_nPhase = 0;
}

// Doesn't call Layout, so the controls stay as they were until the caller does.
void CEventCeremonyPanel::ShowKind(int kind) {
    m_nKind = kind;
    m_Dialog.SetVisible(true);
}

void CEventCeremonyPanel::Hide() { m_Dialog.SetVisible(false); }

void CEventCeremonyPanel::Layout() {
    CGUIDialog& d = m_Dialog;
    m_nOffsetX = m_nOffsetY = 0;
    m_nWidth = 660;
    d.m_x = 0;
    d.m_y = 415;
    d.UpdateBoundingBox();
    const int sw = GetScreenWidth();
    // Both buttons share one spot, ending 10 pixels from the right screen edge (44 - 34), so no
    // more than one should be visible.
    for (int id : {49219, 49220})
        if (CGUIButton* b = d.GetButton(id)) {
            b->SetLocation(sw - 44, 204);
            b->SetSize(34, 20);
        }
    if (CGUIButton* ok = d.GetButton(49219)) ok->SetVisible(false);
    CGUIButton* close = d.GetButton(49220);
    CGUIButton* text = d.GetButton(37749);
    if (m_nKind == kKindMapEntry) {
        if (close) close->SetVisible(true);
        if (text) {
            text->SetLocation(300, 170);
            const char16_t* t = GetStringText(1100159);
            text->SetTextAutoSize(t ? t : u"");
            text->SetVisible(true);
        }
    } else if (m_nKind == kKindCeremony) {
        if (close) close->SetVisible(false);
        if (text) text->SetVisible(false);
    }
    d.UpdateRects();
}

// The count runs on through the phases: to 200 for the first text, 440 for the second and 680 for
// the third. The later two wait about 40 counts before fading in. Phase -1 stops the texts.
void CEventCeremonyPanel::RunTextPhases() {
    int& s = m_nStep;
    if (m_nPhase == 0) {
        if (s < 200) ++s;
        if (s >= 200) {
            m_nFirstAlpha = 255;
            m_nPhase = 1;
        } else if (s >= 1) {
            CeremonyFadeIn(m_nFirstAlpha);
        }
    } else if (m_nPhase == 1) {
        if (s < 440) ++s;
        if (s >= 440) {
            m_nSecondAlpha = 255;
            // Only results 1 and 5 have a third text; the others stop at 440, the count Update
            // waits for.
            m_nPhase = (m_nResult == 1 || m_nResult == 5) ? 2 : -1;
        } else if (s >= 241) {
            CeremonyFadeIn(m_nSecondAlpha);
        }
    } else if (m_nPhase == 2) {
        if (s < 680) ++s;
        if (s >= 680) {
            m_nThirdAlpha = 255;
            m_nPhase = -1;
        } else if (s >= 441) {
            CeremonyFadeIn(m_nThirdAlpha);
        }
    }
}

void CEventCeremonyPanel::Update() {
    if (!m_Dialog.IsVisible() || m_nKind != kKindCeremony) return;
    if (g_bCeremonyActing != 1) RunTextPhases();
    int& s = m_nStep;
    switch (m_nResult) {
        case 1:
            if (s < 680) break;
            // After 80 more counts the question is asked once: s drops to 0 while m_nPhase is -1,
            // so nothing counts again until the next SetResult.
            if (++s >= 760) {
                s = 0;
                CeremonyAskSide(1, kAskFirst);
            }
            break;
        case 2:
        case 3:
        case 4:
            if (s < 440) break;
            if (++s >= 520) {
                s = 0;
                if (m_nResult == 3) CeremonyAskSide(1, kAskFirst);
                else CeremonyAskSide(2, kAskSecond);
            }
            break;
        case 5:
            // The text phases may move the count as well, so the end is reached, not met.
            if (++s >= 760) EndCeremony();
            break;
        default: break;
    }
}

void CEventCeremonyPanel::EndCeremony() {
    m_nStep = 0;
    m_Dialog.SetVisible(false);
    if (g_pWedding) {
        g_pWedding->m_nLoverEndTimer = CWedding::kBannerSteps;
        g_pWedding->m_nLoverEndAlpha = CWedding::kBannerAlpha;
        // The wedding holds its particles by raw pointer, so the old set is deleted before the
        // pointer is replaced.
        delete g_pWedding->m_pParticles;
        g_pWedding->m_pParticles = new CParticleManager;
        g_pWedding->m_pParticles->Start();
    }
    ResetState();
    m_nFirstRefusals = m_nSecondRefusals = 0;
    g_nCeremonyStepA = g_nCeremonyStepB = 0;
    g_nCeremonyTextAlpha = 0;
    g_nCeremonyFrameAlpha = 255;
    // Left at 1, the flag would hold back the texts of the next ceremony.
    g_bCeremonyActing = 0;
}
