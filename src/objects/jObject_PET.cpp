/*
 * Takes a pet from reset to attachment, settles which mode it is asked to follow, and draws it
 * with its accessory. Reset leaves it without an owner and at level 1; SetOwner reads the record
 * by kind and level, so both have to be set between the two calls. Mode requests pass through
 * SetMode, which stores the request and a delay while m_cMode keeps the mode in force. The target
 * searches look up a stored id afresh on each call, and DrawPet copies the pet's pose to the
 * overlay before drawing its layers.
 */
#include "objects/jObject_PET.h"

#include <cmath>

#include "core/ScreenSize.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "media/misc/CSystemMsg.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "data/PetData.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/StagePlayerValues.h"
#include "stage/MyStage.h"
#include "stage/PetHold.h"
#include "tables/StringTbl.h"
#include "ui/handlers/growth/PetModes.h"
#include "world/jProject.h"

int g_nPetTick = 0;
int g_anPetSayCooldown[kPetSayOccasions] = {};
uint8_t g_cPetModeNow = 1;
uint8_t g_bPetFlag = 0;

namespace {

constexpr int kMessageKind = 31102;
constexpr int kModeButton = 18402;

// An id without a string gives an empty text, so callers need no null check.
std::u16string Text(int id) {
    const char16_t* t = GetStringText(id);
    return t ? std::u16string(t) : std::u16string();
}

void ShowText(int id) { ShowMessageBox(Text(id), kMessageKind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

void ShowTextWithLevel(int id, int level) {
    ShowMessageBox(FormatFilled(Text(id), {int64_t{level}}), kMessageKind, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

bool InRangePET(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

// --- life -------------------------------------------------------------------------------------

jObject_PET::jObject_PET() {
    // Reset leaves these two offsets alone, so a reused pet keeps the values it had.
    m_fGoalOffsetX = m_fGoalOffsetY = 0.0f;
    Reset();
}

// The frame context must not name a pet that is gone.
jObject_PET::~jObject_PET() {
    if (g_PetFrame.pet == this) g_PetFrame = PetFrameContext{};
}

void jObject_PET::Reset() {
    jObject::Reset();
    m_nHitSource = -1;
    m_bRide.Set(false);
    m_bCarry.Set(false);
    m_fJumpLandX = -1.0f;
    m_cMoveClass = m_cBehaviour = 0;
    m_nJumpKind = m_nSentJumpKind = 0;
    for (jValue<int32_t>* c : {&m_nReturnAction, &m_nHitCell, &m_nDamage, &m_nSentDamage, &m_nDeathState,
                               &m_nSentDeathState, &m_nAttackValue, &m_nCountdownCell, &m_nAttackDelay, &m_nMaxHP,
                               &m_nHP, &m_nStatN})
        c->Set(0);
    m_nGaugeMax = m_nGauge = 0;
    m_nRideCondition = 0;
    m_nReserved1 = m_nReserved2 = m_nReserved3 = m_nReserved4 = 0;
    m_cLevel.Set(1);
    m_strText.Clear();
    // The pointers are just dropped; neither object is freed here.
    m_pOwner = m_pFollow = nullptr;
    m_nModeDelay.Set(0);
    // Request and mode in force restart together at 1, the one mode that SetMode accepts without a
    // level check.
    m_nRequestedMode.Set(1);
    m_cMode.Set(1);
    m_cState2.Set(0);
    m_cFollowState = 4;
    m_cTargetKind = 0;
    // -1 marks an empty target, and both target searches return null for it.
    m_nTargetId = -1;
    for (int16_t& id : m_anOtherIds) id = -1;
    m_chSkillTargetKind = 0;
    for (int16_t& id : m_asSkillTargetId) id = -1;
    m_nWarpTime = 0;
    m_cWarpState = m_cSentWarpState = 0;
    m_nStuckCount = 0;
    m_dPrevX = m_dPrevY = 0.0;
    m_dJumpX.Set(0.0);
    m_dJumpY.Set(0.0);
    m_cMoveMode = m_cSentMoveMode = 0;
    m_fMoveSpeedMax = m_fSentMoveSpeedMax = 0.0f;
    m_bToItem = 0;
    m_cGoalKind = m_cSentGoalKind = 0;
    m_nGoalId = m_nSentGoalId = 0;
    m_bPickedUp = 0;
    m_fRideVSpeed = m_fSentRideVSpeed = 0.0f;
    m_cSentDirection = 0;
    m_fSentHSpeed = 0.0f;
    m_bSliding = 0;
    m_nLastAction = 0;
    m_bInAir = 0;
    m_fFadeAlpha = 0.0f;
    m_nFadeMode = 0;
    m_nPickupDelay = 0;
    m_nLoopCount = m_nLoopCount2 = 0;
    for (int32_t& t : m_anActionTimer) t = 0;
    m_bHurtSay = 0;
    m_nSayIndex = -1;
    m_nSayLine = m_nSayTime = 0;
    m_bSynced = 0;
    m_nImageHeight = 80;
    m_Overlay.Reset();
    m_bAtTop = 0;
    m_nEvasion.Set(0);
    m_bShielding = 0;
    m_nSayGroup.Set(0);
    m_bHitFlag = 0;
    m_nHurtTime = 0;
    m_nAccessoryId = 0;
}

const PetItemRec* jObject_PET::Record() const { return g_ItemManager.FindItem9210000(m_nKind); }

bool jObject_PET::SetOwner(jObject* owner, bool local) {
    if (!owner) return false;
    const PetItemRec* rec = Record();
    if (!rec || !m_pMotion) return false;
    // Follows action 0's first frame down to its image, because the pet's image height is measured
    // there once all checks have passed.
    jMotionAction* a0 = m_pMotion->GetAction(0);
    const jMotionFrame* f0 = a0 ? a0->GetFrame(0) : nullptr;
    jSprite* sprite = GetSprite();
    if (!f0 || !sprite) return false;
    const jSpriteFrame* sf = sprite->GetFrame(f0->sSprite0);
    if (!sf || !sf->m_pImage) return false;
    // The level indexes the record's ten level lines: anything outside 1..10 is refused first.
    const int level = m_cLevel.Get();
    if (level < 1 || level > 10) return false;
    // Level 1 reads lines[0] and level 10 reads lines[9].
    const PetLineGroup& line = rec->lines[level - 1];
    int statN = line.mu[1];
    // The local player's pet takes this value from the item in equipment slot 10, at the pet's own
    // level. An item without a pet record gives 0, while an empty slot keeps the value of the
    // pet's kind.
    if (local && g_MyInfoState.m_aEquip[10].nItemID > 0) {
        const PetItemRec* own = g_ItemManager.FindItem9210000(g_MyInfoState.m_aEquip[10].nItemID);
        statN = own ? own->lines[level - 1].mu[1] : 0;
    }
    m_nImageHeight = sf->m_pImage->m_nHeight;
    // Ten neighbouring kinds share one speech row: 9210120 to 9210129 all give 12.
    m_nSayGroup.Set((m_nKind - 9210000) / 10);
    m_cBehaviour = rec->d;
    m_cMoveClass = static_cast<uint8_t>(line.mu[8] & 0xFF);
    m_wStatM.Set(line.mu[0]);
    m_nStatN.Set(statN);
    m_nMaxHP.Set(line.k);
    // Life starts at the level's own maximum; an accessory's bonus is not part of it.
    m_nHP.Set(line.k);
    m_nStatL = line.l;
    m_nModeTime = 60;
    m_nGaugeMax = line.j;
    m_nGauge = 0;
    m_nStatO = line.mu[2];
    m_nStatP = line.mu[3];
    SetPackedTime(g_MyStage.m_nPetPackedTime);
    g_ItemManager.SetPetTime(g_MyStage.m_nPetPackedTime, m_nKind);
    m_pOwner = owner;
    // Placement depends on the owner and the move class, so both must be stored before this call.
    PlacePetAtOwner(this);
    if (local) {
        // The speech cooldowns are shared by all pets, so attaching another player's pet must not
        // clear them.
        for (int& c : g_anPetSayCooldown) c = 0;
        g_nPetCounterA = g_nPetCounterB = 0;
    }
    // Alpha 0 with fade mode 1 makes the pet fade in after it is placed.
    m_fFadeAlpha = 0.0f;
    m_nFadeMode = 1;
    return true;
}

void jObject_PET::SetPackedTime(int32_t packed) { CItemManager::SplitPetTime(packed, m_anPackedTime); }

// --- modes ------------------------------------------------------------------------------------

namespace {

int LeastLevel(const PetItemRec& rec, int mode) { return PetModeLevelByte(rec, mode); }

bool IsEventTheme(int theme) { return IsRevivalCompanionTheme(theme); }

}  // namespace

// Runs the request through the restrictions in order: mounted, event theme, combat, then the
// record's levels. A request turned into 1 passes the remaining checks untouched, so one refusal
// shows one message. Without an owner nothing changes.
void jObject_PET::SetMode(int16_t mode) {
    if (!m_pOwner) return;
    int m = mode;
    if ((m_bCarry.Get() || m_bRide.Get()) && m != 1) {
        ShowText(1113074);
        m = 1;
    }
    if (IsEventTheme(g_nTheme) && m == 2) {
        ShowText(1113035);
        m = 1;
    }
    if (IsCombatRestricted() && (m == 2 || m == 3)) {
        m = 1;
        // The first matching cause picks the message, and the last branch covers restrictions that
        // none of the tests name, such as a duel on an ordinary map.
        if (g_nPvpMode == 2)
            ShowText(1061045);
        else if (CTeamMatch::IsMatchMap(1))
            ShowText(1065120);
        else if (CChaosWar::IsWarMap(g_nTheme, g_nStage))
            ShowText(1065197);
        else if (CChaosServerWar::IsWarMap(g_nTheme, g_nStage) || CChaosServerWar::IsWarLobby(g_nTheme, g_nStage))
            ShowText(1065207);
        else if (g_nTheme == 102)
            ShowText(1065045);
        else
            ShowText(1065131);
    }
    if (const PetItemRec* rec = Record(); rec && (m == 0 || m == 2 || m == 3)) {
        // Both tables are indexed by mode. Entry 1 is a filler that is not read, since the
        // condition above lets in 0, 2 and 3.
        static constexpr int kMissing[4] = {1074236, 0, 1113106, 1090033};
        static constexpr int kTooLow[4] = {1074235, 0, 1113105, 1090032};
        // A least level of 0 means that the record does not offer the mode at all, not that every
        // level may use it.
        const int e = LeastLevel(*rec, m);
        if (e == 0) {
            ShowText(kMissing[m]);
            if (m == 2) m = 1;
        } else if (m_cLevel.Get() < e) {
            ShowTextWithLevel(kTooLow[m], e);
        }
    }
    // The global mode and the button show the new choice at once, although m_cMode still holds the
    // old one.
    m_nModeDelay.Set(40);
    m_nRequestedMode.Set(static_cast<int16_t>(m));
    g_cPetModeNow = static_cast<uint8_t>(m);
    ShowPetModeButton(kModeButton, m);
}

// Searches the ring of modes 0 to 3 for the next one that the pet's level allows; just the sign of
// step counts. For a level 3 pet in mode 1, where mode 2 needs level 5 and mode 3 needs level 3, a
// step of 1 tries 2, passes over it and ends at 3. SetMode then has the last word.
void jObject_PET::CycleMode(int step) {
    if (g_bPetModeLocked == 1) {
        g_SystemMsg.AddMsg(Text(1020054), 255, 0, 0, 1000);
        return;
    }
    if (g_nTheme == 100 && (g_nStage == 41 || g_nStage == 42)) {
        g_SystemMsg.AddMsg(Text(1010195), 255, 0, 0, 1000);
        return;
    }
    if (step == 0) return;
    const PetItemRec* rec = Record();
    // Four modes at most: a pet that allows none but 1 ends there after one round.
    for (int tries = 0; tries < 4; ++tries) {
        int m = m_nRequestedMode.Get() + (step > 0 ? 1 : -1);
        if (m < 0) m = 3;
        if (m > 3) m = 0;
        // The stored request is also the search position: without this write each try would test
        // the same neighbour again.
        m_nRequestedMode.Set(static_cast<int16_t>(m));
        // Mode 1 needs no level, and without a record there are no levels to compare, so the first
        // neighbour is taken.
        if (m == 1 || !rec) break;
        const int e = LeastLevel(*rec, m);
        if (e != 0 && m_cLevel.Get() >= e) break;
    }
    SetMode(m_nRequestedMode.Get());
}

// Starting a ride halts the pet by zeroing its speeds together with the copies last sent, so that
// the pairs agree. Ending a ride clears just the flag and leaves the speeds as they are.
void jObject_PET::SetRide(bool ride) {
    m_bRide.Set(ride);
    if (!ride) return;
    m_fRideVSpeed = m_fSentRideVSpeed = 0.0f;
    m_fSpeed = m_fSentHSpeed = 0.0f;
    m_fMoveSpeedMax = m_fSentMoveSpeedMax = 0.0f;
}

bool jObject_PET::IsAttackable() {
    if (GetCountdown() != 0) return false;
    const int mode = m_cMode.Get();
    // Of the four modes only guard, 3, gets past this line.
    if (mode == 0 || mode == 1 || mode == 2) return false;
    if (!m_bShow || !m_bActive || m_nWarpTime != 0 || m_nDeathState.Get() != 0) return false;
    const int action = GetAction();
    return action != 6 && action != 7;
}

// Tells whether the owner's situation rules out modes 2 and 3. A PvP mode of 2 or a match map
// decides it for any owner; otherwise it depends on the owner's duel state.
bool jObject_PET::IsCombatRestricted() const {
    if (!m_pOwner) return false;
    if (g_nPvpMode == 2 || CTeamMatch::IsMatchMap(1)) return true;
    // The two player classes keep the duel state in different fields, so the owner's run-time type
    // decides which is read. An owner of neither class counts as unrestricted.
    if (const auto* me = dynamic_cast<const jObject_MyPlayer*>(m_pOwner)) return me->m_bDuelMode;
    if (const auto* p = dynamic_cast<const jObject_Player*>(m_pOwner)) return p->m_byDuel != 0;
    return false;
}

// The bonus is added on each call and not stored, so a changed accessory counts at once and cannot
// add up: 500 with a bonus of 50 gives 550 every time. An accessory without a record adds nothing.
int jObject_PET::GetMaxHP() const {
    int hp = m_nMaxHP.Get();
    if (m_nAccessoryId != 0)
        if (const ItemRec9220011* acc = g_ItemManager.FindItem9220011(m_nAccessoryId)) hp += acc->w2[1];
    return hp;
}

// --- owner and targets ------------------------------------------------------------------------

bool jObject_PET::IsLocalPet() const { return m_pOwner && m_pOwner->m_nServerId == g_nMyPlayerIndex; }

// Through the virtual: the local player keeps its action in a field of its own.
int jObject_PET::GetOwnerAction() const { return m_pOwner ? m_pOwner->GetAction() : 0; }

// The target kind is tested only for being non-zero, so the caller must choose this search for
// kind 1 and FindTargetMonster for kind 2. With the wrong one, a monster's id would be compared
// with players' ids. Null also means that the target exists but is hidden, dead, counting down or
// out of combat.
jObject_Player* jObject_PET::FindTargetPlayer() const {
    if (m_cTargetKind == 0 || m_nTargetId == -1 || !g_pProject) return nullptr;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || !p->m_bShow || p->m_bDead == 1 || p->m_nCountdown != 0 || !p->m_bPlayerCombat)
            continue;
        if (p->m_nServerId == m_nTargetId) return p;
    }
    return nullptr;
}

jObject_Monster* jObject_PET::FindTargetMonster() const {
    if (m_cTargetKind == 0 || m_nTargetId == -1 || !g_pProject) return nullptr;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        if (!m || !m->m_bActive || m->m_nDeath != 0 || m->m_nType == 4 || m->m_nType == 5) continue;
        // A monster that is still partly transparent is not a target: alpha 254.0 is refused,
        // 254.5 passes.
        if (m->GetAlpha() > 254.0f && m->m_nServerId == m_nTargetId) return m;
    }
    return nullptr;
}

// --- drawing ----------------------------------------------------------------------------------

void jObject_PET::SetOverlay(jSprite* sprite, jMotion* motion) {
    m_Overlay.Reset();
    m_Overlay.m_pSprite = sprite;
    m_Overlay.m_pMotion = motion;
    // This flag has to be set before the sync, which returns at once for a hidden overlay and does
    // not change the flag itself.
    m_Overlay.m_bShown = m_bShow ? 1 : 0;
    SyncOverlay();
}

void jObject_PET::SyncOverlay() {
    if (!m_Overlay.m_bShown) return;
    m_Overlay.m_dX = m_dX.Get();
    m_Overlay.m_dY = m_dY.Get();
    m_Overlay.m_nAction = m_nAction;
    m_Overlay.m_nFrame = m_nFrame;
    m_Overlay.m_cDirection = m_nDirection;
    m_Overlay.m_fScale = m_fScale;
    m_Overlay.m_bLoop = m_bLoop ? 1 : 0;
    m_Overlay.m_nPosMode = m_nCoordMode;
}

void jObject_PET::DrawPet(const RECT& view, int pass, int32_t kind) {
    int x = 0, y = 0, ox = 0, oy = 0;
    jSpriteFrame* fs = nullptr;
    if (!GetDrawPlace(view, &x, &y, &ox, &oy, &fs) || !fs || !fs->m_pImage) return;
    const float scale = GetScale();
    // Half the scaled image is the margin around the screen, so a pet partly in view is still
    // drawn. A width of 101 at scale 1.5 gives 50 and then 75, so x may go down to -74.
    const int hw = static_cast<int>(scale * static_cast<float>(fs->m_pImage->m_nWidth / 2));
    const int hh = static_cast<int>(scale * static_cast<float>(fs->m_pImage->m_nHeight / 2));
    if (!(-hw < x && x < GetScreenWidth() + hw && -hh < y && y < GetScreenHeight() + hh)) return;
    // The pose is copied after the screen test and before the layers are drawn, so the accessory
    // shows the same action and frame as the pet.
    SyncOverlay();
    const int8_t facing = kind > 0 && kind == m_nKind ? int8_t{1} : m_nDirection;
    const float angle = GetAngle();
    if (angle == 0.0f) {
        // The large griffins' images stand on a lower baseline than their motion expects.
        if (InRangePET(m_nKind, 9210121, 9210127) && m_cLevel.Get() >= 6) y -= 40;
        fs->DrawCenterEx(x, y, facing, scale, angle, m_dwColor, static_cast<float>(ox), static_cast<float>(oy));
    } else {
        fs->DrawCenterEx(x - ox, y - oy, facing, scale, angle, m_dwColor, static_cast<float>(ox),
                         static_cast<float>(oy));
    }
    m_Overlay.DrawLayers(&view, pass, m_dwColor, 0.0f);
    m_nFrameLayer = 0;
}

// Advances the animation and the fade without the rest of the pet's frame logic. Fade's result is
// not used, so true says no more than that the pet was in use.
bool jObject_PET::UpdatePreview() {
    if (!m_bActive) return false;
    StepFrame();
    Fade(true);
    return true;
}

// Takes the pet's position directly as the draw point, with no view, frame offset, screen test or
// accessory. Without a frame sprite nothing is drawn.
void jObject_PET::DrawPreview() {
    if (jSpriteFrame* fs = GetFrameSprite())
        fs->DrawCenterEx(static_cast<int>(RoundTenth(GetX())), static_cast<int>(RoundTenth(GetY())), m_nDirection,
                         m_fScale, m_fAngle, m_dwColor, 0.0f, 0.0f);
    m_nFrameLayer = 0;
}
