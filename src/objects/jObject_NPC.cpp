// The plain NPC: its update step, five state handlers, drawing and quest mark, and the parts of
// an NPC's talk that equipment NPCs share.
#include "objects/jObject_NPC.h"

#include "core/ScreenSize.h"
#include "game/NpcChat.h"
#include "game/ScriptEngine.h"
#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "objects/WorldObjects.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

// The two flags and the gauge are shared by all NPCs. A flag at 1 lets certain kinds leave the
// first idle and at 0 sends them back; the gauge decides at 1000 whether the gauge kinds loop
// their second idle.
uint8_t g_bEventOn1 = 0;
uint8_t g_bEventOn2 = 0;
int16_t g_nEventGauge = 0;

// --- talk ------------------------------------------------------------------------------------

NpcTalk::~NpcTalk() { DeleteMarker(); }

// Null text is stored as an empty line. Alpha restarts at 0 so that StepChat can fade the new line
// in while its time is still above 240.
void NpcTalk::SetChatLine(const char16_t* text) {
    plat::WcsCopy(m_szChat, text ? text : u"");
    m_fChatAlpha = 0.0f;
    m_nChatTime = kChatSteps;
}

// Alpha is left alone here, which is why ResetTalk clears it separately.
void NpcTalk::ClearChat() {
    m_szChat[0] = 0;
    m_nChatTime = 0;
}

void NpcTalk::ResetTalk() {
    m_nNpcKey = 0;
    m_strName.Clear();
    m_strChatScript.clear();
    m_strScript.clear();
    ClearChat();
    m_fChatAlpha = 0.0f;
    m_strSay.clear();
    DeleteMarker();
}

// The talk owns its marker. Clearing the pointer lets the destructor, ResetTalk and StepMarker all
// call this, since deleting null does nothing.
void NpcTalk::DeleteMarker() {
    delete m_pMarker;
    m_pMarker = nullptr;
}

// A marker of kind 1 loops in action 0 and plays action 1 once, going inactive at the end of its
// last frame. Other kinds are just updated. An inactive marker is deleted after its Update, so
// mark must not be used past that point.
void NpcTalk::StepMarker() {
    jObject* mark = m_pMarker;
    if (!mark) return;
    if (mark->m_nKind == 1) {
        if (mark->GetAction() == 0) {
            mark->SetLoop(true);
        } else if (mark->GetAction() == 1) {
            mark->SetLoop(false);
            if (mark->IsLastFrame() && mark->GetFrameDelay() < 1) mark->m_bActive = false;
        }
    }
    mark->Update();
    if (!mark->m_bActive) DeleteMarker();
}

// Above 240 the line gains 0.1 alpha a step and is full after about ten; from 240 down it is fully
// shown. The text is cleared one step after the count passes below 0. Freezing stops the countdown
// but not the fade.
void NpcTalk::StepChat(bool frozen) {
    if (m_nChatTime > 240) {
        m_fChatAlpha += 0.1f;
        if (m_fChatAlpha > 1.0f) m_fChatAlpha = 1.0f;
    } else {
        m_fChatAlpha = 1.0f;
    }
    if (m_nChatTime < 0) {
        ClearChat();
    } else if (!frozen) {
        --m_nChatTime;
    }
}

// --- drawing ---------------------------------------------------------------------------------

jSpriteFrame* NpcFrameOnScreen(jObject& o, const RECT& view, int& x, int& y, int& ox, int& oy) {
    jSpriteFrame* fs = nullptr;
    if (!o.GetDrawPlace(view, &x, &y, &ox, &oy, &fs) || !fs || !fs->m_pImage) return nullptr;
    // The texture's size, not the image's: a padded texture counts whole.
    const float scale = o.GetScale();
    // Halving is done in whole numbers before scaling: a width of 65 at scale 1.5 gives 32 * 1.5 =
    // 48. With a screen 800 wide, x from -47 to 847 then counts as visible.
    const int hw = static_cast<int>(static_cast<float>(fs->m_pImage->m_nDrawWidth / 2) * scale);
    const int hh = static_cast<int>(static_cast<float>(fs->m_pImage->m_nDrawHeight / 2) * scale);
    if (!(-hw < x && x < GetScreenWidth() + hw && -hh < y && y < GetScreenHeight() + hh)) return nullptr;
    return fs;
}

// --- the NPC ---------------------------------------------------------------------------------

namespace {
// The kinds whose second idle follows the event gauge.
constexpr int32_t kGaugeKinds[] = {4300105, 4300134, 4300137, 4300149, 4300150, 4300153, 4300154,
                                   4300156, 4300157, 4300158, 4300161, 4300162, 4300163, 4300172};

bool IsGaugeKind(int32_t kind) {
    for (int32_t k : kGaugeKinds)
        if (k == kind) return true;
    return false;
}

void LoopOnNPC(jObject& o) {
    if (!o.IsLoop()) o.SetLoop(true);
}
void LoopOffNPC(jObject& o) {
    if (o.IsLoop()) o.SetLoop(false);
}

// The event kinds change the shared motion: every NPC playing it holds that first frame as long.
void SetFirstFrameDuration(jObject& o, int action, int16_t duration) {
    // A motion, action or frame that is absent leaves everything as it was.
    if (!o.m_pMotion) return;
    if (jMotionAction* a = o.m_pMotion->GetAction(action))
        if (jMotionFrame* f = a->GetFrame(0)) f->sDuration = duration;
}

}  // namespace

// The qualified call runs this class's Reset, whatever a derived class may define.
jObject_NPC::jObject_NPC() { jObject_NPC::Reset(); }

jObject_NPC::~jObject_NPC() = default;

void jObject_NPC::Reset() {
    jObject::Reset();
    ResetTalk();
}

// Without frame data only the two time fields change. The chat is stepped before the behaviour,
// which reads m_nChatTime to decide whether a new line may be started.
bool jObject_NPC::Update() {
    m_dwPrevTime = m_dwTime;
    m_dwTime = plat::clock::Ms();
    if (!GetFrameData()) return false;
    StepFrame();
    StepMarker();
    // The map of theme 1, stage 90 keeps every line that was said.
    StepChat(g_nTheme == 1 && g_nStage == 90);
    UpdateBehavior();
    return true;
}

void jObject_NPC::UpdateBehavior() {
    if (!g_pProject) return;
    // The action is read once, so a change made by a handler gets its own handler on the next
    // update, while the walking and roaming below already see it.
    switch (GetAction()) {
    case 0: StateIdle(); break;
    case 1: StateIdle2(); break;
    case 2: StateWalk(); break;
    case 3: StateRise(); break;
    case 4: StateFall(); break;
    default: break;
    }
    WalkStep();
    // The random draw is made only when the chat time is below 1, and then starts a line about
    // once in 500 updates.
    if (m_nChatTime < 1 && plat::Rand() % 500 == 0) NpcChat(g_pLuaState, this);
    npcroam::RoamStep(*this, m_nExtra, m_bHopping);
}

// Only state 0 loops the idle. In other states it must run out, because IdleSteps waits for the
// end of the last frame.
void jObject_NPC::StateIdle() {
    if (m_nState == 0)
        LoopOnNPC(*this);
    else
        LoopOffNPC(*this);
    if (m_nKind == 4300125 || m_nKind == 4300132) {
        if (IsLastFrame() && g_bEventOn1 == 1) {
            ChangeAction(1);
            SetFirstFrameDuration(*this, 1, 10);
        }
    }
    if (m_nKind == 4300126 && IsLastFrame() && GetFrameDelay() <= 1 && g_bEventOn2 == 1) {
        ChangeAction(1);
        SetFirstFrameDuration(*this, 1, 20);
    }
    // This kind leaves the first idle on every pass: to action 1 on the last frame while the event
    // is on, otherwise to action 2.
    if (m_nKind == 4300116) {
        if (IsLastFrame() && g_bEventOn1 == 1)
            ChangeAction(1);
        else
            ChangeAction(2);
    }
    npcroam::IdleSteps(*this);
}

void jObject_NPC::StateIdle2() {
    LoopOffNPC(*this);
    const bool gauge = IsGaugeKind(m_nKind);
    // Overrides the loop switched off above: 999 lets the motion run out and 1000 keeps it going.
    // Gauge kinds are also kept from IdleAgain, so this handler does not return them to the first
    // idle.
    if (gauge) SetLoop(g_nEventGauge >= 1000);
    if (m_nKind == 4300125 && g_bEventOn1 == 0) ChangeAction(0);
    if (m_nKind == 4300126 && g_bEventOn2 == 0) ChangeAction(0);
    if (m_nKind == 4300132) {
        SetLoop(true);
        if (g_bEventOn1 == 0) {
            ChangeAction(0);
            SetLoop(false);
        }
    }
    if (!gauge && m_nKind != 4300125 && m_nKind != 4300126) npcroam::IdleAgain(*this);
}

void jObject_NPC::StateWalk() { npcroam::WalkState(*this, m_bHopping); }

void jObject_NPC::StateRise() {
    LoopOnNPC(*this);
    // The value is negative while rising, so reaching 0 or more marks the top and begins the fall.
    // StateFall then waits for exactly 0 before going back to the idle.
    if (m_fMaxSpeed >= 0.0f) ChangeAction(4);
}

void jObject_NPC::StateFall() {
    LoopOnNPC(*this);
    if (m_fMaxSpeed == 0.0f && npcroam::HasAction(*this, 0)) ChangeAction(0);
}

void jObject_NPC::Draw(const RECT& view, uint32_t) {
    int x = 0, y = 0, ox = 0, oy = 0;
    jSpriteFrame* fs = NpcFrameOnScreen(*this, view, x, y, ox, oy);
    if (!fs) return;
    fs->DrawCenterEx(x, y, GetDirection(), GetScale(), GetAngle(), m_dwColor, static_cast<float>(ox),
                     static_cast<float>(oy));
    m_nFrameLayer = 0;
}

void jObject_NPC::SetQuestMark(int state) {
    // The state indexes both three-entry lookups, so 0 to 2 attach a mark and any other value
    // removes the present one.
    if (state >= 0 && state <= 2) {
        if (m_pMarker) return;  // the caller removes the old mark first
        g_MyStage.AttachNpcMark(this, g_MyStage.m_apQuestMarkSprite[state], g_MyStage.m_apQuestMarkMotion[state], 1, 0);
        return;
    }
    if (m_pMarker) {
        m_pMarker->m_bActive = false;
        DeleteMarker();
    }
}

// --- the handlers NPCs and stalls share ------------------------------------------------------

bool npcroam::HasAction(const jObject& o, int action) {
    // An action counts only if it has a first frame; an empty one would give the caller nothing to
    // play.
    if (!o.m_pMotion) return false;
    jMotionAction* a = o.m_pMotion->GetAction(action);
    return a && a->GetFrame(0);
}

// Forward speed starts the walk if the motion has one, and a negative speed ends the step. State 0
// stays in the idle, state 1 may take action 1 without a check, and states from 2 up need that
// action to exist.
void npcroam::IdleSteps(jObject& o) {
    if (o.m_fSpeed > 0.0f && HasAction(o, 2)) {
        o.ChangeAction(2);
        return;
    }
    if (o.m_fSpeed != 0.0f) return;
    if (o.m_nState <= 0) return;
    if (o.m_nState >= 2 && !HasAction(o, 1)) return;
    if (o.IsLastFrame() && o.GetFrameDelay() <= 0) {
        // One ending in five goes to the second idle. Otherwise looping is turned on for the
        // restart, and StateIdle turns it off again on its next pass.
        if (plat::Rand() % 5 == 0)
            o.ChangeAction(1);
        else
            LoopOnNPC(o);  // the next step restarts the idle
    }
}

void npcroam::IdleAgain(jObject& o) {
    if (o.IsLastFrame() && o.GetFrameDelay() <= 0) o.ChangeAction(0);
}

void npcroam::WalkState(jObject& o, int hopping) {
    LoopOnNPC(o);
    if (o.m_fSpeed <= 0.0f && HasAction(o, 0)) o.ChangeAction(0);
    // Tested apart from the stop above, so a hop can replace the idle chosen a line earlier when
    // both conditions hold.
    if (o.m_nState == 3 && hopping == 1 && HasAction(o, 3)) o.ChangeAction(3);
}
