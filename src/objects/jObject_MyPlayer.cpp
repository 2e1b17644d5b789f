// The local player's construction, Reset and destruction, its accessors and the least forms
// of the operations its motion code brings.
#include "objects/jObject_MyPlayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/MapNumbers.h"
#include "core/jFile.h"
#include "data/M000011Tbl.h"
#include "media/device/jDib16.h"
#include "media/jMotion.h"
#include "scenes/MyCharSelect.h"
#include "world/jProject.h"

jObject_MyPlayer* g_pMyPlayer = nullptr;
uint8_t g_bMyPlayerProtected = 0;
uint8_t g_bPlayerDied = 0;
uint8_t g_bLowHpShown = 0;
uint8_t g_bMusaChangeDone = 0;
// On from the start, as the messenger switch is: nothing switches it, and guild names and
// marks show only while it is on.
uint8_t g_bGuildMarkOption = 1;
uint8_t g_bGuildNameRefresh = 0;
char16_t g_szGuildMarkRefresh[20] = {};

float SkillRowValue(int skillId, int row, int level) {
    if (level < 1 || level > kSkillLevels) return 0.0f;
    const SkillEffect* r = M000011Tbl::GetValueRow(g_M000011Tbl.Find(skillId), row);
    return r ? r->values[level - 1] : 0.0f;
}

jObject_MyPlayer::jObject_MyPlayer() {
    m_bOwnMotionFields = true;
    m_szTitle[0] = 0;
    m_nTitleValue = 0;
    Reset();
}

jObject_MyPlayer::~jObject_MyPlayer() {
    m_Particles.Clear();
    DeleteEffects();
    m_AvatarWeapon.ReleaseParticles();
    m_AvatarWeapon2.ReleaseParticles();
    m_MusaPart[5].ReleaseParticles();
    delete m_pGuildMark;
    m_pGuildMark = nullptr;
    m_szGuildMarkKey[0] = 0;
    delete m_pFollower;
    m_pFollower = nullptr;
    m_szTitle[0] = 0;
    m_nTitleValue = 0;
    ReleaseMusa();
}

void jObject_MyPlayer::SetTitleIndex(int32_t titleId) {
    const char16_t* name = PlayerRecordFields::SetTitleIndex(titleId);
    int n = 0;
    for (; name && n < kTitleUnits - 1 && name[n]; ++n) m_szTitle[n] = name[n];
    m_szTitle[n] = 0;
    m_nTitleValue = name ? m_nTitleIndex : 0;
}

void jObject_MyPlayer::DeleteEffects() {
    delete m_pBackEffect;
    delete m_pTimedEffect;
    ClearAttachedEffects();
    delete m_pSummonEffect;
    m_pBackEffect = m_pSummonEffect = nullptr;
    m_pTimedEffect = nullptr;
}

void jObject_MyPlayer::DeleteAttachment1() {
    delete m_pSummonEffect;
    m_pSummonEffect = nullptr;
}

void jObject_MyPlayer::DeleteAttachment2() {
    delete m_pBackEffect;
    m_pBackEffect = nullptr;
}

void jObject_MyPlayer::ClearAttachedEffects() {
    for (jObject_Effect* e : m_AttachedEffects) delete e;
    std::vector<jObject_Effect*>().swap(m_AttachedEffects);
}

void jObject_MyPlayer::RemoveEffectsOfKind(int kind) {
    if (kind < 0) return;
    auto end = std::remove_if(m_AttachedEffects.begin(), m_AttachedEffects.end(), [kind](jObject_Effect* e) {
        if (!e || e->m_nKind != kind) return false;
        delete e;
        return true;
    });
    m_AttachedEffects.erase(end, m_AttachedEffects.end());
}

void jObject_MyPlayer::ResetFields() {
    static_cast<LocalPlayerContactFields&>(*this) = LocalPlayerContactFields{};
    static_cast<LocalPlayerMotionFields&>(*this) = LocalPlayerMotionFields{};
    static_cast<LocalPlayerSkillFields&>(*this) = LocalPlayerSkillFields{};
    static_cast<LocalPlayerCharacterHitFields&>(*this) = LocalPlayerCharacterHitFields{};
    static_cast<LocalPlayerEffectHitFields&>(*this) = LocalPlayerEffectHitFields{};
    static_cast<LocalPlayerDialogFields&>(*this) = LocalPlayerDialogFields{};
    static_cast<PlayerHitFields&>(*this) = PlayerHitFields{};
    static_cast<PlayerRecordFields&>(*this) = PlayerRecordFields{};
    ResetLineFields();
    static_cast<PlayerSkillStateFields&>(*this) = PlayerSkillStateFields{};
    m_nTickCountdown = 0;
    m_nWeaponLookId = m_nSavedWeaponLookId = 0;
    m_bWeaponLookShown = 0;
    m_nTrailCount = 0;
    m_Trail[0] = TrailPoint{};
    m_bAirMark = 0;
    std::fill(std::begin(m_anFrameHold), std::end(m_anFrameHold), 0);
    m_nPartyId = -1;
    m_nMountWait = 0;
    m_bSeanceOut = m_bBlocked = 0;
    m_nActionHold = 0;
    m_bMountApproach = m_bMountRequest = 0;
    m_bLowHpWarning = 0;
    m_nLowHpAlpha = 50;
    m_nRideState = m_nSentRideState = 0;
    m_nMotionState = m_nSentMotionState = 0;
    m_nHitState = m_nSentHitState = 0;
    m_nHitDamage = m_nPendingDamage = m_nFinalDamage = m_nSeenPendingDamage = 0;
    m_nHitAttackId = 0;
    m_bHitAttackFlag = 1;
    m_nSpellState = m_nSentSpellState = 0;
    m_bDead = m_bSentDead = 0;
    m_fAlpha = 255.0f;
    m_bFading = 0;
    m_fFadeStep = 0.0f;
    m_nCountdown = 0;
    m_nAllegianceId = -1;
    m_bEdgeClamped = 0;
    m_nAuxCountdown = 0;
    m_szName.Clear();
    m_chVoiceType = 0;
    m_chFadeMode = 0;
    m_bAuraShown = m_bSpellMark = 0;
    m_bAuraFlagA = m_bAuraFlagB = m_bAuraFlagC = m_bAuraFlagD = m_bAuraFlagE = m_bAuraFlagF = 0;
    m_bKeepEffect2626 = 0;
    m_chEffect2624Hold = 0;
    m_bNoDeath = 0;
    m_chPlayMode = 0;
    m_sHitAttrCode = 0;
    m_chElementLevel = m_chElementKind = 0;
    m_chFishingState = 0;
    m_chFishingNextState = 0;
    m_chFishingRoll = 0;
    m_chMiningMode = 0;
    m_chPoseA = m_chPoseB = -1;
    m_bLaunchTargetEffect = 0;
    m_chSkillSpawnMode = 0;
    SetAttackDamage(0);
    m_chSkillTargetKind = 0;
    std::fill(std::begin(m_asSkillTargetId), std::end(m_asSkillTargetId), int16_t{-1});
    m_sSkillEffectKind = m_sSkillTargetEffectKind = 0;
    m_chSkillTargetCount = 0;
    m_nSkillID = 0;
    m_chSkillLevel = 1;
    m_chHitKind = 0;
    m_fSkillValue = 0.0f;
    m_nConditionBase = 1;
    m_nHitMonsterId = m_nHitMonsterAttack = m_nHitPlayerId = -1;
    m_byRangeStep = 0;
    m_chCondition = 0;
    m_sConditionTicks = 0;
    m_nBlinkTicks = 0;
    m_fBobberOffset = 0.0f;
    m_nFishingBite = m_nFishingWait = 0;
    m_bBobberRising = 0;
    m_fRodAngle = 0.0f;
    m_bRodSwingUp = 0;
    m_nRodShakeTicks = 0;
    m_nMiningTarget = m_nMiningStrikes = 0;
    m_bMiningDone = m_bMiningQuiet = 0;
    m_chAuraStyle = 0;
    m_bAuraOn = 1;
    m_nAuraBurst = 0;
    m_nGuildId = m_nGuildState = -1;
    m_nAuraRank = 0;
    m_bWallSkipOnce = m_bNoAura = 0;
    m_bFollowerShown = 0;
    m_chFootPulse = 0;
    m_pLinkedEffect = nullptr;
    m_fLandY = 0.0f;
    m_chAuraLevel = 0;
    m_bAuraOverride = 0;
    m_nHitValueA = m_nHitValueB = 0;
    m_nSkillUseCount = -1;
    m_bLoop = false;
    m_chDirection = 1;
    m_fAngle = 0.0f;
    m_fScale = 1.0f;
    m_nFrameDelay = m_nFrame = m_nAction = 0;
    m_bFrameChanged = false;
    m_nBalloonTicks = 0;
    m_nSummonId = 0;
    m_nNameColour = 0xFF010101;
    m_bMarkA = m_chMarkA = m_bMarkB = m_chMarkB = m_bMarkC = m_chMarkC = 0;
    m_chDefenceMarkA = m_chDefenceMarkB = 0;
    m_bBlockFlagA = m_bBlockFlagB = m_bBlockFlagC = 0;
    m_bShieldOn = m_bShieldBypass = 0;
    m_chReflectLevel = m_chStrikeBackLevel = m_chCounterLevelA = m_chCounterLevelB = 0;
    m_bCounterRollA = m_bCounterRollB = m_bCounterRollC = 0;
    m_bAirborne = m_bSliding = 0;
    m_bGravity = 1;
    m_nLastAction = 0;
    m_chSentDirection = 0;
    m_fSentSpeed = 0.0f;
    m_nSpawnCount = 0;
    m_bStealth = 0;
    m_bRiding = false;
    m_abyCountdownState[0] = m_abyCountdownState[1] = 0;
    m_Server = PlayerServerValues{};
}

void jObject_MyPlayer::Reset() {
    jObject::Reset();
    ResetFields();
    m_Particles.Clear();
    m_Particles.Start();
    DeleteEffects();
    // The follower has one owner, the player: a reused player drops the old one.
    delete m_pFollower;
    m_pFollower = nullptr;
    delete m_pGuildMark;
    m_pGuildMark = nullptr;
    m_szGuildName[0] = 0;
    m_szGuildMarkKey[0] = 0;
    m_AvatarWeapon.ReleaseParticles();
    m_AvatarWeapon2.ReleaseParticles();
    for (jMotionInstance* l : {&m_AvatarDress, &m_AvatarDress2, &m_AvatarEye, &m_AvatarFace, &m_AvatarFace2,
                               &m_AvatarHair, &m_AvatarMantle, &m_AvatarSpare, &m_AvatarWeapon, &m_AvatarWeapon2,
                               &m_AvatarHairAccessory, &m_AvatarWeaponAcc, &m_AvatarCostume})
        l->Reset();
    CVardelune_Musa::Reset();
}

// --- action and frame slots over the player's own fields ------------------------------------

bool jObject_MyPlayer::SetAction(int action) {
    if (!m_pMotion || !m_pMotion->GetAction(action)) return false;
    m_nAction = action;
    return true;
}

void jObject_MyPlayer::ResetPendingAction() {
    m_nSlotSel1 = m_nSlotSel2 = 255;
    m_nBusyValue = 0;
    SetAction(0);
}

bool jObject_MyPlayer::SetActionByName(const char16_t* name) { return jObject::SetActionByName(name); }

bool jObject_MyPlayer::SetFrame(int frame) {
    jMotionAction* a = m_pMotion ? m_pMotion->GetAction(m_nAction) : nullptr;
    if (!a || !a->GetFrame(frame)) return false;
    m_nFrame = frame;
    return true;
}

bool jObject_MyPlayer::ResetFrameDelay() {
    if (const jMotionFrame* f = GetFrameData()) {
        m_nFrameDelay = f->sDuration;
        return true;
    }
    m_nFrameDelay = 0;
    return false;
}

bool jObject_MyPlayer::ProcessBounds(int left, int top, int right, int bottom) {
    const RECT r{left, top, right, bottom};
    return Process(r);
}



std::u16string GuildMarkPath(const char16_t* key) {
    if (!key || !key[0]) return {};
    std::u16string safe;
    for (int i = 0; i < jObject_MyPlayer::kGuildUnits && key[i]; ++i) {
        const char16_t c = key[i];
        // Path separators, dots, drive colons and control characters never reach a file name.
        const bool ok = c >= 0x80 || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') ||
                        (c >= u'a' && c <= u'z') || c == u'_' || c == u'-';
        safe.push_back(ok ? c : u'_');
    }
    char tail[16];
    std::snprintf(tail, sizeof tail, "_%d.bmp", g_MyCharSelect.GetServerIndex());
    std::u16string path = u"./UserData/GuildMark/" + safe;
    for (const char* p = tail; *p; ++p) path.push_back(static_cast<char16_t>(*p));
    return path;
}
