#pragma once
// The local player of the fixture with a skill set as skill execution leaves it, a caster over
// it that records the particle bursts and sounds it asks for, frame codes written into its
// motion, and the world's effect pool read back in slot order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/EffectKindAdjust.h"
#include "objects/MyPlayerFixture.h"
#include "objects/MyPlayerFrameCaster.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Monster.h"
#include "protocol/CChainCounter.h"
#include "stage/MyStage.h"
#include "support/ScrambledFileWriter.h"
#include "world/jProject.h"

namespace fbfix {

constexpr double kX = 500, kY = mpfix::kStandY;

struct Burst {
    int kind, effect, action;
};
struct Played {
    int slot;
    std::u16string path;
    size_t attachedThen;  // effects in the player's own list when it played
};

// The local caster that also writes down what it shows and plays.
struct RecordingCaster : LocalSkillCaster {
    explicit RecordingCaster(jObject_MyPlayer& player) : LocalSkillCaster(player) {}
    void Particles(int kind, int effect, int action) override { bursts.push_back({kind, effect, action}); }
    void Sound(int slot, const char16_t* path) override { sounds.push_back({slot, path, p.m_AttachedEffects.size()}); }
    std::vector<Burst> bursts;
    std::vector<Played> sounds;
};

class FrameBlocks : public mpfix::MyPlayerWorld {
protected:
    FrameBlocks() : MyPlayerWorld(2, 4) {}
    ~FrameBlocks() override {
        g_M000011Tbl = M000011Tbl();
        g_MyInfoState.m_aEquip[0].nItemID = 0;
        g_MyInfoState.m_aEquip[0] = _ITEM_INFO{};
        g_MyStage.m_nWeatherKind = 0;
        g_nChainCount = 0;
        g_nLinkTargetA = g_nLinkTargetB = -1;
    }
    // The skill fields as skill execution leaves them, on any character that carries them.
    template <class Who>
    static void SkillOn(Who& w, int id, int main, int second, int targetKind, const std::vector<int16_t>& targets,
                        int count, int rangeStep, int level) {
        w.m_nSkillID = id;
        w.m_sSkillEffectKind = static_cast<int16_t>(main);
        w.m_sSkillTargetEffectKind = static_cast<int16_t>(second);
        w.m_chSkillTargetKind = static_cast<int8_t>(targetKind);
        for (int i = 0; i < 6; ++i)
            w.m_asSkillTargetId[i] = i < static_cast<int>(targets.size()) ? targets[i] : int16_t(-1);
        w.m_chSkillTargetCount = static_cast<uint8_t>(count);
        w.m_byRangeStep = static_cast<uint8_t>(rangeStep);
        w.m_chSkillLevel = static_cast<int8_t>(level);
    }
    void Skill(int id, int main, int second, int targetKind = 0, std::vector<int16_t> targets = {}, int count = 1,
               int rangeStep = 3, int level = 1) {
        SkillOn(*p, id, main, second, targetKind, targets, count, rangeStep, level);
        p->m_nAttackDamage = 321;
    }
    // Frame f of every action carries the code.
    void Code(int code, int frame = 0) {
        for (int a = 0; a < 32; ++a)
            if (jMotionAction* act = motion->GetAction(a))
                if (jMotionFrame* fr = act->GetFrame(frame)) fr->sEffect = static_cast<int16_t>(code);
    }
    void FillPool() {
        for (int i = 0; i < jProject::kEffects; ++i) world->GetEffect(i)->m_bActive = true;
    }
    jObject_Monster* Monster(int slot, int id, double x, double y) {
        jObject_Monster* m = world->GetMonster(slot);
        m->m_bActive = true;
        m->m_nServerId = id;
        m->SetPos(x, y);
        return m;
    }
    // A skill record of the id whose row r holds value(r, level) at every level, flag 9 and
    // target count 4.
    void Record(int id, int rows, float (*value)(int row, int level)) {
        SkillDataRec rec;
        rec.id = id;
        rec.byHitExtra = 9;
        rec.byHitCount = 4;
        rec.effects.resize(rows);
        for (int r = 0; r < rows; ++r)
            for (int l = 0; l < kSkillLevels; ++l) rec.effects[r].values[l] = value(r, l + 1);
        const auto bytes = fixture::SkillDataFile({rec});
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
    // A weapon layer that shows the frame codes of the motion.
    void Weapon(int item = 8040000) {
        p->m_AvatarWeapon.m_bShown = 1;
        p->m_AvatarWeapon.m_pSprite = &sprite;
        p->m_AvatarWeapon.m_pMotion = motion.get();
        p->m_AvatarWeapon.m_nItemId = item;
        p->m_AvatarWeapon.SetAction(0);
        p->m_AvatarWeapon.SetFrame(0);
    }
    void TearDown() override {
        // The layers never own their sprite.
        p->m_AvatarWeapon.m_pSprite = nullptr;
        p->m_MusaPart[5].m_pSprite = nullptr;
    }
    jSprite sprite;
};

inline double X(const jObject_Effect* e) { return e->GetX(); }
inline double Y(const jObject_Effect* e) { return e->GetY(); }

}  // namespace fbfix
