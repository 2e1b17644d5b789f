// The local player's per-step routines of standing, walking, looping, the combat pose, braking
// and the air, the routine table of the action-state machine, the weapon types, the moves
// past blocking monsters and the ledge turn, the box particles of the special modes, the
// per-step Process and the plain accessors.
#include <algorithm>
#include <cmath>

#include "features/CWhisperOfMonster.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "core/MapNumbers.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "stage/StagePlayerValues.h"
#include "world/MapCell.h"
#include "world/ObjectCollision.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

jMap* CurrentMapMyPlayerSteps() { return g_pProject ? g_pProject->GetMap() : nullptr; }

// The flag is written only when it differs, so the routines can ask for looping on every step
// without calling SetLoop again on an object that already loops.
void LoopOnMyPlayerSteps(jObject& o) {
    if (!o.IsLoop()) o.SetLoop(true);
}

void LoopOffMyPlayerSteps(jObject& o) {
    if (o.IsLoop()) o.SetLoop(false);
}

}  // namespace

// --- the routine of each action --------------------------------------------------------------

void jObject_MyPlayer::RunActionRoutine(int action) {
    using Routine = void (jObject_MyPlayer::*)();
    // The position in the table is the action number, so the order is fixed: entry 0 is StandStep,
    // 9 is PoseStep, 20 is BrakeStep and 24 is AirStep. A routine inserted in the middle would
    // shift every action after it.
    static constexpr Routine kRoutines[32] = {
        &jObject_MyPlayer::StandStep,        &jObject_MyPlayer::WalkStep,         &jObject_MyPlayer::RunStep,
        &jObject_MyPlayer::JumpStep,         &jObject_MyPlayer::ProcessDashSkill, &jObject_MyPlayer::JumpTakeOffStep,
        &jObject_MyPlayer::JumpRiseStep,     &jObject_MyPlayer::LoopStep,         &jObject_MyPlayer::ProcessLanding,
        &jObject_MyPlayer::PoseStep,         &jObject_MyPlayer::ProcessSkillWindUp, &jObject_MyPlayer::ProcessAction11,
        &jObject_MyPlayer::ProcessAction12,  &jObject_MyPlayer::ProcessAction13,  &jObject_MyPlayer::KiteStep,
        &jObject_MyPlayer::ProcessAction15,  &jObject_MyPlayer::ProcessAction16,  &jObject_MyPlayer::ProcessAction17,
        &jObject_MyPlayer::ProcessAction18,  &jObject_MyPlayer::ChannelStep,      &jObject_MyPlayer::BrakeStep,
        &jObject_MyPlayer::ProcessAction21,  &jObject_MyPlayer::ProcessAction22,  &jObject_MyPlayer::ProcessAction23,
        &jObject_MyPlayer::AirStep,          &jObject_MyPlayer::ProcessAction25,  &jObject_MyPlayer::ProcessAction26,
        &jObject_MyPlayer::ProcessJumpLaunch, &jObject_MyPlayer::ProcessAirAttack, &jObject_MyPlayer::ProcessAction29,
        &jObject_MyPlayer::ProcessAction30,  &jObject_MyPlayer::ProcessAction31,
    };
    // The table has exactly 32 entries, so an action outside 0 to 31 runs nothing instead of
    // reading past the array.
    if (action < 0 || action >= 32) return;
    const Routine routine = kRoutines[action];
    if (routine) (this->*routine)();
}

// Standing wipes the action's scratch values (mark, step count and the two values), so the next
// action starts from zero. PoseStep reuses this for the same reset.
void jObject_MyPlayer::StandStep() {
    LoopOnMyPlayerSteps(*this);
    m_bActionMark = 0;
    m_nActionSteps = m_nActionValue1 = m_nActionValue2 = 0;
}

// The exact comparison with 0.0f works because SlideDown and TurnAtLedge store a literal zero when
// they stop the player. Walking then falls back to action 0.
void jObject_MyPlayer::WalkStep() {
    LoopOnMyPlayerSteps(*this);
    m_bActionMark = 0;
    if (m_fSpeed == 0.0f) ChangeAction(0);
}

void jObject_MyPlayer::LoopStep() { LoopOnMyPlayerSteps(*this); }

// Behaves like standing until more than 10000 ms have passed since m_dwCombatTime, then ends the
// pose.
void jObject_MyPlayer::PoseStep() {
    StandStep();
    // Unsigned: a clock that wrapped past the stamp still ends the pose.
    if (plat::clock::Ms() > static_cast<uint32_t>(m_dwCombatTime + 10000u)) {
        // A rider keeps the current action, but g_bCombatPose is cleared either way.
        if (!m_bRiding) ChangeAction(0);
        g_bCombatPose = 0;
    }
}

// Plays the animation once. The slide is slowed here only for a dead player, by 0.3 a step, and
// the result of SlideDown is not needed.
void jObject_MyPlayer::BrakeStep() {
    LoopOffMyPlayerSteps(*this);
    if (m_bDead && m_bSliding == 1) SlideDown(0.3f);
}

// m_nActionSteps counts the steps spent in this action. A maximum speed above zero hands over to
// action 25.
void jObject_MyPlayer::AirStep() {
    ++m_nActionSteps;
    LoopOffMyPlayerSteps(*this);
    if (m_fMaxSpeed > 0.0f) ChangeAction(25);
}

// Takes d off the slide and returns true only on the step that brings it to rest. With m_fAccel at
// 0.5 and d at 0.3, the first call leaves 0.2 and returns false; the next would reach -0.1, so
// speed and acceleration become 0, m_bSliding is cleared and the result is true. Later calls
// return false at once.
bool jObject_MyPlayer::SlideDown(float d) {
    if (!m_bSliding) return false;
    const float v = m_fAccel - d;
    // The clamp keeps the speed from turning negative, which would push the player backwards at
    // the end of a slide.
    m_fSpeed = v > 0.0f ? v : 0.0f;
    m_fAccel = RoundTenth(m_fSpeed);
    if (m_fAccel > 0.0f) return false;
    m_fAccel = 0.0f;
    m_bSliding = 0;
    return true;
}

// --- weapons -----------------------------------------------------------------------------------

int GetWeaponType(int item) {
    struct Range {
        int lo, hi, type;
    };
    static constexpr Range kRanges[] = {
        {8010001, 8019999, 1},    {8020001, 8029999, 2},    {8030001, 8039999, 3},    {8040000, 8049999, 4},
        {8050000, 8059999, 5},    {8060000, 8069999, 6},    {8070001, 8079999, 7},    {8080001, 8089999, 8},
        {7930000, 7939999, 9},    {7940000, 7949999, 10},   {18030011, 18039605, 11}, {18080101, 18089605, 12},
        {18050000, 18059999, 13}, {18060000, 18069999, 14}, {7910000, 7919999, 15},   {7920000, 7929999, 16},
        {18010000, 18019999, 17}, {17940000, 17949999, 18}, {18020000, 18029999, 19}, {18040000, 18049999, 20},
        {18070000, 18079999, 21}, {17950000, 17959999, 22},
    };
    for (const Range& r : kRanges)
        if (item >= r.lo && item <= r.hi) return r.type;
    return -1;
}

// Looks at equipment slot 0. An item without a weapon type yields -1 there, which matches none of
// the four types, so the answer is false.
bool IsChargeWeaponEquipped() {
    const int t = GetWeaponType(g_MyInfoState.m_aEquip[0].nItemID);
    return t == 3 || t == 4 || t == 11 || t == 20;
}

// --- moves ---------------------------------------------------------------------------------------

void jObject_MyPlayer::MoveWithBlockers(double dx, double dy) {
    // Moves by dx and dy unless an active monster of one of five kinds is in the way. A hit on
    // side 2 or 3 replaces the horizontal part with the overlap, to the left or to the right,
    // while dy is kept. With side 3 and an overlap of 5 the player moves by +5, whatever dx was.
    int side = 0, overlap = 0;
    if (g_pProject) {
        // The scan ends at the first monster that reports a side above 1, so side and overlap
        // below belong to the same monster.
        for (int i = 0; i < jProject::kMonsters && side <= 1; ++i) {
            jObject_Monster* m = g_pProject->GetMonster(i);
            // A free slot keeps the kind of its last monster; it blocks nothing.
            if (!m || !m->m_bActive) continue;
            const int k = m->m_nKind;
            if (k != 1060009 && k != 1060010 && k != 1060016 && k != 1000033 && k != 1060030) continue;
            // Reset per candidate so that an overlap from an earlier monster cannot leak into the
            // move.
            overlap = 0;
            side = TestObjectHit(g_pProject, m, this, 2, 1, &overlap, static_cast<float>(dx), static_cast<float>(dx));
        }
    }
    if (side == 2)
        MoveBy(-overlap, dy);
    else if (side == 3)
        MoveBy(overlap, dy);
    else
        MoveBy(dx, dy);
}

// Looks step pixels ahead in the given direction and, if the ground there has a negative height,
// stops the player and flips the facing. It returns true only when it turned.
bool jObject_MyPlayer::TurnAtLedge(double x, double y, float step, int direction) {
    jMap* map = CurrentMapMyPlayerSteps();
    if (!map) return false;
    x = RoundTenth(x + 0.001);
    y = RoundTenth(y + 0.001);
    int column, row;
    jMap::PixelToCell(x, y, column, row);
    // px is the position inside a 32 pixel cell. If the look-ahead leaves the cell, the column
    // follows: px 1 with step 3 and direction -1 gives -2, which becomes 30 in the column to the
    // left.
    double px = RoundTenth(std::fmod(x, 32.0));
    px = RoundTenth(px + direction * static_cast<double>(step));
    if (px < 0) {
        px += 32;
        --column;
    } else if (px >= 32) {
        px -= 32;
        ++column;
    }
    if (column < 0 || row < 0) return false;
    const MapCell* cell = map->GetCell(m_byLayer, column * 32, row * 32);
    // m_bTurnAtLedge arms a single turn. It is cleared below, so the player does not flip back and
    // forth on the same edge until something sets it again.
    if (!cell || cell->HeightAt(static_cast<int>(px)) >= 0 || !m_bTurnAtLedge) return false;
    m_fSpeed = 0.0f;
    m_fAccel = 0.0f;
    m_bSliding = 0;
    SetDirection(static_cast<int8_t>(-GetDirection()));
    m_bTurnAtLedge = 0;
    return true;
}

// --- particles of the special modes ---------------------------------------------------------------

void jObject_MyPlayer::SpawnBoxParticles(int variant, int repeat, float spread) {
    // Scatters repeat particles over each body box of the current frame except box 1. Nothing is
    // spawned in special mode 3, without a map or frame, or when GetScreenRect fails.
    jMap* map = CurrentMapMyPlayerSteps();
    if (m_cSpecialMode == 3 || !map) return;
    jSpriteFrame* frame = GetFrameSprite();
    RECT screen;
    if (!frame || !GetScreenRect(map->GetViewRect(), &screen)) return;
    const int effect = m_cParticleColor == 1 ? 111 : m_cParticleColor == 3 ? 112 : 113;
    const int8_t dir = GetDirection();
    const double X = GetX(), Y = GetY();
    const int boxes = static_cast<int>(frame->m_BodyBoxes.size());
    for (int i = 0; i < boxes; ++i) {
        if (i == 1) continue;
        const jBox b = frame->GetBox(i, GetScale(), dir);
        // Facing -1, the box offsets are added to the right edge of the screen rectangle instead
        // of the left. The min and max then keep X1 <= X2 and Y1 <= Y2 even if a box arrives with
        // its sides swapped.
        const int edge = dir == -1 ? screen.right : screen.left;
        const int X1 = std::min(b.left, b.right) + edge, X2 = std::max(b.left, b.right) + edge;
        const int Y1 = std::min(b.top, b.bottom) + screen.top, Y2 = std::max(b.top, b.bottom) + screen.top;
        for (int n = 0; n < repeat; ++n) {
            // The spawn area is 10 narrower and 50 shorter than the box, and the 50 is added back
            // to py so the top stays free. A box 60 wide and 120 high gives offsets of 0 to 49 and
            // 0 to 69. A size of exactly zero is raised to 1 because it is used as a divisor.
            int w = X2 - X1 - 10, h = Y2 - Y1 - 50;
            if (w == 0) w = 1;
            if (h == 0) h = 1;
            const int rx = plat::Rand() % w, ry = plat::Rand() % h;
            // Adding the camera turns screen into map coordinates, and subtracting X and Y makes
            // the result relative to the player.
            const float px = static_cast<float>(map->GetCameraX() + X1 + rx - X);
            float py = static_cast<float>(map->GetCameraY() + Y1 + 50 + ry - Y);
            if (m_bMusaForm) py -= 25.0f;
            m_Particles.AddEffect(variant == 0 ? 1021 : 1020, GetEffectSprite(effect), GetEffectMotion(effect), 0, px,
                                  py + 5.0f, 1, variant == 0 ? -1.0f : -1.5f, 0, false, 0, 0.0f, 0.0f, 0.0f, spread, 1,
                                  true);
        }
    }
}

// --- the per-step entry --------------------------------------------------------------------------

bool jObject_MyPlayer::Process(const RECT& view) {
    // Update runs first, so the particles below are placed from this step's position and frame.
    // New ones are added before m_Particles.Update and therefore take part in it at once.
    Update();
    const float spread = m_cParticleSpeed >= 0 ? 2.0f : 1.6f;
    if (m_cSpecialMode == 1 && plat::Rand() % 2 == 0) SpawnBoxParticles(1, 1, spread);
    if (IsWhisperOfMonsterField(g_nTheme, g_nStage) && m_cSpecialMode == 6 &&
        (m_cSpecialKind == 3 || m_cSpecialKind == 4) && g_WhisperOfMonster.m_nCountdown > 0 &&
        plat::Rand() % 2 == 0)
        SpawnBoxParticles(1, 1, spread);
    const int w = view.right - view.left, h = view.bottom - view.top;
    jMap* map = CurrentMapMyPlayerSteps();
    // Without a map the camera counts as 0, 0 so that the particles keep running.
    const int cx = map ? static_cast<int>(map->GetCameraX()) : 0, cy = map ? static_cast<int>(map->GetCameraY()) : 0;
    m_Particles.Update(w, h, cx, cy);
    if (CParticleManager* p = m_AvatarWeapon.GetParticles()) {
        p->Update(w, h);
        // The accessory's particles are updated only when the weapon has a particle manager and an
        // item id.
        if (m_AvatarWeapon.m_nItemId != 0)
            if (CParticleManager* a = m_AvatarWeaponAcc.GetParticles()) a->Update(w, h);
    }
    if (CParticleManager* p = m_MusaPart[5].GetParticles()) p->Update(w, h);
    return true;
}

// --- accessors -----------------------------------------------------------------------------------

void jObject_MyPlayer::SetShopSign(const char16_t* text, int kind) {
    // A title may be longer than the sign: it is cut to the sign's 31 units and its end.
    int n = 0;
    // The null test comes before any character is read, so a null text stores an empty sign. The
    // kind is set in either case.
    for (; text && n < kTitleUnits - 1 && text[n]; ++n) m_szShopSign[n] = text[n];
    m_szShopSign[n] = 0;
    m_nShopKind = kind;
}

// The effect is not deleted here; the player just lets go of its pointer. Only an effect of skill
// 32201 is also made inactive, others run on by their own rules.
void jObject_MyPlayer::ReleaseLinkedEffect() {
    if (!m_pLinkedEffect) return;
    if (m_pLinkedEffect->m_nSkillId == 32201) m_pLinkedEffect->m_bActive = false;
    m_pLinkedEffect = nullptr;
}
