#pragma once
// Another player's character on the map: one slot of the world's pool of 250, built in place
// and reused. The body is the jObject; the worn items are thirteen part layers (seven more of
// the Musa form in the second base) that play the body's motion in lock-step. The player owns
// the effects attached to it (two slots, a summoned object and a list), its companion, its
// guild-mark image and its big-hit sprite.
#include <cstdint>
#include <string>
#include <vector>

#include "media/CParticleManager.h"
#include "media/jMotionInstance.h"
#include "objects/BalloonTextStyle.h"
#include "objects/PlayerActionFields.h"
#include "objects/PlayerHitFields.h"
#include "objects/PlayerLineFields.h"
#include "objects/PlayerParts.h"
#include "objects/PlayerRecordFields.h"
#include "objects/PlayerSkillStateFields.h"
#include "objects/jKite.h"
#include "objects/PlayerServerValues.h"
#include "objects/jObject.h"
#include "objects/jSwingOrnament.h"
#include "protocol/CVardelune_Musa.h"

class jObject_Effect;
class jDib16;
class jSprite;

// Accounts whose players post the layer diagnostic of the aura particles (a setting; empty
// unless configured, so no account ever sees it by default).
extern std::vector<std::u16string> g_DeveloperAccounts;
// The name prefix of staff characters whose footsteps stay silent in fade mode (a setting; empty
// by default, when no name matches). Cosmetic only: it grants nothing.
extern std::u16string g_szStaffNamePrefix;
// Whether a name begins with that prefix (never while it is empty).
bool IsStaffName(const jString& name);

// What the effect hits read of another player: hostile to the local player (duel or combat),
// party (-1 none; the skill blocks copy it into character effects), contacts that do not count, skipped in the guild-war battle, the team on the
// team-match maps (-1 none), the WhisperOfMonster form, side and mark, and three state bytes
// that keep a catching effect off. A reset player holds these defaults again.
struct RemotePlayerEffectHitFields {
    uint8_t m_bHostile = 0;
    int32_t m_nPartyId = -1;
    // The match group (-1 none): the player-information message names no place for it, so
    // every player stays in none.
    int32_t m_nMatchGroup = -1;
    uint8_t m_bHitGuard = 0;
    uint8_t m_bNoWarHits = 0;
    int8_t m_byMatchTeam = -1;
    uint8_t m_byWomForm = 0;
    uint8_t m_byWomSide = 0;
    uint8_t m_byWomMark = 0;
    uint8_t m_byStateA = 0, m_byStateB = 0, m_byStateC = 0;
};

class jObject_Player : public jObject,
                       public CVardelune_Musa,
                       public HitPoint,
                       public PlayerActionFields,
                       public PlayerHitFields,
                       public RemotePlayerEffectHitFields,
                       public PlayerRecordFields,
                       public PlayerLineFields,
                       public PlayerSkillStateFields {
public:
    static constexpr int kFrameHolds = 20;
    static constexpr int kGuildUnits = 20;
    static constexpr int kTitleUnits = 32;
    static constexpr int kStatusUnits = 32;
    static constexpr int kTrailEntries = 6;
    static constexpr int kPlayers = 250;

    // The messenger room the player is in (0: none); a room invitation tells the inviter.
    int32_t m_nChatRoomValue = 0;

    jObject_Player();
    ~jObject_Player() override;

    bool Process(const RECT& view) override;
    bool Update() override;
    void Reset() override;
    void OnCutInFrame() override;

    // Part layers: empty, fill, follow the body.
    void ClearAvatarDress() { m_AvatarDress.Reset(); }
    void ClearAvatarDress2() { m_AvatarDress2.Reset(); }
    void ClearAvatarEye() { m_AvatarEye.Reset(); }
    void ClearAvatarFace() { m_AvatarFace.Reset(); }
    void ClearAvatarFace2() { m_AvatarFace2.Reset(); }
    void ClearAvatarHair() { m_AvatarHair.Reset(); }
    void ClearAvatarMantle() { m_AvatarMantle.Reset(); }
    void ClearAvatarWeapon() { m_AvatarWeapon.Reset(); }
    void ClearAvatarWeapon2() { m_AvatarWeapon2.Reset(); }
    void ClearAvatarHairAccessory() { m_AvatarHairAccessory.Reset(); }
    void ClearAvatarWeaponAcc() { m_AvatarWeaponAcc.Reset(); }
    void ClearAvatarCostume() { m_AvatarCostume.Reset(); }
    void ClearMusaPart(int part);
    void SetAvatarDress(jSprite* s, jMotion* m);
    void SetAvatarDress2(jSprite* s, jMotion* m);
    void SetAvatarEye(jSprite* s, jMotion* m);
    void SetAvatarFace(jSprite* s, jMotion* m);
    void SetAvatarFace2(jSprite* s, jMotion* m);
    void SetAvatarHair(jSprite* s, jMotion* m);
    void SetAvatarMantle(jSprite* s, jMotion* m);
    void SetAvatarWeapon(jSprite* s, jMotion* m, bool reset);
    void SetAvatarHairAccessory(jSprite* s, jMotion* m);
    void SetAvatarWeaponAcc(jSprite* s, jMotion* m);
    void SetAvatarCostume(jSprite* s, jMotion* m);
    void SetMusaPart(int part, jSprite* s, jMotion* m);
    void SyncAvatarDress() { SyncLayer(m_AvatarDress); }
    void SyncAvatarDress2() { SyncLayer(m_AvatarDress2); }
    void SyncAvatarEye();
    void SyncAvatarFace() { SyncLayer(m_AvatarFace); }
    void SyncAvatarFace2() { SyncLayer(m_AvatarFace2); }
    void SyncAvatarHair() { SyncLayer(m_AvatarHair); }
    void SyncAvatarMantle();
    void SyncAvatarWeapon();
    void SyncAvatarWeapon2() { SyncLayer(m_AvatarWeapon2); }
    void SyncAvatarCostume() { SyncLayer(m_AvatarCostume); }
    void SyncAvatarHairAccessory();
    void SyncAvatarWeaponAcc();
    void SyncMusaPart(int part);
    void AnimateHairAccessory(int advance);
    jMotionInstance* GetLayerByPack(int pack);
    // Every avatar layer, in the order the character-select preview and a re-equip use.
    void ClearAvatar();
    void UpdateAvatarLayers();

    // Drawing.
    void DrawCharacter(const RECT& view, uint32_t colour, float scale, int plain);
    void DrawTranslucent(const RECT& view, uint32_t colour, int trail);
    void DrawComposite(const RECT& view, uint32_t colour, int trail);
    void UpdateAfterImage();
    bool GetTrailDrawPoint(const RECT& view, int* outX, int* outY, int x, int y, bool unused);
    void BeginWeaponGlow();
    void EndWeaponGlow();
    bool IsAccessoryWeapon();

    // Marks, balloons and auras.
    bool LoadGuildMark(const char16_t* key);
    void StartBigHit(bool skipLoad);
    void ClearBigHit();
    void DrawBigHit(int x, int y);
    void DrawMoodBalloon(int x, int y);
    // The text colour and style of the balloon item at the balloon's size, when its pack lists it.
    bool SetBalloonTextStyle() {
        return FindBalloonTextStyle(m_nBalloonItem, m_chBalloonSize, m_dwBalloonTextColour, m_nBalloonTextStyle);
    }
    void SetTitle(const char16_t* text, int value);
    void DrawRunMark();
    void EmitAura(int mode, int count, float size);
    void SetSpecialState(uint8_t state);
    int GetEventCount() const { return m_nEventCount.Get(); }
    void DropLinkedEffect();
    void SetStealth(uint8_t on) { m_bStealth = on; }
    bool IsStealth() const { return m_bStealth != 0; }
    void ClearOwnParticles() { m_Particles.Clear(); }
    float GetAlpha() const { return m_fAlpha > 255.0f ? 255.0f : m_fAlpha; }

    // Attached effects.
    void ClearItemEffect();
    void ClearAttachedEffects();
    // The two attached objects: the item effect and the buff effect (each deleted and cleared).
    void DeleteAttachment1() { ClearItemEffect(); }
    void DeleteAttachment2();
    int GetAttachedEffectCount() const { return static_cast<int>(m_AttachedEffects.size()); }
    // Null for an index outside the list.
    jObject_Effect* GetAttachedEffect(int i) const {
        return i >= 0 && i < GetAttachedEffectCount() ? m_AttachedEffects[static_cast<size_t>(i)] : nullptr;
    }
    // Deletes every attached effect of that kind (a negative kind: none).
    void RemoveAttachedEffectsOfKind(int kind);
    void SetEventCount(int value) { m_nEventCount.Set(value); }

    // The action-state machine's step, run once per frame by Update; false when a guard stops
    // it. It replays what the owner's messages set and never sends anything.
    bool ProcessAction();
    // The per-action handlers; the skill actions 10, 11, 12, 15, 16, 23, 25, 27, 29 and 31 bring
    // theirs with the skill effects.
    void HandleAction0();
    void HandleAction1();
    void HandleAction2();
    void HandleAction3();
    void HandleAction4();
    void HandleAction5();
    void HandleAction6();
    void HandleAction7();
    void HandleAction8();
    void HandleAction9();
    void HandleAction13();
    void HandleAction14();
    void HandleAction17();
    void HandleAction18();
    void HandleAction19();
    void HandleAction20();
    void HandleAction21();
    void HandleAction22();
    void HandleAction24();
    void HandleAction26();
    void HandleAction28();
    void HandleAction30();
    // The skill actions: the start motion, the two skill motions, the hit reactions, the strike
    // and multi-hit motions, the air attack and the jump launch.
    void HandleAction10();
    void HandleAction11();
    void HandleAction12();
    void HandleAction15();
    void HandleAction16();
    void HandleAction23();
    void HandleAction25();
    void HandleAction27();
    void HandleAction29();
    void HandleAction31();
    // The replayed skill's effects: one aimed at a target of its list (the skill's second kind,
    // or `kind` when useGiven is set, with the attribute effect some skills hang on it), and one
    // flying toward a point. Null when the stage makes none.
    jObject_Effect* CreateTargetEffect(uint8_t attachKind, int16_t attachId, int x, int y, uint8_t useGiven = 0,
                                       int skillId = 0, int kind = 0);
    jObject_Effect* CreateTargetEffectToward(uint8_t attachKind, int tx, int ty, int x, int y);

    // Action change and movement.
    bool ChangeAction(int action) override;
    // (The vertical speed is the base's m_fMaxSpeed, which jObject::SetSpeed caps at 30, and
    // jObject::ProcessBounds runs Process over the rectangle: the player needs no override.)
    void MoveBlocked(float dx, float dy);
    void WalkStep();
    void AirStep();
    void SettleAfterAction();
    static bool AllowsWeaponEffect(int item) { return item < 8090011 || item > 8090020; }
    void StopAtBlockingMonsters();
    void StopAtBlockingMonster(int kind);
    // The tail of the action process and its parts.
    void ProcessTail();
    void VerticalStep();
    void LandOnPet();
    void ArenaWall();
    void MapLimits();
    // The rules the handlers share: the skill-state clear (then the settle unless asked not
    // to), the slide decay by a step, and a dash over the distance in a direction from the
    // feet, the walls stopping it (flatOne: a rise of exactly 1 is the surface it started on).
    // The dash answers the vertical part of the move it found (0 without a map).
    void ClearSkillState(bool settle);
    void SlideDecay(float step);
    // A rush skill's end after a landing or a hop; the rush hold keeps it through one more.
    void EndRush();
    // What an effect a handler makes takes from the player: no attach target, the skill.
    void ApplyEffectBasics(jObject_Effect* effect);
    float DashStep(int distance, int direction, float dyOffset = 0.0f, bool flatOne = false);

    // --- fields, in the order of the slot's layout ---
    int16_t m_sActState0 = 0;
    uint8_t m_byActState1 = 0;
    int32_t m_nActState2 = 0, m_nActState3 = 0;
    uint8_t m_byActState4 = 0;
    CParticleManager m_Particles;
    char16_t m_szStatus[kStatusUnits] = {};
    int32_t m_nStatusCode = 0;
    int16_t m_nTrailCount = 0;
    struct TrailEntry {
        int32_t x = 0, y = 0;
        uint8_t alpha = 0, step = 0;
        int16_t spare = 0;
    };
    TrailEntry m_Trail[kTrailEntries];
    float m_fActFloatA = 0.0f, m_fActFloatB = 0.0f;
    int32_t m_anFrameHold[kFrameHolds] = {};
    int32_t m_nPulseCounter = 0;
    uint8_t m_bPulse = 0;
    uint8_t m_bHideMode = 0;
    int32_t m_nValueA = -1;
    int32_t m_nJumpState = 0, m_nPrevJumpState = 0, m_nMotionState = 0, m_nPrevMotionState = 0;
    int32_t m_anActValues[5] = {};
    int32_t m_nSpellState = 0, m_nSentSpellState = 0;
    int32_t m_nReverseMode = 0;  // the death message's state; above 0 the mood balloon shows
    int32_t m_nActValue = 0;
    float m_fAlpha = 255.0f;
    uint8_t m_bFading = 0;
    float m_fFadeStep = 0.0f;
    int32_t m_nStateC = 0, m_nStateD = -1, m_nStateE = -1;
    int16_t m_sStateF = 0;
    jValue<int32_t> m_nEventCount;
    int32_t m_nInfoA = 0, m_nInfoB = 0;
    int16_t m_sInfoC = 256;
    int32_t m_nInfoD = 0;
    uint8_t m_abInfo[16] = {};
    jKite m_Kite;
    uint8_t m_byKiteFlag = 0;  // 1: the kite flies
    jSwingOrnament m_Ornament;
    uint32_t m_nCarryCountdown = 0;
    int32_t m_nValueB = 0;
    uint8_t m_abBlockC[64] = {};
    jObject* m_pCompanion = nullptr;
    // What the pets read of their owner or target: the duel byte and the player-combat flag.
    uint8_t m_byDuel = 0;
    uint8_t m_bPlayerCombat = 0;
    uint8_t m_byValue1 = 0;
    int32_t m_nValue2 = 0;
    uint8_t m_byValue3 = 0;
    int32_t m_nBuffItemId = 0;
    // The appearance bytes of the player information.
    int8_t m_chLook0 = 0, m_chLook1 = 0, m_chLook2 = 0;
    int8_t m_chSide = -1;  // its sign picks the aura size
    int8_t m_chLookKept = 0;
    int8_t m_chFootRing = -1, m_chFootRingAlt = -1, m_chFootAura = -1, m_chFootAura2 = -1;
    int8_t m_chLook9 = -1;
    int8_t m_bTranslucent = 0;
    uint8_t m_abLayout[3] = {};
    int16_t m_sLayout0 = 0;
    uint8_t m_byLayout1 = 0, m_byLayout2 = 0;
    int16_t m_sLayout3 = 0;
    int32_t m_nLayout4 = 1;
    int16_t m_sLayout5 = 1, m_sLayout6 = 0, m_sLayout7 = 1;
    int32_t m_nLayout8 = 0;
    uint8_t m_byLayout9 = 0;
    uint8_t m_bDecoA = 0, m_bDecoB = 0, m_bDecoC = 0, m_bDecoD = 0, m_bDecoE = 0, m_bDecoF = 0;
    uint8_t m_byValue4 = 0;
    int32_t m_nValue5 = 0;
    uint8_t m_byValue6 = 0, m_byValue7 = 0;
    uint8_t m_bAura2626 = 0;
    float m_fValue8 = 0.0f, m_fValue9 = 0.0f;
    int32_t m_nValue10 = 0, m_nValue11 = 0;
    uint8_t m_byEffect2624Count = 0;
    uint8_t m_byAppearanceMode = 0;
    uint8_t m_byAppearanceVariant = 0;
    uint8_t m_byTitleKind = 0;
    jString m_szTitle;
    int16_t m_sValue12 = 0, m_sValue13 = 0;
    int32_t m_nValue14 = 0;
    uint8_t m_byValue15 = 0;
    uint8_t m_byActivity = 0;
    uint8_t m_byActivityVariant = 0;
    uint8_t m_byResumeActivity = 0;
    int8_t m_chMiningMode = 0;
    uint8_t m_byValue16 = 0;
    int8_t m_achShop[2] = {-1, -1};
    uint8_t m_byShopFlag = 0;
    jString m_szShopTitle;
    uint8_t m_bySkillA = 0;
    uint8_t m_bySkillUse = 0;  // 1 as an attack, 2 as a spell
    int32_t m_nSkillC = 0;
    int8_t m_chSkillTargetKind = 0;
    int16_t m_asSkillTargetId[6] = {-1, -1, -1, -1, -1, -1};
    int16_t m_sSkillEffectKind = 0, m_sSkillTargetEffectKind = 0;
    uint8_t m_bDashMark = 0;
    int32_t m_nSkillID = 0;
    int8_t m_chSkillLevel = 1;
    uint8_t m_byValue17 = 1, m_byValue18 = 0;
    float m_fValue19 = 0.0f;
    int16_t m_sValue20 = 0;
    uint8_t m_abValue21[16] = {};
    float m_fInfoFloat = 0.0f;
    uint8_t m_byBuffCode = 0;
    int16_t m_sBuffDuration = 0;
    int32_t m_nValue22 = 0;
    int32_t m_nBlinkTicks = 0;  // frames the eyes stay shut
    float m_fBobberOffset = 0.0f;
    int32_t m_nShowItemID = 0;    // the caught item shown above the player
    int32_t m_nShowItemTime = 0;  // frames the catch is shown
    uint8_t m_bBobberRising = 0;
    uint8_t m_chFishingRoll = 0;  // the bite's roll, 1-3 (0 none yet)
    float m_fShowItemAngle = 0.0f;
    uint8_t m_bSwingRising = 0;
    int32_t m_nSwingTicks = 0;
    int32_t m_nMiningTarget = 0;
    int32_t m_nMiningRepeat = 0;
    uint8_t m_bMiningHeld = 0;
    uint8_t m_bMiningSkip = 0;
    uint8_t m_byAmbientMode = 0;
    uint8_t m_bAmbient = 0;
    int32_t m_nSparkleTicks = 0;
    int32_t m_nGuildId = -1;
    int32_t m_nGuildValue = -1;
    jString m_szGuildName;  // at most kGuildUnits - 1 units
    char16_t m_szGuildMarkKey[kGuildUnits] = {};
    int32_t m_nValue23 = -1;
    int32_t m_nGlitter = 0;
    uint8_t m_byValue24 = 0;
    uint8_t m_bEffectsOff = 0;
    uint8_t m_byValue25 = 255;
    int32_t m_nValue26 = 0, m_nValue27 = 0;
    int16_t m_sValue28 = 0;
    int32_t m_nValue29 = -1;
    uint8_t m_byValue30 = 255;
    uint8_t m_bCompanion = 0;
    // The server's display values: the mark value, the companion value and the two countdown
    // display bytes.
    int32_t m_nMarkValue = 0;
    // The worn title (from the player's record or the title answer): its row of the title list,
    // with that row's name shown over the player; an id no row holds shows none.
    void SetTitleIndex(int32_t titleId);
    // The mark chosen in the mark window is the worn title.
    void SetMark(int id) { SetTitleIndex(id); }
    // The couple mark the server gives the player (0 none).
    uint8_t m_byCoupleMark = 0;
    PlayerServerValues m_Server;
    int32_t m_nCompanionValue = 0;
    uint8_t m_abyCountdownState[2] = {};
    void SetCompanionValue(int32_t value) { m_nCompanionValue = value; }
    void SetCountdownState(uint8_t a, uint8_t b) {
        m_abyCountdownState[0] = a;
        m_abyCountdownState[1] = b;
    }
    uint8_t m_byValue31 = 0;
    int8_t m_chFootPulse = 0;  // 0..112, advanced each frame
    int32_t m_nValue32 = 0, m_nValue33 = 0;
    uint8_t m_byParticleSet = 0;
    uint8_t m_bBigHit = 0;
    int32_t m_nBigHitTime = 0;
    jSprite* m_pBigHitSprite = nullptr;
    uint8_t m_bAmbient2 = 0;
    int32_t m_nDeathTimer = 40;
    // Set to 200 when the player uses a firework of item sub-kind 5; nothing counts it down.
    int32_t m_nFireworkTimer = 0;
    int32_t m_nMoodText = 0;  // 0 or 1, redrawn every 120 frames while m_nReverseMode is positive
    int32_t m_nValue34 = 0;
    int32_t m_anValue35[4] = {};
    int32_t m_nValue36 = 0, m_nValue37 = 0, m_nValue38 = 0;
    uint8_t m_byValue39 = 0;
    int32_t m_nValue40 = -1, m_nValue41 = -1;
    jMotionInstance m_AvatarDress, m_AvatarDress2, m_AvatarEye, m_AvatarFace, m_AvatarFace2, m_AvatarHair,
        m_AvatarMantle, m_AvatarSpare, m_AvatarWeapon, m_AvatarWeapon2, m_AvatarHairAccessory, m_AvatarWeaponAcc,
        m_AvatarCostume;
    uint8_t m_abEmblem[48 + 72 + 60] = {};
    jString m_szBalloon;
    int32_t m_nBalloonTicks = 0;
    float m_fBalloonScale = 1.0f;
    uint8_t m_bShadowCopy = 0;
    int32_t m_nValue42 = 0;
    uint32_t m_dwTint = 0xFF010101;
    uint8_t m_byValue43 = 0;
    int32_t m_nValue44 = 0;
    jDib16* m_pGuildMark = nullptr;
    uint8_t m_byValue45 = 0;
    jObject* m_pTimedEffect = nullptr;          // the emoticon slot (owned), drawn as the held object
    jObject_Effect* m_pBackEffect = nullptr;    // the buff effect
    jObject_Effect* m_pSummonEffect = nullptr;  // the item effect (kinds 168-170)
    std::vector<jObject_Effect*> m_AttachedEffects;
    uint8_t m_bStealth = 0;
    float m_fValue46 = 0.0f;

    // Values of the layers, the draw and the marks.
    int32_t m_nHairAccFrame = 0;
    int32_t m_nHairAccTick = 0;
    int8_t m_chFadeMode = 0;
    uint8_t m_chSpecialState = 0;  // 3: the event costume shows
    uint8_t m_chSpecialKind = 0;
    uint8_t m_chFishingState = 0;
    uint8_t m_bCharging = 0;
    float m_fWeaponAngle = 0.0f;
    int32_t m_nLastTargetEffectKind = 0;
    int32_t m_nBalloonItem = 0;
    uint8_t m_chBalloonSize = 0;
    uint32_t m_dwBalloonTextColour = 0xFF010101;
    int32_t m_nBalloonTextStyle = 0;
    int32_t m_nTitleValue = -1;  // 0 when there is no title
    uint8_t m_bRunMark = 0;
    int32_t m_nRunMarkTick = 0;
    uint8_t m_chCharClass = 0;
    // The level of the class skill that a class-11 caster's hits on the local player read.
    int8_t m_nClassSkillLevel = 0;
    // What the skill effects on and of this player read: the attack value of its skill, the
    // skill being cast with its level and hit value (handed to the follow-ups its effects
    // launch), the charge level, and the stance and aura flags their intros follow.
    int32_t m_nSkillAttackValue = 0;
    int32_t m_nCastSkillId = 0;
    uint8_t m_byCastSkillLevel = 0;
    float m_fCastHitValue = 0.0f;
    uint8_t m_byChargeLevel = 0;
    uint8_t m_bStance31105 = 0, m_bStance32105 = 0, m_bStance31606 = 0, m_bStance32606 = 0;
    uint8_t m_bAura2751 = 0, m_bAura2677 = 0;  // m_bAura2626 sits with the values above
    jObject_Effect* m_pLinkedEffect = nullptr;  // not owned
    // The guild id a mark request went out for; a second load of a missing mark stays quiet.
    int32_t m_nMarkRequestedFor = -1;
    // The guild-list record the name came from (index + 1; 0 none), so no frame searches the
    // list again while the name is known.
    int32_t m_nGuildRecord = 0;

    // What the world's draw, the stage and the scenes read and write of another player.
    uint8_t m_byHidden = 0;
    // Set while the player fights in a league match.
    uint8_t m_bLeagueMatch = 0;
    uint8_t m_byMarked = 0;
    int32_t m_nTeamId = 0;
    int32_t m_nSideId = -1;
    // What its Seance reads: summoned, walking against a wall without moving, a hold state.
    uint8_t m_bSeanceOut = 0;
    uint8_t m_bBlocked = 0;
    // The state a field-server message gives the player with its aura 6463 (1 ends the aura).
    uint8_t m_byServerEffectState = 0;
    int32_t m_nServerEffectValue = 0;
    int32_t m_nActionHold = 0;
    int8_t m_chStealthCount = 0;
    int32_t m_nHitBlinkTicks = 0;  // frames the body blinks after a hit (drawn every fifth)
    bool m_bRiding = false;
    jObject* m_pMount = nullptr;
    std::vector<AttachedPart*> m_Parts;
    AttachedPart* GetPart(int i) {
        return i >= 0 && static_cast<size_t>(i) < m_Parts.size() ? m_Parts[static_cast<size_t>(i)] : nullptr;
    }
    uint8_t m_bPartsFirst = 0;
    uint8_t m_bySpecialDraw = 0;
    jObject* m_apCompanion[2] = {};
    jObject* m_pCarried = nullptr;
    int32_t m_nGuildRank = 0;
    uint8_t m_byNation = 255, m_byFaction = 255, m_byLevel = 0, m_byPlateStyle = 0;
    int32_t m_nOrnamentKind = 0;
    float m_fTagLift = 0.0f;
    uint8_t m_byTagA = 0, m_byTagB = 1;
    uint32_t m_dwTagColour = 0xFFFFFFFF;
    int32_t m_anNamePoint[2] = {}, m_anGuildPoint[2] = {};
    int32_t m_nBloodGateMark = 0;
    uint8_t m_byShopSign = 0;
    // The player's busy value, as the local player keeps one; no message of the servers carries
    // another player's, so it stays 0 (not busy).
    int32_t m_nBusyValue = 0;
    uint8_t m_byBoothState = 0, m_byBoothKind = 0;
    uint8_t m_abBoardSign[2] = {255, 255};
    uint8_t m_byBoardFlag = 0;
    jString m_szBoardTitle;
    // The stall: kind and mode 255 (none), sign hidden, no sign text.
    void ClearStall() {
        m_abBoardSign[0] = m_abBoardSign[1] = 255;
        m_byBoardFlag = 0;
        m_szBoardTitle = u"";
    }
    // The stall cleared and the player standing again: the other side of a board game left.
    void ResetMiniGameState() {
        ClearStall();
        SetAction(0);
    }
    int32_t m_nSecondSign = -1;
    jString m_szSecondTitle;
    uint8_t m_byOverheadRows = 0;
    uint8_t m_byWork = 0;
    int32_t m_nTraGrCount = -1;
    int GetTraGrCount() const { return m_nTraGrCount; }
    uint8_t m_byOverheadFlag = 0;
    jObject* m_pOverhead = nullptr;
    jString m_szOverheadCaption;
    int32_t m_nCaptionDy = 0;
    uint32_t m_dwCaptionColour = 0xFFFFFFFF;
    uint8_t m_byIconFlag = 0;
    uint8_t m_byTransformed = 0;
    uint8_t m_byRaise = 0;
    uint8_t m_byRaiseClass = 255;
    int m_nBody = 0;
    jString m_szLine;
    int m_nLevel = 0;
    uint8_t m_byLook = 0;
    uint8_t m_chElementKind = 0, m_chElementLevel = 0;
    uint8_t m_abyPropertyFlag[5] = {};  // the server's property flags of kinds 1-5
    bool m_bPushOff = false;
    uint32_t m_dwActionClock = 0;
    // The replayed skill's frame blocks: what skill execution chose for them (the spawn mode,
    // whether an attack launches its target effect), the aura they showed, the attribute byte
    // its effects copy, the effects of skill 33111 since it started, and the two owner bytes its
    // character effects copy with the party id (the one the effect hits read, above). They run
    // in the action process: the frame code on the last tick of a frame, then the frame event,
    // then the skill-id chain after a cast.
    int8_t m_chSkillSpawnMode = 0;
    uint8_t m_bLaunchTargetEffect = 0;
    uint8_t m_bAuraShown = 0;
    uint8_t m_chAttribute = 0;
    int32_t m_nSpawnCount = 0;
    uint8_t m_byOwnerA = 255, m_byOwnerB = 0;
    void ProcessFrameCode();
    bool ProcessFrameEvent(jObject_Effect** mainEffect);
    void ProcessSkillBlocks();

private:
    // The parts of the skill handlers: the air skills of the start motion, the end rules of
    // the two skill motions, the hit reactions' common part and ends, one hit of a multi-hit
    // skill and the homing shot of 31504.
    void StartJumpSkill();
    void EndMotionOne();
    void EndMotionTwo();
    bool HitReaction(bool* slideEnded);
    void ClearHitSkill();
    void FallOrSettle();
    void EndHit();
    void HitStep(int i);
    void HomingShot();
    // The common steps of a layer's Sync.
    void SyncLayer(jMotionInstance& layer);
    void SyncTgaColour(jMotionInstance& layer);
    void FillLayer(jMotionInstance& layer, jSprite* s, jMotion* m);
    // Update's parts, in its order.
    void UpdateMusaFirstEffect();
    void UpdateMusaSecondEffect();
    void UpdateTimers();
    void UpdateFishing();
    bool UpdateAmbient();
    void UpdateFrameTiming();
    void MiningStrike();
    void UpdateMiningActions();
    void UpdateAttachedObjects();
    void UpdateBalloon();
    void UpdateGuild();
    void UpdateDecorations();
    void UpdateEffectList();
    void SyncAllLayers();
    // Every layer in the synchronisers' order; the draw syncs the spare layer too, the update
    // steps the glow after the hair accessory.
    void SyncLayers(bool withSpare);
    // What the destructor and Reset both delete.
    void ReleaseAttached();
    // Both draw paths: the under-foot decorations and the attached objects' places.
    void DrawFootDecoration(const RECT& view, uint32_t colour);
    void PlaceAttachedObjects(bool composite);
    // 1 the Musa body, 0 the avatar body; the weapon slot left out.
    bool UsesMusaBody(int plain) const;
    bool WeaponHidden();
    jMotionInstance* WeaponSlotA();
    jMotionInstance* WeaponSlotB();
    void DrawWeaponSlot(jMotionInstance* layer, const RECT& view, int pass, uint32_t colour, bool glow);
    void DrawArrow(const RECT& view);
    void DrawItemIcon(const RECT& view);
};

// The sprites the players in use and shown wear on the layer of a sprite pack (worn item id
// above 0), appended for the pack trimming to keep.
void AppendPlayerReclaimCandidates(int pack, std::vector<jSprite*>& out);
// The world's guild-mark requests go through this; the connection sends request 3110.
void SendGuildMarkRequest(int32_t guildId);
// The arrow frame of a costume's arrow kind; the last target kind - 1121 for other kinds, and
// whether the arrow moves to the far point (kind 1182).
int ArrowFrameOf(int32_t arrowKind, int32_t lastTargetKind, bool* farPoint);
// The 256 x 256 image of the composite path (its system copy and texture), for the tests and
// the benchmark.
uint16_t* CompositePixels();
