// The skill effects of a caster: the local player's and another player's, with the snapshot of
// the caster's combat values that the effect's hit carries, and the kind's sound when in view;
// and the plain twins of any kind, without snapshot or sound.
#include "game/SkillEffectSounds.h"
#include "media/sound/EffectSound.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "ui/ChatLine.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Both ranges are inclusive, so 1001, 2000, 10000 and 10999 pass while 1000 and 2001 fail. The two
// plain creators skip this test.
bool IsSkillEffectKind(int kind) { return (kind >= 1001 && kind <= 2000) || (kind >= 10000 && kind <= 10999); }

// Has to pass before Place or InView runs, since InView dereferences g_pProject without a test of
// its own.
bool HasMapLoaded() { return g_pProject && g_pProject->GetMap(); }

// The two caster classes keep the side byte under different names; these overloads let the one
// Snapshot template read either.
int8_t SideOf(const jObject_MyPlayer& p) { return p.m_chWarSide; }
int8_t SideOf(const jObject_Player& p) { return p.m_chSide; }

// Copies the values once, at creation, so a later change of the caster's level, guild or element
// does not reach an effect already placed.
template <class Caster>
void Snapshot(jObject_Effect& e, const Caster& c, int value) {
    e.m_nAttack = value;
    e.m_byEffect = 0;
    e.m_byLevel = c.m_byLevel;
    e.m_nCasterGuildId = c.m_nGuildId;
    e.m_nCasterTeamId = c.m_nTeamId;
    // Faction 2 counts by its side byte, the one the target searches read.
    e.m_byCasterSnapA = c.m_byFaction;
    // With faction 2 and side byte 1, m_byCasterSnapA holds 2 and this field 1; with faction 1
    // both hold 1.
    e.m_byCasterWarSide = c.m_byFaction == 2 ? static_cast<int32_t>(SideOf(c)) : static_cast<int32_t>(c.m_byFaction);
    e.m_byAttribute = c.m_chElementKind;
    e.m_byAttributeLevel = c.m_chElementLevel;
}

bool InView(jObject_Effect& e) {
    jMap* map = g_pProject->GetMap();
    return map && e.IsInView(map->GetViewRect());
}

// The cast to int drops the fraction of the position, so x 100.9 spawns at 100.
jObject_Effect* Place(MyStage& stage, jObject& caster, int kind, int8_t direction) {
    return stage.SpawnKindEffect(caster.m_nServerId, kind, static_cast<int>(caster.m_dX.Get()),
                                     static_cast<int>(caster.m_dY.Get()), direction, caster.m_byLayer);
}

}  // namespace

jObject_Effect* MyStage::CreateMySkillEffect(jObject* caster, int kind, int value, int playSound, int useGiven,
                                             int counter) {
    if (!HasMapLoaded() || kind == 0 || g_bEffectHide || !IsSkillEffectKind(kind) || !caster) return nullptr;
    jObject_Effect* e = Place(*this, *caster, kind, caster->GetDirection());
    if (!e) return nullptr;
    // Only the local player has the full snapshot taken; an effect of another caster carries the
    // attack value alone, and a parameter only when useGiven is set.
    if (caster == g_pMyPlayer) {
        Snapshot(*e, *g_pMyPlayer, value);
        e->SetParameter(useGiven ? counter : g_pMyPlayer->GetSkillUseCount());
    } else {
        e->m_nAttack = value;
        if (useGiven) e->SetParameter(counter);
    }
    if (playSound && InView(*e)) {
        if (const SkillEffectSound* s = FindSkillEffectSound(kind, true)) PlayEffectSound(s->slot, s->file, 0, 0);
        // The sound table has no kinds from 10000 up, so this is the only sound there: 10001 plays
        // the bow, 10002 nothing.
        if (kind >= 10000 && kind <= 10999 && (kind & 1)) PlayEffectSound(900, u"sound/Cha_Effect/Cha_bow.wav", 0, 0);
    }
    return e;
}

jObject_Effect* MyStage::CreatePlayerSkillEffect(jObject_Player* caster, int kind, int value, int playSound) {
    if (!HasMapLoaded() || kind == 0 || g_bEffectHide || !IsSkillEffectKind(kind) || !caster) return nullptr;
    jObject_Effect* e = Place(*this, *caster, kind, caster->GetDirection());
    if (!e) return nullptr;
    Snapshot(*e, *caster, value);
    // A player shadow's effects belong to the shadow.
    e->m_byOwnerKind = caster->m_bShadowCopy;
    if (playSound && InView(*e)) {
        if (const SkillEffectSound* s = FindSkillEffectSound(kind, false)) {
            // The listener starts at the caster's own position, which stands in when there is no
            // local player.
            double lx = caster->m_dX.Get(), ly = caster->m_dY.Get();
            if (g_pMyPlayer) g_pMyPlayer->GetPosition(&lx, &ly);
            const double ex = e->m_dX.Get(), ey = e->m_dY.Get();
            if (s->positional)
                PlayEffectSoundAt(s->slot, s->file, static_cast<float>(static_cast<int>(lx)),
                                  static_cast<float>(static_cast<int>(ly)), static_cast<float>(static_cast<int>(ex)),
                                  static_cast<float>(static_cast<int>(ey)), 0);
            else
                PlayEffectSound(s->slot, s->file, 0, 0);
        }
    }
    return e;
}

// Neither g_bEffectHide nor the kind ranges are tested here, so these effects appear even while
// skill effects are hidden. Null comes back for kind 0, no map, no caster or a failed spawn.
jObject_Effect* MyStage::CreateMyPlainEffect(jObject* caster, int kind, int value, int8_t facing) {
    if (!HasMapLoaded() || kind == 0 || !caster) return nullptr;
    jObject_Effect* e = Place(*this, *caster, kind, facing);
    if (e) e->m_nAttack = value, e->m_byEffect = 0;
    return e;
}

jObject_Effect* MyStage::CreatePlayerPlainEffect(jObject_Player* caster, int kind, int value, int8_t facing) {
    return CreateMyPlainEffect(caster, kind, value, facing);
}
