/*
 * Runs the gamble wheel as a state machine counted in calls of Update, not in time. Open starts
 * the intro, SendStart asks for a draw, and OnResult stores the prize place and starts the spin;
 * Update then carries the draw through stop, prize display and confirmation. The free functions
 * forward server messages and queries to the wheel when there is one. The dialog is a member of
 * the wheel while the GUI manager lists its address, so the two have to be kept in step.
 */
#include "protocol/CGembleSystem.h"

#include <string>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/ScreenSize.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/UILoaders.h"
#include "game/MyInfoState.h"
#include "media/CParticleManager.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "protocol/MiniGameHelpers.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "ui/GameLookups.h"
#include "ui/GuiEventWindows.h"
#include "ui/events/GuiEventDispatch.h"

CGembleSystem* g_pGembleSystem = nullptr;

namespace {

// Charged tickets: the item whose charge is tested is ticket x 10 + 8018071.
constexpr int32_t kFirstChargedTicket = 49194, kLastChargedTicket = 49203;
constexpr int kTicketPage = 2;

std::u16string GambleText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

void RedLine(const std::u16string& text) { g_SystemMsg.AddMsg(text, 255, 0, 0, 1600); }

}  // namespace

CGembleSystem::CGembleSystem() {
    m_pParticles = std::make_unique<CParticleManager>();
    m_pParticles->Start();
    // A picture that is missing draws nothing; the wheel works without it.
    ReadSpriteByName(m_sprBackground, u"GemblesystemUi2.spr");
    ReadSpriteByName(m_sprPieces, u"GembleSelPiece.spr");
    ReadSpriteByName(m_sprPrize, u"Gemble_Get_item.spr");
    ReadSpriteByName(m_sprStart, u"btn_dialog_start.spr");
    ReadSpriteByName(m_sprClose, u"btn_dialog_close.spr");

    m_Dialog.SetCallback(OnGUIEvent);
    m_Dialog.m_pBackgroundSprite = &m_sprBackground;
    m_Dialog.SetSize(SpriteFrameW(&m_sprBackground), SpriteFrameH(&m_sprBackground));
    m_Dialog.AddStatic(kTextId, 18, 45, nullptr, 0, true);
    m_Dialog.AddButton(kStartId, 56, 415, &m_sprStart, 0, true);
    m_Dialog.AddButton(kCloseId, 123, 415, &m_sprClose, 0, true);
    m_Dialog.UpdateRects();
    g_GUIManager.m_Dialogs.Add(&m_Dialog);
}

// The GUI manager's lists hold the address of a member of this object, so it has to leave them
// before the memory goes. Walking from the end keeps a removal from shifting entries not yet
// looked at.
CGembleSystem::~CGembleSystem() {
    for (auto* list : {&g_GUIManager.m_Dialogs, &g_GUIManager.m_BackgroundDialogs})
        for (int i = list->GetSize() - 1; i >= 0; --i)
            if ((*list)[i] == &m_Dialog) list->Remove(i);
    if (g_pDialogActive == &m_Dialog) g_pDialogActive = nullptr;
}

// Clears the ticket item but not the slot, so a ticket has to be set after this call. m_bStarted
// and m_bReady are left alone: Open clears them itself, while a repeated draw keeps m_bReady set.
void CGembleSystem::BeginDraw(float scale, int highlightAlpha, int centreAlpha, int introDelay) {
    m_nState = kIntro;
    m_bShown = 1;
    m_bPulse = 0;
    m_fCentreScale = scale;
    m_nHighlightAlpha = highlightAlpha;
    m_nCentreAlpha = centreAlpha;
    m_nFrame = 0;
    m_nStepsLeft = 0;
    m_nNextStepTime = 10;
    m_nTarget = -1;
    m_nTicketItem = 0;
    m_anIntroDelay[0] = m_anIntroDelay[1] = introDelay;
}

void CGembleSystem::Open() {
    BeginDraw(3.0f, 255, 0, 30);
    m_bStarted = m_bReady = 0;
    m_pParticles->Start();
}

// A draw after a confirmed one starts with the pieces in place and the centre shown.
void CGembleSystem::PrepareDraw() { BeginDraw(1.0f, 0, 255, 0); }

void CGembleSystem::Reset() {
    m_nMessageMode = 0;
    m_bShown = m_bStarted = m_bReady = m_bPulse = 0;
    m_nFrame = m_nHighlightAlpha = m_nCentreAlpha = 0;
    m_fCentreScale = 0.0f;
    m_anIntroDelay[0] = m_anIntroDelay[1] = 0;
    m_nStepsLeft = m_nNextStepTime = m_nTicketItem = m_nTicketSlot = 0;
    m_nState = kClosed;
    m_nTarget = -1;
}

void CGembleSystem::ShowMessage() {
    m_Dialog.m_nUserValue = m_nMessageMode - 20;
    if (CGUIStatic* text = m_Dialog.GetStatic(kTextId)) {
        text->SetLocation(text->GetX(), 195);
        switch (m_nMessageMode) {
            case 20: text->SetText(GambleText(1149235).c_str()); break;
            case 21: text->SetText(u"msg-2"); break;
            case 22: text->SetText(u"msg-3"); break;
            default: break;
        }
    }
    CGUIDialog::ClearFocus();
    m_Dialog.SetVisible(true);
    auto& dialogs = g_GUIManager.m_Dialogs;
    // Removed and added again so that the dialog stands once, at the end of the list; adding alone
    // would list it twice.
    if (const int i = dialogs.IndexOf(&m_Dialog); i >= 0) dialogs.Remove(i);
    dialogs.Add(&m_Dialog);
    m_Dialog.UpdateRects();
    m_Dialog.OnFocusIn();
}

// The two special tickets send 100 or 296 in place of a slot and are tested first, so a slot of -1
// stops only the other tickets.
void CGembleSystem::SendStart() {
    int value = m_nTicketSlot;
    if (m_nTicketItem == kTicket100) value = 100;
    else if (m_nTicketItem == kTicket296) value = 296;
    else if (value < 0) {
        // A charged ticket without a full one in the inventory has nothing to draw with.
        g_Log.Write("gamble: ticket %d has no inventory slot, no draw asked", m_nTicketItem);
        return;
    }
    PKT_509 r;
    r.Init();
    r.Set<uint16_t>(12, static_cast<uint16_t>(value));
    g_FieldServer.Send(r.Data(), PKT_509::kSize);
}

// Maps the ticket to its charged item: 49194 gives 491940 + 8018071 = 8510011, and 49203 gives
// 8510101. Tickets outside that range leave the slot as it was. For those inside, the slot is
// first set to -1, which SendStart takes as nothing to draw with.
void CGembleSystem::FindTicketSlot() {
    if (m_nTicketItem < kFirstChargedTicket || m_nTicketItem > kLastChargedTicket) return;
    m_nTicketSlot = -1;
    const int32_t charged = m_nTicketItem * 10 + 8018071;
    const ItemRec8510000* rec = g_ItemManager.FindItem8510000(charged);
    // Without a record or a maximum there is no charge to measure (and nothing to divide by).
    const int32_t maximum = rec ? static_cast<int32_t>(rec->d1[0]) : 0;
    if (maximum <= 0) {
        g_Log.Write("gamble: ticket %d: item %d has no record or no maximum charge", m_nTicketItem, charged);
        return;
    }
    for (unsigned slot = 0; slot < static_cast<unsigned>(MyInfoState::kInvenSlots); ++slot) {
        _ITEM_INFO item;
        g_MyInfoState.GetItem(&item, kTicketPage, slot);
        if (item.nItemID != charged) continue;
        // Whole-number division, so only a complete charge counts: 999 of 1000 gives 99 and ends
        // the search, 1000 gives 100 and passes.
        if (static_cast<int64_t>(item.sPercent) * 100 / maximum < 100) break;
        m_nTicketSlot = static_cast<int>(slot);
    }
}

bool CGembleSystem::HasFreeSlots() {
    for (int page = 1; page <= 4; ++page)
        if (FindEmptyInvenSlot(page) < 0) return false;
    return true;
}

// The word at byte 16 is either a ring place from 0 to 7 or, with its top bit set, a refusal code.
// A refusal changes none of the draw's fields.
void CGembleSystem::OnResult(const PKT_SC_510& record) {
    const uint16_t value = record.Get<uint16_t>(16);
    if (g_nAccountGrade == 1 || g_nAccountGrade == 2) RedLine(FormatSafe(u"INDEX = %d", {static_cast<int64_t>(value)}));
    if (value & 0x8000) {
        switch (value) {
            case 0xFFFF: RedLine(GambleText(1071016)); break;
            case 0xFFFE: RedLine(GambleText(1016009)); break;
            // The text is a format from the data: checked, with the item name as its one argument.
            case 0xFFFD: RedLine(FormatSafe(GambleText(1140082), {GambleText(1140301)})); break;
            default: break;
        }
        return;
    }
    // The ring has eight places: any other prize cannot be shown and is refused like an error.
    if (value > 7) {
        g_Log.Write("gamble: result %u is no place of the ring, refused", value);
        return;
    }
    // Has to come before the state and target are set, because BeginDraw puts them back to kIntro
    // and -1. m_bReady is set once a draw is confirmed, so the first draw after Open skips this.
    if (m_bReady) PrepareDraw();
    m_bStarted = 1;
    PlayEffectSound(408, u"sound/Ui_Effect/gamble1.wav");
    m_nState = kSpinStart;
    m_nTarget = value;
}

void CGembleSystem::OnDebugResult(const PKT_SC_512& record) {
    if (g_nAccountGrade < 1 || g_nAccountGrade > 3) return;
    RedLine(FormatSafe(u"RESULT = %d", {static_cast<int64_t>(record.Get<int32_t>(12))}));
}

// Counts the steps down from 56 at a growing interval: 3 frames per step down to 31, 4 down to 16,
// 5 for 15 and 14, 6 for 13 to 11, then 7. The target is compared only from 10 on: with target 5,
// steps 10 to 6 still run and the wheel stops when 5 remain. Targets from 0 to 7 therefore cannot
// stop it in the faster part.
void CGembleSystem::Spin() {
    int interval;
    if (m_nStepsLeft >= 31) interval = 3;
    else if (m_nStepsLeft >= 16) interval = 4;
    else if (m_nStepsLeft >= 14) interval = 5;
    else if (m_nStepsLeft >= 11) interval = 6;
    else if (m_nTarget >= m_nStepsLeft) {
        m_nState = kStopping;
        m_nFrame = 0;
        return;
    } else {
        interval = 7;
    }
    if (m_nFrame % interval == 0) --m_nStepsLeft;
}

void CGembleSystem::AddConfetti() { AddConfettiBlock(*m_pParticles, 55.0f); }

void CGembleSystem::SendConfirm() {
    PKT_511 r;
    r.Init();
    r.Set<int32_t>(12, g_GambleConfirm.nValue);
    r.Set<int16_t>(16, g_GambleConfirm.anWords[0]);
    r.Set<int16_t>(18, g_GambleConfirm.anWords[1]);
    g_FieldServer.Send(r.Data(), PKT_511::kSize);
}

// The first part may change the state and the switch then acts on the new one in the same call, so
// kStopping and kConfirming do not outlast the call in which the draw reaches them.
void CGembleSystem::Update() {
    ++m_nFrame;
    if (m_nState != kIntro) {
        if (m_nState != kPrize) {
            if (m_nFrame == m_nNextStepTime) {
                --m_nStepsLeft;
                m_nNextStepTime += 2;
                m_nState = kSpinStart;
            }
            if (m_nState == kSpinStart && m_nStepsLeft <= 0) {
                m_nState = kSpinning;
                m_nStepsLeft = kSpinSteps;
                // m_nFrame is raised before the step test above, so it is at least 1 there and a
                // time of 0 does not match during the spin or after the confirmation.
                m_nNextStepTime = 0;
            }
        }
        if (m_nState == kSpinning) Spin();
        // m_nFrame restarts at the stop, so the prize stands for 160 frames and is confirmed on
        // the 161st.
        if (m_nState == kPrize && m_nFrame > kPrizeFrames) m_nState = kConfirming;
    }
    switch (m_nState) {
        case kIntro:
            --m_anIntroDelay[0];
            --m_anIntroDelay[1];
            // A delay of 30 runs out on the 30th call. From then on the centre gains 5 alpha per
            // call, 51 calls from 0 to 255, while its scale falls by 0.1 until it rests at 1.0.
            if (m_anIntroDelay[0] <= 0 && m_anIntroDelay[1] <= 0) {
                m_anIntroDelay[0] = m_anIntroDelay[1] = 0;
                m_nCentreAlpha = m_nCentreAlpha + 5 > 255 ? 255 : m_nCentreAlpha + 5;
                m_nHighlightAlpha = m_nHighlightAlpha - 5 < 0 ? 0 : m_nHighlightAlpha - 5;
                m_fCentreScale = m_fCentreScale - 0.1f < 1.0f ? 1.0f : m_fCentreScale - 0.1f;
            }
            break;
        case kStopping:
            m_nState = kPrize;
            PlayEffectSound(409, u"sound/Ui_Effect/gamble2.wav");
            break;
        case kConfirming:
            m_pParticles->Render(RECT{0, 0, GetScreenWidth(), GetScreenHeight()}, 0, 255, 255, 255, 0, 0);
            SendConfirm();
            m_bShown = 0;
            m_bReady = 1;
            m_nFrame = 0;
            m_nState = kConfirmed;
            m_bStarted = 0;
            break;
        default: break;
    }
    if (m_nState == kConfirmed || m_nState == kPrize || m_nState == kConfirming) {
        // New confetti ends 40 frames after the confirmation; the particles are still updated
        // after that.
        if (m_nState != kConfirmed || m_nFrame <= 40) AddConfetti();
        m_pParticles->Update(GetScreenWidth(), GetScreenHeight());
    }
}

// The old wheel goes first so that its dialog leaves the GUI lists before the new one with the
// same id enters. While the pointer is still null the delete does nothing.
void RecreateGambleDialog() {
    delete g_pGembleSystem;
    g_pGembleSystem = new CGembleSystem;
}

bool IsGambleShown() { return g_pGembleSystem && g_pGembleSystem->IsShow(); }
bool IsGambleRunning() { return g_pGembleSystem && g_pGembleSystem->m_bStarted; }

void OnGambleResult(const PKT_SC_510& record) {
    if (g_pGembleSystem) g_pGembleSystem->OnResult(record);
}

void OnGambleDebugResult(const PKT_SC_512& record) {
    if (g_pGembleSystem) g_pGembleSystem->OnDebugResult(record);
}

void MyStage::UpdateGembleSystem() {
    NoteStep("UpdateGembleSystem");
    if (g_pGembleSystem) g_pGembleSystem->Update();
}
