// The messenger's letters as the stage keeps them: the two letter boxes, the letter icon a new
// letter starts, and the automatic answer to an alliance proposal.
#include <algorithm>
#include <iterator>

#include "core/ScreenSize.h"
#include "objects/jObject.h"
#include "platform/Clock.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerRecords.h"
#include "stage/MyStage.h"
#include "stage/MyStageMouse.h"

extern uint8_t g_bLetterSoundPlayed;

namespace {

constexpr uint32_t kAllianceAnswerMs = 10000;
constexpr float kLetterSpeed = 48.0f;

}  // namespace

void MyStage::ClearLetterBox(int box) {
    if (box < 0 || box >= kLetterBoxes) return;
    std::fill(std::begin(m_aLetterBox[box]), std::end(m_aLetterBox[box]), LetterBoxEntry{});
}

void MyStage::StartLetterIcon() {
    jObject* letter = g_pLetterObj;
    if (!letter) return;
    const float h = static_cast<float>(GetScreenHeight());
    letter->m_bShow = true;
    letter->ChangeAction(0);
    letter->SetLoop(true);
    letter->SetPos(347.0 - h, 0.0);
    letter->SetTarget(312.0f, h - 35.0f, 0.0f);
    letter->m_fSpeed = kLetterSpeed;
    // Each flight rings once as it nears the corner.
    g_bLetterSoundPlayed = 0;
}

void MyStage::NoteAllianceProposal() {
    m_bAllianceProposalPending = 1;
    m_dwAllianceProposalTime = plat::clock::TickMs();
}

void MyStage::UpdateAllianceProposal() {
    if (!m_bAllianceProposalPending || plat::clock::TickMs() - m_dwAllianceProposalTime < kAllianceAnswerMs) return;
    m_bAllianceProposalPending = 0;
    MSG_REQ_3302 r;
    r.Init();
    r.Set<int32_t>(4, 1);
    g_MessengerServer.SendReq3302(r);
}
