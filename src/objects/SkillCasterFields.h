#pragma once
// The fields a caster reads from and writes back to the character whose skill it shows: the
// local player and another player's object carry them under the same names.
#include "objects/MyPlayerFrameCaster.h"

template <class Player>
void ReadCasterFields(SkillCaster& c, Player& p) {
    c.self = &p;
    c.casterId = p.m_nServerId;
    c.X = p.GetX();
    c.Y = p.GetY();
    c.rawX = p.m_dX.Get();
    c.rawY = p.m_dY.Get();
    c.layer = p.m_byLayer;
    c.musa = p.m_bMusaForm != 0;
    c.skillId = p.m_nSkillID;
    c.level = p.m_chSkillLevel;
    c.mainKind = p.m_sSkillEffectKind;
    c.secKind = p.m_sSkillTargetEffectKind;
    c.targetKind = p.m_chSkillTargetKind;
    for (int i = 0; i < 6; ++i) c.targets[i] = p.m_asSkillTargetId[i];
    c.targetCount = p.m_chSkillTargetCount;
    c.value = p.m_fSkillValue;
    c.rangeStep = p.m_byRangeStep;
    c.spawnMode = p.m_chSkillSpawnMode;
    c.auraShown = p.m_bAuraShown != 0;
    c.linkedEffect = p.m_pLinkedEffect;
    c.spawnCount = p.m_nSpawnCount;
    c.ownRange = p.m_nParam1;
}

// Only what the blocks change: the two effect kinds, the skill id a spawner may clear, the
// target kind, the spawn counter, the aura flag and the linked effect.
template <class Player>
void WriteCasterFields(const SkillCaster& c, Player& p) {
    p.m_nSkillID = c.skillId;
    p.m_sSkillEffectKind = c.mainKind;
    p.m_sSkillTargetEffectKind = c.secKind;
    p.m_bAuraShown = c.auraShown ? 1 : 0;
    p.m_pLinkedEffect = c.linkedEffect;
    p.m_chSkillTargetKind = c.targetKind;
    p.m_nSpawnCount = c.spawnCount;
}
