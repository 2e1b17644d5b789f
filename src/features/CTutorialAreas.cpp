// The explanation areas and the guide character: inside an area the explanation animation
// plays over the local player and, for the first twelve areas, a guide comes out beside him
// and shows the way (walking, jumping) until it has done its move.
#include <cmath>

#include "core/Truncate.h"
#include "features/CTutorial.h"
#include "objects/BaseBodies.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordValues.h"
#include "world/jProject.h"

namespace {

// Turns the local player's position into an area number, and that number drives both the
// explanation and the guide. CheckAreas brings a guide out through SpawnGuide, applies its area's
// row of kTutorialGuides and keeps the area in m_nGuideArea. UpdateGuide reads the same row on
// later calls to decide when the guide is done, and FinishGuide ends it. m_bGuideOut is the shared
// gate: spawning sets it and finishing clears it, so a second guide waits for the first. The area
// rectangles must be filled before any of this can work.
enum class GuideMove { Walk, Land, Shift, Near };

// Where the guide of an area starts (x from the area's left edge, y absolute), what it is given
// right after it comes out, and how it moves.
struct TutorialGuideRow {
    int startX, startY;
    GuideMove move;
    float walkSpeed;   // walkers only
    // Landed waits for the jump state to be 0, so a jumper needs a nonzero value here or it could
    // finish before it has jumped.
    int jumpState;     // jumpers only
    float speed;       // jumpers only (negative upward)
    int action;
    int8_t facing;
    bool facingFirst;  // the facing is given before the action
    // Signed pixels per step: the sixth row has facing -1 and shift -4, so that guide drifts left.
    int shift;         // shifters only
};

// The index is the area number, so the rows must stay in area order. Raising kGuideAreas without
// adding rows would still compile, and the new areas would get zeroed rows, which mean Walk at
// speed 0.
constexpr TutorialGuideRow kTutorialGuides[CTutorial::kGuideAreas] = {
    {100, 1410, GuideMove::Walk, 7.0f, 0, 0.0f, 2, 1, false, 0},
    {200, 1410, GuideMove::Land, 0.0f, 1, -20.0f, 3, 1, false, 0},
    {120, 1280, GuideMove::Shift, 0.0f, 1, -20.0f, 3, 1, false, 7},
    {120, 1250, GuideMove::Shift, 0.0f, 2, -27.0f, 6, 1, false, 2},
    {80, 1120, GuideMove::Shift, 0.0f, 2, -27.0f, 6, 1, false, 2},
    {10, 900, GuideMove::Shift, 0.0f, 2, -27.0f, 6, -1, false, -4},
    {100, 700, GuideMove::Shift, 0.0f, 2, -27.0f, 6, 1, false, 5},
    {200, 482, GuideMove::Shift, 0.0f, 2, -27.0f, 6, 1, false, 5},
    {100, 258, GuideMove::Walk, 7.0f, 0, 0.0f, 2, 1, false, 0},
    {200, 386, GuideMove::Land, 0.0f, 3, -10.0f, 3, 1, true, 0},
    {100, 706, GuideMove::Land, 0.0f, 3, -10.0f, 3, 1, true, 0},
    {100, 1410, GuideMove::Near, 0.0f, 0, 0.0f, 14, 1, true, 0},
};

// A position taken to one decimal place, then to a whole pixel.
int TutorialPixel(double v) { return TruncToInt32(std::floor((v + 0.05) * 10.0) / 10.0); }

// Gives 0 without a local player; SpawnGuideNpc accepts only 1 and 2, so no guide comes out then.
int TutorialLocalGender() {
    const jObject_MyPlayer* me = g_MyStage.m_pMyPlayer;
    return me ? me->m_byGender : 0;
}

}  // namespace

int CTutorial::AreaAt(int x, int y) const {
    // Entry 14 is left out because a zeroed rectangle holds the point (0, 0), the position
    // CheckAreas falls back to without a local player. Where rectangles overlap, the lower index
    // wins.
    for (int i = 0; i < kFilledAreas; ++i) {
        const TUTORIAL_AREA& a = m_Areas[i];
        if (x >= a.nLeft && x <= a.nRight && y >= a.nTop && y <= a.nBottom) return i;
    }
    return -1;
}

jObject* CTutorial::FindStagePlayer(int playerId, int flags) { return g_MyStage.FindPlayer(playerId, flags); }

// The area's action is chosen when the explanation goes from hidden to shown. While it stays shown
// only its position changes, so stepping straight from one area into another keeps the first
// action and brings out no new guide until a call finds the player outside all areas.
void CTutorial::CheckAreas() {
    if (!g_pProject) return;
    int x = 0, y = 0;
    if (const jObject_MyPlayer* me = g_MyStage.m_pMyPlayer) {
        x = TutorialPixel(me->GetX());
        y = TutorialPixel(me->GetY());
    }
    const int area = AreaAt(x, y);
    if (area < 0) {
        if (m_pExplainObj) {
            m_pExplainObj->ResetFrame();
            m_pExplainObj->m_bShow = false;
        }
    } else if (!(m_pExplainObj && m_pExplainObj->m_bShow)) {
        if (m_pExplainObj) {
            m_pExplainObj->ChangeAction(m_Areas[area].nAction);
            m_pExplainObj->SetPos(x, y - 120);
            m_pExplainObj->ResetFrame();
            m_pExplainObj->m_bShow = true;
        }
        if (area < kGuideAreas && !m_bGuideOut) {
            SpawnGuide(area);
            // The search is by id and flags, so it relies on SpawnGuideNpc having already made the
            // guide active and visible.
            if (auto* guide = dynamic_cast<jObject_Player*>(FindStagePlayer(kGuideId, kGuideFlags)))
                ApplyGuideSetUp(area, *guide);
            m_nGuideArea = area;
        }
    }
    if (m_pExplainObj && m_pExplainObj->m_bShow) m_pExplainObj->SetPos(x, y - 120);
}

// Land and Shift start alike and differ only in how UpdateGuide treats them. Only these two read
// facingFirst. The area indexes the table unchecked, so it must be 0 to 11.
void CTutorial::ApplyGuideSetUp(int area, jObject_Player& guide) {
    const TutorialGuideRow& g = kTutorialGuides[area];
    switch (g.move) {
        case GuideMove::Walk:
            guide.m_fSpeed = g.walkSpeed;
            guide.ChangeAction(g.action);
            guide.SetDirection(g.facing);
            break;
        case GuideMove::Land:
        case GuideMove::Shift:
            guide.m_nJumpState = g.jumpState;
            guide.SetSpeed(g.speed);
            if (g.facingFirst) guide.SetDirection(g.facing);
            guide.ChangeAction(g.action);
            if (!g.facingFirst) guide.SetDirection(g.facing);
            break;
        case GuideMove::Near:
            guide.SetDirection(g.facing);
            guide.ChangeAction(g.action);
            break;
    }
}

void CTutorial::SpawnGuide(int area) {
    if (!g_pProject || area < 0 || area >= kGuideAreas) return;
    const jObject* present = FindStagePlayer(kGuideId, kGuideFlags);
    const int presentX = present ? TruncToInt32(present->GetX()) : 0;
    // An x of 0 also stands for "none found", so a guide counts as present only when its
    // whole-pixel x is above 0.
    if (presentX > 0 || m_bGuideOut == 1) return;
    const int gender = TutorialLocalGender();
    // Action 0 and facing 1 are placeholders until ApplyGuideSetUp gives the row's own values.
    m_pGuide = SpawnGuideNpc(u"", kGuideId, gender, 0, m_Areas[area].nLeft + kTutorialGuides[area].startX,
                             kTutorialGuides[area].startY, 1);
    if (m_pGuide) {
        int32_t costume[11];
        TutorialCostume(gender, costume);
        MyStage::WornItemSet set{};
        // The costume has 11 values, so kWornItems must not exceed 11 or this would read past the
        // array.
        for (int i = 0; i < MyStage::kWornItems; ++i) set[i] = costume[i];
        g_MyStage.DressPlayer(m_pGuide, set);
    }
}

// SpawnStagePlayer leaves the character hidden and without the guide's id; this method shows it
// and gives it the id that FindStagePlayer searches for. An unknown gender returns null before a
// pool slot is taken.
jObject_Player* CTutorial::SpawnGuideNpc(const char16_t* name, int playerId, int gender, int action, int x, int y,
                                         int8_t facing) {
    if (!g_pProject || !g_pProject->GetMap()) return nullptr;
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
    int kind = 0;
    if (gender == 1) {
        sprite = &g_sprBoyBody, motion = &g_motBoyBody, kind = 1001;
    } else if (gender == 2) {
        sprite = &g_sprGirlBody, motion = &g_motGirlBody, kind = 1002;
    } else {
        return nullptr;
    }
    // A base body that did not load has nothing to show.
    if (sprite->GetFrameCount() <= 0 || motion->m_nActionCount <= 0) return nullptr;
    jObject_Player* p = SpawnStagePlayer(sprite, motion, kind, action, x, y, 1, facing, 1.0f, 100);
    if (!p) return nullptr;
    p->m_bActive = true;
    p->m_bShow = true;
    p->m_szName = name ? name : u"";
    if (PlayerRecordValues* v = g_MyStage.RecordValuesOf(p)) v->afParams[0] = 3.0f, v->afParams[1] = 20.0f;
    p->m_byGender = static_cast<uint8_t>(gender);
    p->m_nServerId = playerId;
    return p;
}

// Reuses a slot of the project's pool and overwrites its state field by field. The caller must not
// delete the result; FinishGuide retires a guide by clearing m_bActive.
jObject_Player* CTutorial::SpawnStagePlayer(jSprite* sprite, jMotion* motion, int bodyKind, int action, double x,
                                            double y, int stateValue, int8_t facing, float scale, uint8_t colour) {
    if (!sprite || !motion || !g_pProject) return nullptr;
    jObject_Player* p = g_pProject->GetFreePlayer();
    if (!p) return nullptr;
    p->SetSprite(sprite);
    p->m_pMotion = motion;
    p->m_nKind = bodyKind;
    p->m_bActive = true;
    p->SetDirection(facing);
    p->SetScale(scale);
    p->m_bShow = false;
    p->SetLoop(true);
    p->SetAction(action);
    p->SetFrame(0);
    p->SetPos(x, y);
    p->m_fSpeed = 0.0f;
    p->m_nCoordMode = stateValue;
    p->ResetTime();
    // Widened first so that the shift by 24 stays unsigned. A colour of 100 is 0x64 and gives
    // 0x64646464.
    const uint32_t c = colour;
    p->m_dwColor = c << 24 | c << 16 | c << 8 | c;
    p->m_fColor1 = p->m_fColor2 = p->m_fColor3 = p->m_fColor4 = static_cast<float>(colour);
    p->m_bFlag2 = true;
    p->m_bFlag4 = true;
    p->m_nState = 2;
    // Set only on success, so a failed spawn can be tried again.
    m_bGuideOut = 1;
    return p;
}

// All four conditions must hold in the same call, so a guide that is back on the ground still
// plays its action to the end before it goes.
bool CTutorial::Landed(jObject_Player& guide) {
    return guide.m_nJumpState == 0 && guide.m_fMaxSpeed == 0.0f && guide.IsLastFrame() && guide.GetFrameDelay() <= 1;
}

// m_pGuide is left as it is; the next UpdateGuide that finds no area clears it.
void CTutorial::FinishGuide(jObject* guide) {
    if (guide) guide->m_bActive = false;
    m_bGuideOut = 0;
    m_nGuideArea = -1;
}

void CTutorial::UpdateGuide() {
    if (!g_pProject) return;
    const int area = m_nGuideArea;
    if (area < 0 || area >= kGuideAreas) {
        m_pGuide = nullptr;
        return;
    }
    const TutorialGuideRow& g = kTutorialGuides[area];
    switch (g.move) {
        case GuideMove::Walk:
            if (m_bGuideOut == 1) {
                jObject* guide = FindStagePlayer(kGuideId, kGuideFlags);
                const int x = guide ? TruncToInt32(guide->GetX()) : 0;
                if (x >= m_Areas[area].nRight) FinishGuide(guide);
            }
            break;
        case GuideMove::Land:
            if (m_bGuideOut == 1 && m_pGuide && Landed(*m_pGuide)) FinishGuide(m_pGuide);
            break;
        case GuideMove::Shift:
            if (m_bGuideOut == 1 && m_pGuide) {
                jObject_Player& p = *m_pGuide;
                // The shift is added only while a nonzero action stands on its last frame: the
                // third row takes x 300 to 307 in one such call. Landed is tested afterwards, so
                // the finishing step can still be shifted.
                const bool moves = p.IsLastFrame() && p.GetFrameDelay() >= 0 && p.GetAction() != 0;
                p.SetPos(p.GetX() + (moves ? g.shift : 0), p.GetY());
                if (Landed(p)) FinishGuide(m_pGuide);
            }
            break;
        case GuideMove::Near:
            // This guide waits for the player to come close, bounds included. Standing at (500,
            // 1410), it finishes once he is at x 450 to 550 and y 1400 to 1420.
            if (m_pGuide) {
                const jObject_MyPlayer* me = g_MyStage.m_pMyPlayer;
                const double gx = m_pGuide->GetX(), gy = m_pGuide->GetY();
                if (me && me->GetX() >= gx - 50 && me->GetX() <= gx + 50 && me->GetY() >= gy - 10 &&
                    me->GetY() <= gy + 10)
                    FinishGuide(m_pGuide);
            }
            break;
    }
}
