#pragma once
// TODO(objects): least forms of the pooled world object classes until the world objects land:
// each is a plain jObject with only the members the map project's pools, placement, aiming and
// following touch.
#include <cstdint>
#include <string>
#include <vector>

#include "objects/jKite.h"
#include "objects/jObject.h"
#include "objects/jObject_Effect.h"
#include "objects/jSwingOrnament.h"

// The point on a target where a hit is shown, in map coordinates (players and monsters).
struct HitPointPending {
    int16_t m_sHitX = 0;
    int16_t m_sHitY = 0;
};

// What hangs on a player and what the nearby-player list shows of it.
struct PlayerAttachmentsPending {
    jSwingOrnament m_Ornament;
    jKite m_Kite;
    uint8_t m_byKiteFlag = 0;  // 1: the kite flies
};

// A part attached to a player or a player shadow: its own alpha and the effect drawn before it.
class AttachedPartPending : public jObject {
public:
    float m_fAlpha = 255.0f;
    jObject* m_pEffect = nullptr;
};

// What a player's speech balloon reads: the text, its frames left and pop-in scale, and the
// flags that pick the balloon's height (transformed look, raise flag and raise class).
struct PlayerBalloonPending {
    jString m_szBalloon;
    int32_t m_nBalloonTicks = 0;
    float m_fBalloonScale = 1.0f;
    uint8_t m_byTransformed = 0;
    uint8_t m_byRaise = 0;
    uint8_t m_byRaiseClass = 255;
};

// The worn layers a player object carries; which layer a setter fills.
enum AvatarLayerPending : int {
    kAvatarDress, kAvatarDress2, kAvatarEye, kAvatarFace, kAvatarFace2, kAvatarHair, kAvatarMantle,
    kAvatarWeapon, kAvatarHairAccessory, kAvatarWeaponAcc, kAvatarLayers
};

class jObject_Player : public jObject,
                       public HitPointPending,
                       public PlayerAttachmentsPending,
                       public PlayerBalloonPending {
public:
    // TODO(objects): what the world's per-kind drawing reads of another player, until the
    // remote players land. The draws of the body stand in as plain object draws; the head
    // effect, the big-hit sprite and the mood balloon are counted.
    uint8_t m_byHidden = 0;
    uint8_t m_byMarked = 0;
    int32_t m_nTeamId = 0;
    int32_t m_nSideId = -1;
    float m_fAlpha = 255.0f;
    float GetAlpha() const { return m_fAlpha > 255.0f ? 255.0f : m_fAlpha; }
    int8_t m_chStealthCount = 0;
    uint8_t m_bStealth = 0;
    bool IsStealth() const { return m_bStealth != 0; }
    bool m_abPartShown[10] = {};
    int32_t m_nBlinkTicks = 0;
    bool m_bRiding = false;
    jObject* m_pMount = nullptr;
    std::vector<AttachedPartPending*> m_Parts;
    AttachedPartPending* GetPart(int i) {
        return i >= 0 && static_cast<size_t>(i) < m_Parts.size() ? m_Parts[static_cast<size_t>(i)] : nullptr;
    }
    uint8_t m_bPartsFirst = 0;
    uint8_t m_bySpecialDraw = 0;
    jObject* m_pHeld = nullptr;
    jObject* m_apCompanion[2] = {};
    jObject* m_pCarried = nullptr;
    int32_t m_nPlayerIndex = 0;
    jString m_szGuildName;
    jSprite* m_pGuildMark = nullptr;  // the mark bitmap as a one-frame sprite
    int32_t m_nGuildId = -1;
    int32_t m_nGuildRank = 0;
    uint8_t m_byNation = 255, m_byFaction = 255, m_byLevel = 0, m_byPlateStyle = 0;
    int32_t m_nOrnamentKind = 0;
    int32_t m_nTitleIndex = -1;
    jString m_szTitle;
    float m_fTagLift = 0.0f;
    uint8_t m_byTagA = 0, m_byTagB = 1;
    uint32_t m_dwTagColour = 0xFFFFFFFF;
    int32_t m_anNamePoint[2] = {}, m_anGuildPoint[2] = {};
    // Signs, marks and what hangs above the player.
    int32_t m_nBloodGateMark = 0;
    uint8_t m_byShopSign = 0;
    jString m_szShopTitle;
    uint8_t m_byBoothState = 0, m_byBoothKind = 0;
    uint8_t m_abBoardSign[2] = {255, 255};
    uint8_t m_byBoardFlag = 0;
    jString m_szBoardTitle;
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
    uint8_t m_bBigHit = 0;
    int32_t m_nReverseMode = 0;
    // The body's frame in that colour (the plain draw takes the colour member).
    void DrawCharacter(const RECT& view, uint32_t colour, float, int) { m_dwColor = colour, jObject::Draw(view, colour); }
    void DrawTranslucent(const RECT& view, uint32_t colour, int) { m_dwColor = colour, jObject::Draw(view, colour); }
    void DrawHeadEffect() { ++m_nHeadEffectDraws; }
    void DrawBigHit(int x, int y) { ++m_nBigHitDraws, m_nLastMarkX = x, m_nLastMarkY = y; }
    void DrawMoodBalloon(int x, int y) { ++m_nMoodDraws, m_nLastMarkX = x, m_nLastMarkY = y; }
    int m_nHeadEffectDraws = 0, m_nBigHitDraws = 0, m_nMoodDraws = 0, m_nLastMarkX = 0, m_nLastMarkY = 0;
    // The first status byte (shown as a number) and the four job bytes, as the player
    // information message sets them.
    uint8_t m_abStatus[5] = {};
    // What the character-select previews set besides the name: body value (1 or 2), second
    // line, level, job path and appearance byte.
    int m_nBody = 0;
    jString m_szLine;
    int m_nLevel = 0;
    uint8_t m_abJob[4] = {};
    uint8_t m_byLook = 0;
    // The attribute kind and level that the local player's hit resolution reads of an attacker.
    uint8_t m_chElementKind = 0, m_chElementLevel = 0;
    // TODO(objects): what the effects that stay on a player read and write, until the remote
    // players land: the skill's attack value and targets, the cast skill, the charge, the class
    // byte, the special state, the stance and aura flags and the list of attached effects
    // (owned: deleted with the player).
    int32_t m_nSkillAttackValue = 0;
    int8_t m_chSkillTargetKind = 0;
    int16_t m_asSkillTargetId[6] = {-1, -1, -1, -1, -1, -1};
    int32_t m_nCastSkillId = 0;
    uint8_t m_byChargeLevel = 0;
    uint8_t m_chCharClass = 0;
    uint8_t m_chSpecialState = 0;
    void SetSpecialState(uint8_t state) { m_chSpecialState = state; }
    uint8_t m_bStance31105 = 0, m_bStance32105 = 0, m_bStance31606 = 0, m_bStance32606 = 0;
    uint8_t m_bAura2751 = 0, m_bAura2626 = 0, m_bAura2677 = 0;
    std::vector<jObject_Effect*> m_AttachedEffects;
    void DeleteAttachedEffects() {
        for (jObject_Effect* e : m_AttachedEffects) delete e;
        m_AttachedEffects.clear();
    }
    ~jObject_Player() override { DeleteAttachedEffects(); }
    // The skill of the player's current cast and its hit value, handed to the follow-ups
    // its effects launch.
    uint8_t m_byCastSkillLevel = 0;
    float m_fCastHitValue = 0.0f;
    // TODO(objects): the avatar layers hold only what was put on; the player draw of the
    // remote players uses them once it lands.
    struct AvatarLayer {
        jSprite* pSprite = nullptr;
        jMotion* pMotion = nullptr;
        int32_t nItem = 0;
        double x = 0.0, y = 0.0;
    };
    AvatarLayer m_aAvatar[kAvatarLayers];
    void SetAvatarLayer(int layer, jSprite* sprite, jMotion* motion) {
        m_aAvatar[layer].pSprite = sprite;
        m_aAvatar[layer].pMotion = motion;
    }
    void SetAvatarDress(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarDress, s, m); }
    void SetAvatarDress2(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarDress2, s, m); }
    void SetAvatarEye(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarEye, s, m); }
    void SetAvatarFace(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarFace, s, m); }
    void SetAvatarFace2(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarFace2, s, m); }
    void SetAvatarHair(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarHair, s, m); }
    void SetAvatarMantle(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarMantle, s, m); }
    void SetAvatarWeapon(jSprite* s, jMotion* m, bool clearFirst) {
        if (clearFirst) m_aAvatar[kAvatarWeapon] = AvatarLayer{};
        SetAvatarLayer(kAvatarWeapon, s, m);
    }
    void SetAvatarHairAccessory(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarHairAccessory, s, m); }
    void SetAvatarWeaponAcc(jSprite* s, jMotion* m) { SetAvatarLayer(kAvatarWeaponAcc, s, m); }
    // Set while the player may not be pushed off by a client-side monster.
    bool m_bPushOff = false;
    // The time an action-9 player last entered its action (ms).
    uint32_t m_dwActionClock = 0;
    // TODO(objects): the ten per-step avatar-layer updates, the aura and the player's own
    // particle set arrive with the remote players; until then they change nothing.
    void UpdateAvatarLayers() {}
    void EmitAura(int, int, float) {}
    void ClearOwnParticles() {}
    void ClearAvatar() {
        for (AvatarLayer& l : m_aAvatar) l = AvatarLayer{};
    }
    void Reset() override {
        jObject::Reset();
        m_nBody = m_nLevel = 0;
        m_szLine.Clear();
        m_abJob[0] = m_abJob[1] = m_abJob[2] = m_abJob[3] = 0;
        m_byLook = 0;
        ClearAvatar();
        DeleteAttachedEffects();
    }
};
class jObject_PlayerShadow : public jObject {
public:
    // TODO(objects): the least of the shadow until the player shadow lands: the body draws as
    // a plain object, whichever way it is drawn.
    void DrawCharacter(const RECT& view, uint32_t colour, float, int) { m_dwColor = colour, jObject::Draw(view, colour); }
    void DrawTranslucent(const RECT& view, uint32_t colour) { m_dwColor = colour, jObject::Draw(view, colour); }
    float m_fAlpha = 255.0f;
    int32_t m_nHiddenCount = 0;
    bool m_abCostumeActive[10] = {};
    uint8_t m_bPartsFirst = 0;
    std::vector<AttachedPartPending*> m_Parts;
    jObject* m_pWeapon = nullptr;
    jObject* m_pHeld2 = nullptr;
    // TODO(objects): the aiming values a shadow's skill effects read.
    int8_t m_chSkillTargetKind = 0;
    int16_t m_asSkillTargetId[6] = {-1, -1, -1, -1, -1, -1};
    uint8_t m_byChargeLevel = 0;
};
class jObject_Item : public jObject {};
class jObject_Instantly_Item : public jObject {};
class jObject_PET : public jObject {
public:
    // What a monster's touch reads and writes on the local pet.
    int32_t m_nDamage = 0;
    int32_t m_nStatN = 0;
    int32_t m_nEvasion = 0;
    bool m_bAttackable = true;
    jObject* m_pRider = nullptr;
    float m_fMoveValue = 0.0f;
    int32_t m_nMoveFlag = 0;
    bool IsAttackable() const { return m_bAttackable; }
    // TODO(objects): the least of a pet until the pets land.
    int GetForm() const { return m_byHiddenMode == 2 ? 0 : (m_byGrade >= 6 && m_byGrade <= 10 ? 1 : 0); }
    int GetGaugeBase() const { return m_nGaugeBase; }
    void DrawLayers(const RECT&, uint32_t) { ++m_nLayerDraws; }
    jValue<bool> m_bMount;
    uint8_t m_byGrade = 0;
    jValue<bool> m_bHide;
    uint8_t m_byHiddenMode = 0;
    int32_t m_nStop = 0;
    int32_t m_nGlow = 0;
    int32_t m_nBalloonTicks = 0;
    int32_t m_nSituation = 0;
    int32_t m_nLineIndex = 0;
    jValue<int32_t> m_nPetType;
    jValue<int32_t> m_nGauge;
    int32_t m_nGaugeBase = 0;
    int32_t m_nItemId = 0;
    int32_t m_nEquipItemId = 0;
    uint8_t m_byPlacement = 0;  // 1: a rider's name board sits at the mount's point
    int m_nLayerDraws = 0;  // counted until the extra layers are drawn
    // What the local player's mount, pet seat, mini-game catch and hit shield read and write.
    uint8_t GetLevel() const { return m_cLevel; }
    int GetMode() const { return m_cMode; }
    bool GetRide() const { return m_bRide; }
    void SetRide(bool ride) { m_bRide = ride; }
    void SetShieldDamage(int damage) { m_nShieldDamage = damage; }
    bool m_bRide = false;
    uint8_t m_cLevel = 1;
    uint8_t m_cMode = 1;         // 2: refuses a mount and shields the owner
    jObject* m_pOwner = nullptr;  // the owner character
    jObject* m_pFollow = nullptr; // the object the pet steers at
    bool m_bRideAllowed = false;
    int32_t m_nCarryState = 0;   // 2: cannot carry
    uint8_t m_byRideKind = 0;    // 1 or 2
    uint8_t m_bReady = 0;
    float m_fRideSpeedA = 0.0f, m_fRideSpeedB = 0.0f;
    uint8_t m_bLanding = 0;
    uint8_t m_bHitFlag = 0;
    int32_t m_nAttackerId = -1;
    int32_t m_nShieldDamage = 0;
};

class jObject_Seance : public jObject {
public:
    // TODO(objects): the attached objects and the owner a seance is drawn with.
    jObject* m_pFront = nullptr;
    jObject* m_pBack = nullptr;
    jObject* m_pSecond = nullptr;
    std::string m_strScript;  // its script file, client code page
};


// Stores the hit point in a player, the local player or a monster; other objects keep none.
inline void SetHitPointPending(jObject* target, int16_t x, int16_t y) {
    if (auto* h = dynamic_cast<HitPointPending*>(target)) {
        h->m_sHitX = x;
        h->m_sHitY = y;
    }
}

// The local player is a real class of its own; its header includes this one for the pieces
// above, so it comes last.
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Monster.h"
