// Another player's two skill-effect creators: the effect aimed at a target of the skill's list
// (with the attribute effect some skills hang on it) and the one sent toward a point. Both
// fill the effect from the replayed skill, so the copy here acts like the caster's own.
#include "media/PackLookup.h"
#include "objects/SkillCompanions.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerSkillSteps.h"
#include "stage/MyStage.h"

namespace {

// Kinds whose effects carry no attribute effect whatever the skill.
bool BareKind(int kind) { return (kind >= 1222 && kind <= 1227) || (kind >= 1319 && kind <= 1321); }

// What both creators take from the caster: the skill, its sides and both ranges.
void StampCaster(const jObject_Player& p, jObject_Effect* e) {
    e->SetSkill(p.m_nSkillID, static_cast<uint8_t>(p.m_chSkillLevel));
    e->m_nCasterTeamId = p.m_nTeamId;
    e->m_byCasterWarSide = p.m_nSideId;
    pskill::Range(e, pskill::StandardRange(p));
}

}  // namespace

jObject_Effect* jObject_Player::CreateTargetEffect(uint8_t attachKind, int16_t attachId, int x, int y,
                                                   uint8_t useGiven, int skillId, int kind) {
    const int k = useGiven ? kind : m_sSkillTargetEffectKind;
    m_nLastTargetEffectKind = k;
    jObject_Effect* e = g_MyStage.CreatePlayerSkillEffect(this, k, m_nSkillAttackValue, 1);
    if (!e) return nullptr;
    e->SetPos(x, y);
    e->m_byTargetKind = attachKind;
    e->m_nTargetId = attachId;
    e->m_byHitCount = static_cast<int8_t>(m_chSkillTargetCount);
    StampCaster(*this, e);
    e->m_fSpeed = m_byRangeStep < 2 ? 0.0f : 20.0f;
    if (m_nSkillID == 32504) e->m_fSpeed = 3.0f;
    if (m_nSkillID == 53103) e->m_fSpeed = 10.0f;
    if (attachKind > 0) e->SetDirection(1);
    pskill::RecordFlag(*this, e);
    e->m_fHitExtraValue = m_fSkillValue;

    const int attribute = skillcompanion::AttributeEffect(m_chElementKind);
    int companion = 0;
    if (useGiven) {
        if ((skillId == 13207 || skillId == 14107) && !skillcompanion::PlainSwing(e->m_nKind)) companion = attribute;
    } else if (!BareKind(m_sSkillTargetEffectKind)) {
        companion = skillcompanion::CompanionOf(m_nSkillID, e->m_nKind, attribute);
        if (companion < 0) {
            e->m_byBasicStep = skillcompanion::BasicStepOf(m_sSkillTargetEffectKind);
            return e;
        }
    }
    if (companion == 0) return e;
    jObject_Effect* c = AttachCharacterEffect(e, GetEffectSprite(companion), GetEffectMotion(companion), companion, 0);
    if (c) c->SetDirection(attachKind > 0 ? 1 : e->GetDirection());
    return e;
}

jObject_Effect* jObject_Player::CreateTargetEffectToward(uint8_t attachKind, int tx, int ty, int x, int y) {
    jObject_Effect* e = g_MyStage.CreatePlayerSkillEffect(this, m_sSkillTargetEffectKind, m_nSkillAttackValue, 1);
    if (!e) return nullptr;
    e->SetPos(x, y);
    e->m_byTargetKind = attachKind;
    e->SetTarget(static_cast<float>(tx), static_cast<float>(ty), 0.0f);
    e->m_byHitCount = 1;
    StampCaster(*this, e);
    e->m_fSpeed = m_byRangeStep < 2 ? 0.0f : 32.0f;
    if (e->m_nKind != 1644) e->SetDirection(1);
    return e;
}
