/*
 * Manages the life of a remote player's slot, from construction through repeated reuse to
 * destruction, and steps its particles each frame. The constructor ends in Reset, which puts
 * nearly all state back to free-slot values and frees most of what the player owns, so a slot can
 * serve another player without being rebuilt. Reset and the destructor share ReleaseAttached for
 * the owned effects, and pointers are nulled after each delete. Process runs the player's own
 * Update first, then adds the aura and steps the particle layers. The linked effect is the
 * exception to ownership: it is dropped but not deleted.
 */
#include "objects/jObject_Player.h"

#include <algorithm>

#include "features/WhisperOfMonsterMaps.h"
#include "features/CWhisperOfMonster.h"
#include "core/MapNumbers.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "objects/jObject_Effect.h"
#include "platform/Crt.h"
#include "world/jMap.h"
#include "world/jProject.h"

std::vector<std::u16string> g_DeveloperAccounts;

jObject_Player::jObject_Player() {
    // Reset leaves the event count alone and clears a single trail entry, so a new object needs
    // its count and all its entries set here first.
    m_nEventCount.Set(0);
    m_Kite.Release();
    for (TrailEntry& t : m_Trail) t = TrailEntry{};
    Reset();
}

jObject_Player::~jObject_Player() {
    m_Particles.Clear();
    ReleaseAttached();
    m_MusaPart[5].ReleaseParticles();
    delete m_pGuildMark;
    m_pGuildMark = nullptr;
    m_szGuildName.Clear();
    m_szGuildMarkKey[0] = 0;
    // Deleted here and not in Reset, so the companion lives on through a reuse of the slot.
    delete m_pCompanion;
    m_pCompanion = nullptr;
    m_szStatus[0] = 0;
    m_nStatusCode = 0;
    m_nDeathTimer = 0;
    m_nMoodText = 0;
    ReleaseMusa();
    delete m_pBigHitSprite;
    m_pBigHitSprite = nullptr;
}

void jObject_Player::Reset() {
    jObject::Reset();
    // Assigning a fresh base puts all its fields back to their declared defaults, so a field added
    // to that struct is covered at once. A field added to jObject_Player itself needs its own line
    // below.
    static_cast<RemotePlayerEffectHitFields&>(*this) = RemotePlayerEffectHitFields{};
    static_cast<PlayerRecordFields&>(*this) = PlayerRecordFields{};
    ResetLineFields();
    static_cast<PlayerSkillStateFields&>(*this) = PlayerSkillStateFields{};
    // Every field to its free-slot value; the value cell, the name, the information record,
    // the companion, the appearance variant, decoration flag C, the kept appearance byte and
    // the balloon text stay.
    m_sActState0 = 0, m_byActState1 = 0, m_nActState2 = m_nActState3 = 0, m_byActState4 = 0;
    m_szStatus[0] = 0;
    m_nStatusCode = 0;
    m_nTrailCount = 0;
    m_Trail[0] = TrailEntry{};
    m_fActFloatA = m_fActFloatB = 0.0f;
    std::fill(std::begin(m_anFrameHold), std::end(m_anFrameHold), 0);
    m_nPulseCounter = 0, m_bPulse = 0, m_bHideMode = 0;
    m_nValueA = -1;
    m_nJumpState = m_nPrevJumpState = m_nMotionState = m_nPrevMotionState = 0;
    std::fill(std::begin(m_anActValues), std::end(m_anActValues), 0);
    m_nSpellState = m_nSentSpellState = m_nReverseMode = m_nActValue = 0;
    m_fAlpha = 255.0f;
    m_bFading = 0;
    m_fFadeStep = 0.0f;
    m_nStateC = 0, m_nStateD = -1, m_nStateE = -1, m_sStateF = 0;
    m_nCarryCountdown = 0;
    m_bSeanceOut = m_bBlocked = m_byServerEffectState = 0;
    m_nServerEffectValue = 0;
    m_nChatRoomValue = 0;
    m_Server = PlayerServerValues{};
    m_nActionHold = 0;
    m_nValueB = 0;
    std::fill(std::begin(m_abBlockC), std::end(m_abBlockC), 0);
    m_byValue1 = 0, m_nValue2 = 0, m_byValue3 = 0;
    m_nBuffItemId = 0;
    m_chLook0 = m_chLook1 = m_chLook2 = 0;
    // -1 makes Process use aura size 1.6; 0 or more would give 2.0.
    m_chSide = -1;
    m_chFootRing = m_chFootRingAlt = m_chFootAura = m_chFootAura2 = m_chLook9 = -1;
    m_bTranslucent = 0;
    std::fill(std::begin(m_abLayout), std::end(m_abLayout), 0);
    m_sLayout0 = 0, m_byLayout1 = m_byLayout2 = 0, m_sLayout3 = 0, m_nLayout4 = 1;
    m_sLayout5 = 1, m_sLayout6 = 0, m_sLayout7 = 1, m_nLayout8 = 0, m_byLayout9 = 0;
    m_bDecoA = m_bDecoB = m_bDecoD = m_bDecoE = m_bDecoF = 0;
    m_byValue4 = 0, m_nValue5 = 0, m_byValue6 = m_byValue7 = 0, m_bAura2626 = 0;
    m_fValue8 = m_fValue9 = 0.0f, m_nValue10 = m_nValue11 = 0;
    m_byEffect2624Count = 0;
    m_byAppearanceMode = 0;
    m_byTitleKind = 0;
    m_szTitle.Clear();
    m_nTitleValue = -1;
    m_sValue12 = m_sValue13 = 0, m_nValue14 = 0, m_byValue15 = 0;
    m_byActivity = m_byActivityVariant = m_byResumeActivity = m_chMiningMode = m_byValue16 = 0;
    m_byShopFlag = 0;
    m_szShopTitle.Clear();
    m_bySkillA = m_bySkillUse = 0, m_nSkillC = 0, m_chSkillTargetKind = 0;
    m_nSkillAttackValue = 0, m_nCastSkillId = 0, m_byCastSkillLevel = 0, m_fCastHitValue = 0.0f, m_byChargeLevel = 0;
    m_bStance31105 = m_bStance32105 = m_bStance31606 = m_bStance32606 = 0;
    m_bAura2751 = m_bAura2677 = 0;
    std::fill(std::begin(m_asSkillTargetId), std::end(m_asSkillTargetId), int16_t(-1));
    m_sSkillEffectKind = m_sSkillTargetEffectKind = 0, m_bDashMark = 0;
    m_nSkillID = 0, m_chSkillLevel = 1;
    m_byValue17 = 1, m_byValue18 = 0, m_fValue19 = 0.0f, m_sValue20 = 0;
    std::fill(std::begin(m_abValue21), std::end(m_abValue21), 0);
    m_fInfoFloat = 0.0f;
    m_byBuffCode = 0, m_sBuffDuration = 0, m_nValue22 = 0;
    m_nBlinkTicks = 0;
    m_fBobberOffset = 0.0f;
    m_nShowItemID = m_nShowItemTime = 0;
    m_bBobberRising = 0;
    m_chFishingRoll = 0;
    m_fShowItemAngle = 0.0f;
    m_bSwingRising = 0, m_nSwingTicks = 0;
    m_nMiningTarget = m_nMiningRepeat = 0, m_bMiningHeld = m_bMiningSkip = 0;
    m_byAmbientMode = 0, m_bAmbient = 0, m_nSparkleTicks = 0;
    m_nGuildId = -1, m_nGuildValue = -1;
    m_szGuildName.Clear();
    m_szGuildMarkKey[0] = 0;
    m_nGuildRecord = 0;
    m_nMarkRequestedFor = -1;
    m_nValue23 = -1, m_nGlitter = 0;
    m_byValue24 = 0, m_bEffectsOff = 0, m_byValue25 = 255, m_sValue28 = 0, m_nValue29 = -1, m_byValue30 = 255;
    m_bCompanion = 0, m_byValue31 = 0, m_chFootPulse = 0, m_nValue32 = m_nValue33 = 0, m_byParticleSet = 0;
    m_bAmbient2 = 0;
    m_nDeathTimer = 40, m_nMoodText = 0;
    m_nValue36 = 0, m_byValue39 = 0, m_nValue40 = m_nValue41 = -1;
    m_nBalloonTicks = 0;
    m_bShadowCopy = 0, m_nValue42 = 0, m_dwTint = 0xFF010101, m_byValue43 = 0, m_nValue44 = 0, m_byValue45 = 0;
    m_bStealth = 0, m_fValue46 = 0.0f;
    m_nHairAccFrame = m_nHairAccTick = 0;
    m_bRunMark = 0, m_nRunMarkTick = 0;
    m_nClassSkillLevel = 0;
    m_pLinkedEffect = nullptr;
    static_cast<PlayerActionFields&>(*this) = PlayerActionFields{};
    static_cast<PlayerHitFields&>(*this) = PlayerHitFields{};
    m_chSkillSpawnMode = 0;
    m_bLaunchTargetEffect = m_bAuraShown = m_chAttribute = 0;
    m_nSpawnCount = 0;
    m_byOwnerA = 255, m_byOwnerB = 0;

    // The destructor clears too, but a slot in reuse must also start its particles again.
    m_Particles.Clear();
    m_Particles.Start();

    // This also releases the particles of three weapon layers, which the loop below then resets.
    ReleaseAttached();
    for (jMotionInstance* l : {&m_AvatarDress, &m_AvatarDress2, &m_AvatarEye, &m_AvatarFace, &m_AvatarFace2,
                               &m_AvatarHair, &m_AvatarMantle, &m_AvatarSpare, &m_AvatarWeapon, &m_AvatarWeapon2,
                               &m_AvatarHairAccessory, &m_AvatarWeaponAcc, &m_AvatarCostume})
        l->Reset();

    delete m_pGuildMark;
    m_pGuildMark = nullptr;
    std::fill(std::begin(m_abEmblem), std::end(m_abEmblem), 0);

    m_Kite.Release();
    m_achShop[0] = m_achShop[1] = -1;

    CVardelune_Musa::Reset();
    m_nMusaCostumeId = 0;

    ClearBigHit();

    // What the world's draw and the scenes keep of a slot.
    m_byHidden = m_byMarked = 0;
    m_nTeamId = 0, m_nSideId = -1, m_chStealthCount = 0, m_nHitBlinkTicks = 0;
    m_nBody = m_nLevel = 0;
    m_szLine.Clear();
    m_byLook = 0;
}

void jObject_Player::ReleaseAttached() {
    delete m_pBackEffect;
    m_pBackEffect = nullptr;
    delete m_pTimedEffect;
    m_pTimedEffect = nullptr;
    ClearAttachedEffects();
    ClearItemEffect();
    m_AvatarWeapon.ReleaseParticles();
    m_AvatarWeapon2.ReleaseParticles();
    m_AvatarWeaponAcc.ReleaseParticles();
}

void jObject_Player::DeleteAttachment2() {
    delete m_pBackEffect;
    m_pBackEffect = nullptr;
}

void jObject_Player::ClearItemEffect() {
    delete m_pSummonEffect;
    m_pSummonEffect = nullptr;
}

void jObject_Player::ClearAttachedEffects() {
    for (jObject_Effect* e : m_AttachedEffects) delete e;
    // Swapping with an empty vector gives the storage back as well, which clear() would keep; that
    // counts in a slot that is reused and not destroyed.
    std::vector<jObject_Effect*>().swap(m_AttachedEffects);
}

void jObject_Player::RemoveAttachedEffectsOfKind(int kind) {
    if (kind < 0) return;
    auto& list = m_AttachedEffects;
    // The predicate deletes as it goes, because after remove_if the tail no longer holds the
    // removed pointers reliably. The effects that stay keep their order, and a null entry is kept
    // too.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [kind](jObject_Effect* e) {
                                  if (!e || e->m_nKind != kind) return false;
                                  delete e;
                                  return true;
                              }),
               list.end());
}

bool jObject_Player::Process(const RECT& view) {
    // The player's own update: a shadow's Update only senses its owner.
    jObject_Player::Update();
    // Appearance mode 1 has the aura on any map; mode 6 needs the field, variant 3 or 4 and a
    // phase above 0, all at once.
    const bool wom = m_byAppearanceMode == 6 && IsWhisperOfMonsterField(g_nTheme, g_nStage) &&
                     (m_byAppearanceVariant == 3 || m_byAppearanceVariant == 4) && g_WhisperOfMonster.m_nPhase > 0;
    // The random draw thins the aura to about every second frame; it comes last, so players
    // without the aura draw no number.
    if ((m_byAppearanceMode == 1 || wom) && plat::Rand() % 2 == 0)
        EmitAura(1, 1, m_chSide >= 0 ? 2.0f : 1.6f);
    // Without a map these stay 0 and the particle manager is still stepped, so its update does not
    // depend on a loaded map.
    int w = 0, h = 0, cx = 0, cy = 0;
    if (jMap* map = g_pProject ? g_pProject->GetMap() : nullptr) {
        const RECT v = map->GetViewRect();
        w = v.right - v.left, h = v.bottom - v.top;
        cx = static_cast<int>(map->GetCameraX()), cy = static_cast<int>(map->GetCameraY());
    }
    m_Particles.Update(w, h, cx, cy);
    // The weapon's own layers are stepped here only while the weapon holds particles; the
    // accessory also needs the weapon to have an item.
    if (m_AvatarWeapon.GetParticles()) {
        m_AvatarWeapon.Process(view);
        if (m_AvatarWeapon.m_nItemId != 0) m_AvatarWeaponAcc.Process(view);
    }
    if (m_MusaPart[5].GetParticles()) m_MusaPart[5].Process(view);
    return true;
}

void jObject_Player::DropLinkedEffect() {
    if (!m_pLinkedEffect) return;
    // An effect of skill 32201 is made inactive along with the link; one of another skill is left
    // as it is. Nothing is deleted, as the player does not own the effect.
    if (m_pLinkedEffect->m_nSkillId == 32201) m_pLinkedEffect->m_bActive = false;
    m_pLinkedEffect = nullptr;
}

void jObject_Player::SetSpecialState(uint8_t state) {
    // There is no test for a change of state: setting 1 or 2 again emits its burst again, 10 at
    // size 2.4 or 15 at size 3.0. Other states are stored without a burst.
    if (state == 1) EmitAura(0, 10, 2.4f);
    if (state == 2) EmitAura(0, 15, 3.0f);
    m_chSpecialState = state;
}
