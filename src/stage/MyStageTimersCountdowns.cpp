// The stage's countdowns with an end action: the resource reset cycle, the message box's
// auto-answer, the black waiting screen, the music restart, the particle manager's re-creation,
// the beginner windows, the 400-step display flag, the flash, big-hit and fading panels, the
// blood room's countdown and the first-visit guide.
#include <cstring>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/device/jSprite.h"
#include "media/sound/CMSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "stage/KeeperShowFlags.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"

uint8_t g_bResourceResetCycle = 1;
int g_nResourceResetSteps = 0;
int g_nMsgBoxAutoCountdown = -1;
int g_nStageBlackoutSteps = 0;
uint8_t g_bDisplayFlag400 = 0;
int g_nDisplayFlag400Steps = kDisplayFlag400Steps;
uint8_t g_abyBoxCloseWindows[3] = {};

namespace {

constexpr int kEventClicked = 257;
constexpr int kBoxReply = 37653;
constexpr uint32_t kBoxReplyMs = 10000;

// The answer buttons of the box, the first present is clicked.
constexpr int kAnswerButtons[] = {37005, 37009, 37007, 37593, 37003};

bool Click(CGUIDialog& box, int control) {
    CGUIControl* c = box.FindControl(control);
    if (!c) return false;
    box.SendEvent(kEventClicked, true, c);
    return true;
}

void CloseBox(CGUIDialog& box) {
    CGUIDialog::ClearFocus();
    box.SetVisible(false);
    box.RemoveTempControls();
    box.m_nUserValue = 0;
}

// Request 396: the local player answers its link target.
void SendLinkAnswer(int target) {
    PKT_OMOK_MOVE request;
    request.Init();
    request.Set<int32_t>(12, g_nMyPlayerIndex);
    request.Set<int32_t>(16, target);
    request.Set<int32_t>(20, 3);
    request.Set<int32_t>(24, -1);
    request.Set<int32_t>(28, -1);
    request.Set<int32_t>(32, -1);
    g_FieldServer.Send(request.Data(), PKT_OMOK_MOVE::kSize);
}

}  // namespace

void MyStage::UpdateResourceReset() {
    NoteStep("UpdateResourceReset");
    if (!g_bResourceResetCycle) return;
    // A leave or a lost connection ends the cycle for good.
    if (m_nLeaveKind > 0 || g_nFieldErrorCode > 0) {
        g_bResourceResetCycle = 0;
        g_nResourceResetSteps = 1;
        return;
    }
    if (++g_nResourceResetSteps < kResourceResetSteps) return;
    // The worker waits its 100 ms itself: the frame goes on meanwhile.
    m_ResourceReset.Restart();
    ++m_nResourceResets;
    g_nResourceResetSteps = 0;
}

void MyStage::UpdateMessageBoxAnswer() {
    NoteStep("UpdateMessageBoxAnswer");
    if (g_nMsgBoxAutoCountdown > 0) --g_nMsgBoxAutoCountdown;
    CGUIDialog& box = g_MessageBoxDialog;
    if (box.IsVisible() && g_nMsgBoxAutoCountdown == 0) {
        for (int id : kAnswerButtons)
            if (Click(box, id)) break;
        if (box.FindControl(71540)) Click(box, 71541);
        if (box.FindControl(31012)) CloseBox(box);
        g_nMsgBoxAutoCountdown = -1;
    }
    if (g_nMsgBoxAutoCountdown == 0 &&
        (m_bCashShopOpen || g_abyBoxCloseWindows[0] || g_abyBoxCloseWindows[1] || g_abyBoxCloseWindows[2]) &&
        !box.FindControl(37858)) {
        CloseBox(box);
        g_nMsgBoxAutoCountdown = -1;
    }
    if (m_nBoxReplyId == kBoxReply && plat::clock::Ms() - m_dwBoxReplyTime > kBoxReplyMs) {
        CloseBox(box);
        m_nBoxReplyId = -1;
        m_dwBoxReplyTime = 0;
        uint8_t control[6] = {};
        const uint16_t opcode = 3302;
        const int32_t value = 1;
        std::memcpy(control, &opcode, 2);
        std::memcpy(control + 2, &value, 4);
        g_MessengerServer.SendRecord(control, sizeof control);
    }
    if (g_nMsgBoxAutoCountdown == 0 && m_abyLinkBytes[0] != 255 && m_abyLinkBytes[1] != 255 && m_bLinkFlag &&
        !IsDialogShown(29223)) {
        g_nMsgBoxAutoCountdown = -1;
        Click(box, 29222);
        if (m_nLinkTargetId >= 0) SendLinkAnswer(m_nLinkTargetId);
    }
}

void MyStage::UpdateBlackout() {
    NoteStep("UpdateBlackout");
    if (!g_bStageBlackout) return;
    if (g_nStageBlackoutSteps > 0) {
        if (g_nStageBlackoutSteps == 400 || g_nStageBlackoutSteps == 120) {
            if (m_pMyPlayer) m_pMyPlayer->SetCountdown(120);
            LoadSpriteByName(m_pSprSeanceLoadingNew, u"seance_loading_new.spr");
            m_nSeanceLoadingFrame = static_cast<uint8_t>(plat::Rand() % 10);
        }
        --g_nStageBlackoutSteps;
        return;
    }
    delete m_pSprSeanceLoadingNew;
    m_pSprSeanceLoadingNew = nullptr;
    m_nSeanceLoadingFrame = 255;
    g_bStageBlackout = 0;
}

void MyStage::UpdateMusicRestartCountdown() {
    NoteStep("UpdateMusicRestartCountdown");
    if (m_wBgmRestartCountdown > 0) --m_wBgmRestartCountdown;
    if (m_wBgmRestartCountdown == 0) {
        PlayStageBGM(g_nTheme, g_nStage);
        m_wBgmRestartCountdown = -1;
    }
}

void MyStage::RestartStoppedMusic() {
    NoteStep("RestartStoppedMusic");
    // The board game keeps its own music going while one of its windows is open; once both are
    // closed, music that has run out goes back to the stage's.
    if (g_pVLKeeper && !stagekeeper::SoloShown() && !stagekeeper::DuelShown() && g_pMSound &&
        IsOptionChecked(kOptionMusicCheck) && g_pMSound->GetMusicStatus() == 2)
        PlayStageBGM(g_nTheme, g_nStage);
}

void MyStage::UpdateParticleReset() {
    NoteStep("UpdateParticleReset");
    if (m_nParticleResetCountdown <= 0) return;
    if (--m_nParticleResetCountdown > 0) return;
    delete m_pParticleManager;
    m_pParticleManager = new CParticleManager();
    m_pParticleManager->Start();
    m_nParticleResetCountdown = 0;
}

void MyStage::UpdateBeginnerWindows() {
    NoteStep("UpdateBeginnerWindows");
    if (!m_bBeginnerWindowsPending) return;
    if (m_nBeginnerWindowsDelay > 0) {
        --m_nBeginnerWindowsDelay;
        return;
    }
    if ((g_nTheme == 99 && (g_nStage == 1 || g_nStage == 2)) || (g_nTheme == 64 && g_nStage == 91)) {
        m_bBeginnerWindowsPending = 0;
        return;
    }
    OpenBeginnerWindows();
}

void MyStage::UpdateDisplayFlag400() {
    NoteStep("UpdateDisplayFlag400");
    if (!g_bDisplayFlag400) return;
    if (--g_nDisplayFlag400Steps > 0) return;
    g_bDisplayFlag400 = 0;
    g_nDisplayFlag400Steps = kDisplayFlag400Steps;
}

void MyStage::UpdateFlashTimer() {
    NoteStep("UpdateFlashTimer");
    if (!m_bFlash) return;
    if (++m_nFlashTime < 160) return;
    m_bFlash = 0;
    m_nFlashTime = 0;
}

void MyStage::UpdateBigHitBanner() {
    NoteStep("UpdateBigHitBanner");
    // The item-enchant panel, whose inner dialog would be hidden here too, is named but not
    // described, so only the banner goes.
    if (m_bBigHit && m_nBigHitTime > 0 && --m_nBigHitTime == 0) ReleaseBigHit();
    if (m_bFadePanel && m_nFadePanelTime == 0) StopFadePanel();
}

void MyStage::ReleaseBigHit() {
    m_bBigHit = 0;
    m_nBigHitTime = 0;
    m_pSprBigHit.reset();
}

void MyStage::StopFadePanel() {
    m_bFadePanel = 0;
    m_nFadePanelAlpha = 0;
    m_nFadePanelTime = 0;
    delete m_pSprFadePanel;
    m_pSprFadePanel = nullptr;
}

void MyStage::UpdateBloodRoomCountdown() {
    NoteStep("UpdateBloodRoomCountdown");
    // The raid messages set it; it counts down to 40 and stops there.
    if (m_nBloodRoomCountdown > 40) --m_nBloodRoomCountdown;
}

void MyStage::UpdateGuideTimers() {
    NoteStep("UpdateGuideTimers");
    if (m_nGuideTime == 0) {
        m_nGuideTime = -1;
        return;
    }
    if (m_nGuideTime < 0 || --m_nGuideTime > 0) return;
    // The guide shows as the server's stage notice of type 1 would, with the guide's theme as
    // its text row.
    if (m_nGuideIndex < 0 || static_cast<size_t>(m_nGuideIndex) >= m_StageGuides.size()) return;
    PKT_STAGE_NOTICE record;
    record.Init();
    record.Set<int16_t>(12, 1);
    record.Set<int16_t>(14, m_StageGuides[static_cast<size_t>(m_nGuideIndex)].nTheme);
    std::memset(record.Data() + 16, 0, 256);
    ApplyStageNotice(record);
}
