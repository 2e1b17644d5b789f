#pragma once
// A spirit companion summoned from a card: it floats beside its owner (the local player or
// another player), fades in and out, leaves a trail of afterimages, carries a burst aura, a
// summon effect and a quest mark, and carries out its owner's Seance skill orders, spawning
// their attack effects from the frames of its motion. Only the local player's Seance (slot 0
// of the world's pool) reports its orders; other players' Seances replay what peers send.
//
// The base's m_nServerId mirrors the owner's index while summoned (the world draw and its
// owner lookups compare it), m_byLayer is the map layer and m_fSpeed the horizontal speed.
#include <cstdint>
#include <memory>
#include <string>

#include "core/jValue.h"
#include "objects/jObject.h"

class CParticleManager;
class jObject_Effect;
struct ItemRec6800000;

class jObject_Seance : public jObject {
public:
    static constexpr int kTargets = 6;
    static constexpr int kTrailImages = 3;
    static constexpr int kHitList = 10;
    static constexpr int kNameUnits = 64;

    struct TrailImage {
        int32_t x = 0, y = 0;
        uint8_t alpha = 0, step = 0;
    };

    jObject_Seance();
    ~jObject_Seance() override;

    bool Process(const RECT& view) override;
    // The Seance steps its frames in Process.
    bool Update() override { return true; }
    void Reset() override;

    // Fills the Seance from its card and its owner; false (nothing changed) without an owner,
    // a card record, or a first picture of action 0.
    bool Summon(jObject* owner);
    void DrawSeance(const RECT& view);
    void DrawWithTrail(const RECT& view, uint32_t colour, bool trail);
    bool GetDrawPosAt(const RECT& view, double px, double py, int* x, int* y);
    // 0, 1 or 2 shows that quest mark when none is shown; any other value removes it.
    void SetQuestMark(int state);
    void ShowQuestMark(bool show) { SetQuestMark(show ? 0 : -1); }
    void ReleaseAura();
    void ReleaseMark();

    // The per-step pieces of Process.
    void RunAction();
    void StateIdle();
    void StateMove();
    void StateAttack();
    void StateAttack2();
    void FollowOwner();
    void UpdateTrail(const RECT& view);
    void PlaceAtOwner();
    // The burst/aura effect id of the card's summon effect type: 140-143, else 0.
    int GetBurstEffectId() const;
    // Sends the current order to the peers of the map and then to the game server.
    void SendOrder();

    // The card record's trail flag.
    static bool HasTrail(const ItemRec6800000& card);

    // Plain accessors.
    void SetOwner(jObject* owner);
    jObject* GetOwner() const { return m_pOwner; }
    int OwnerIndex() const;
    bool IsTrail() const { return m_bTrail != 0; }
    void SetCardValues(uint8_t a, int16_t b, uint8_t c, int32_t d, int32_t e) {
        m_cCardValueA = a, m_nCardValueB = b, m_cCardValueC = c, m_nCardValueD = d, m_nCardValueE = e;
    }
    void SetName(const char16_t* name);
    void SetEffectAttr(uint8_t attr) { m_cEffectAttr = attr; }
    void SetOwnerValue1(int32_t v) { m_nOwnerValue1 = v; }
    void SetOwnerValue2(int32_t v) { m_nOwnerValue2 = v; }
    void SetAlpha(float a) { m_fAlpha = a; }
    void SetSentOrder(int32_t order) { m_nSentOrder.Set(order); }
    uint8_t GetAttackType() const { return m_cAttackType; }
    int32_t GetEffectValue() const { return m_nEffectValue.Get(); }
    float GetAlpha() const { return m_fAlpha > 255.0f ? 255.0f : m_fAlpha; }
    // Ends the order: the order fields back to idle and action 0.
    void EndOrder();

    jValue<int32_t> m_nOrder;
    jValue<int32_t> m_nSentOrder;
    jValue<int32_t> m_nEffectValue;
    uint8_t m_cTargetKind = 0;
    int16_t m_asTarget[kTargets] = {-1, -1, -1, -1, -1, -1};
    int16_t m_sSkillEffect = 0;
    int16_t m_sSkillEffect2 = 0;
    uint8_t m_cSkillAttr = 0;
    int32_t m_nSkillID = 0;
    uint8_t m_cSkillLevel = 1;
    uint8_t m_cAttackType = 0;
    uint8_t m_cOrderKind = 0;
    uint8_t m_cReach = 0;
    uint16_t m_nTrailStep = 0;
    jObject* m_pOwner = nullptr;
    uint8_t m_bTrail = 0;
    TrailImage m_aTrail[kTrailImages];
    float m_fAlpha = 0.0f;
    int32_t m_cFadeState = 0;  // 0 steady, 1 fading in, 2 fading out
    float m_fAppearScale = 0.0f;
    int32_t m_bMoving = 0;
    int32_t m_nOwnerValue1 = -1;
    int32_t m_anLookValue[2] = {-1, -1};
    uint8_t m_abyLookValue[3] = {0xFF, 0xFF, 0xFF};
    float m_fSkillValue = 0.0f;
    int32_t m_nSkillParam = 0;
    uint8_t m_cCardValueA = 0;
    uint8_t m_cSummonEffectType = 0;
    int16_t m_nCardValueB = 0;
    char16_t m_szName[kNameUnits] = {};
    uint8_t m_cCardValueC = 0;
    int32_t m_nCardValueD = 0;
    int32_t m_nCardValueE = 0;
    uint8_t m_cEffectAttr = 0;
    uint8_t m_abHitList[kHitList] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    int32_t m_nOwnerValue2 = -1;
    std::u16string m_strDialog;  // its speech, set by the dialogue script functions
    int32_t m_nSayPage = 0;      // the 0-based answer page the last NPC_QSAY showed
    std::string m_strScript;  // client code page
    std::unique_ptr<CParticleManager> m_Particles;
    jSprite* m_pSummonSprite = nullptr;
    jMotion* m_pSummonMotion = nullptr;
    jObject* m_pSummonFx = nullptr;
    jObject_Effect* m_pAura = nullptr;
    jObject_Effect* m_pMark = nullptr;
    // The action the last step saw and the speed last reported (kept by the Seance itself).
    int32_t m_nLastAction = 0;
    float m_fSentHSpeed = 0.0f;

private:
    void StepSummonFx();
    void Fade();
    void StepMark();
    void StepAura();
    void EndOwnersEffects(const int* kinds, int count, bool stopFading);
    void SpawnFrameEffect();
    void SetUpA(jObject_Effect& e, int x, int y, int d, int reach, int t);
    void SetUpB(jObject_Effect& e, int x, int y, int d, int reach, int t);
    void AttachByOrder(jObject_Effect& e, int t) const;
    void EndAttackAt();

public:
    // The server's mark value of the owner, shown with the Seance.
    int32_t m_nMarkValue = 0;
};
