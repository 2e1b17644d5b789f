#pragma once
// Another player of the world's pool replaying a skill on the tile map of the remote-motion
// fixture: six frames of four ticks in every action, the world's effect pool, character-effect
// art with a sprite per id (so particle blocks are made and tell their art), skill records of
// our own writer, and the generator seeded.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/FrameRate.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/jSpritePack.h"
#include "objects/RemoteMotionFixture.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/ScrambledFileWriter.h"
#include "support/SpriteWriter.h"
#include "world/jProject.h"

namespace rsfix {

constexpr int kFrames = 6;

// The character effects the handlers use, each with a sprite of its own.
inline const std::vector<int32_t> kArt = {2031, 2032, 2034, 2201, 2210, 2537, 2540, 2541, 2542, 2543, 2544,
                                          2568, 2576, 2580, 2581, 2713, 2727, 2756, 2757, 2916};

// Skill effects whose action the handlers change.
inline const std::vector<int32_t> kSkillArt = {1246, 1400, 1500};

inline std::vector<uint8_t> ArtMotion() {
    fixture::MotionRecord rec;
    rec.name = "fx";
    for (int a = 0; a < 3; ++a) {
        fixture::MotionActionRecord act;
        act.name = "a";
        for (int i = 0; i < 2; ++i) act.frames.push_back(fixture::Frame(2, 0));
        rec.actions.push_back(act);
    }
    return fixture::WriteMotion(rec);
}

class RemoteSkill : public rmfix::RemoteMotion {
protected:
    RemoteSkill() : rmfix::RemoteMotion(4, kFrames) {
        g_nRenFps = 60;
        particles.Start();
        g_pParticleManager = &particles;
        g_pSpritePackList = new jSpritePackList;
        Install("data/obj/effect/attack", kSkillArt, 37);
        Install("data/OBJ/effect/normal1", kArt, 41);
        p->m_nSkillAttackValue = 77;
    }
    ~RemoteSkill() override {
        particles.Clear();
        g_pParticleManager = nullptr;
        ClearPool();
        p->Reset();
        delete g_pSpritePackList;
        g_pSpritePackList = nullptr;
        g_nRenFps = 0;
        g_M000011Tbl = M000011Tbl();
        g_MyInfoState.ClearSkillLists();
    }
    // A pack of one sprite and one three-action motion per id.
    void Install(const std::string& path, const std::vector<int32_t>& ids, int slot) {
        std::vector<fixture::PackEntryRecord> sprites, motions;
        for (int32_t id : ids) {
            sprites.push_back({0, 0, {id}, fixture::SimpleSprite(1)});
            motions.push_back({0, 0, {id}, ArtMotion()});
        }
        cwd.Dir().Write(path + ".csp", fixture::WriteSpritePack(sprites));
        cwd.Dir().Write(path + ".cmo", fixture::WriteMotionPack(motions));
        plat::fs::InvalidateCache();
        jSpritePack pack;
        const std::u16string wide = u"./" + std::u16string(path.begin(), path.end());
        EXPECT_TRUE(pack.Load((wide + u".csp").c_str(), false));
        EXPECT_TRUE(pack.LoadMotions((wide + u".cmo").c_str()));
        g_pSpritePackList->SetPack(pack, slot);
    }
    // The skill message's fields and the action it starts in.
    void Skill(int action, int id, int state, int main = 0, int second = 0, int level = 1) {
        p->ChangeAction(action);
        p->m_nSkillID = id;
        p->m_chSkillLevel = static_cast<int8_t>(level);
        p->m_nMotionState = state;
        p->m_sSkillEffectKind = static_cast<int16_t>(main);
        p->m_sSkillTargetEffectKind = static_cast<int16_t>(second);
        p->m_bSliding = 0;
        p->m_fAccel = p->m_fSpeed = 0.0f;
    }
    void At(int frame, int delay) {
        p->SetFrame(frame);
        p->SetFrameDelay(delay);
    }
    void AtMotionEnd() { At(kFrames - 1, 0); }
    // A skill record whose row r holds value(r, level) at every level, with record flag 9.
    void Record(int id, int rows, float (*value)(int row, int level)) {
        SkillDataRec rec;
        rec.id = id;
        rec.byHitExtra = 9;
        rec.effects.resize(static_cast<size_t>(rows));
        for (int r = 0; r < rows; ++r)
            for (int l = 0; l < kSkillLevels; ++l) rec.effects[static_cast<size_t>(r)].values[l] = value(r, l + 1);
        const auto bytes = fixture::SkillDataFile({rec});
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
    std::vector<jObject_Effect*> Live(int kind = -1) {
        std::vector<jObject_Effect*> out;
        for (int i = 0; i < jProject::kEffects; ++i) {
            jObject_Effect* e = world.project->GetEffect(i);
            if (e->m_bActive && (kind < 0 || e->m_nKind == kind)) out.push_back(e);
        }
        return out;
    }
    int Count(int kind) { return static_cast<int>(Live(kind).size()); }
    jObject_Effect* One(int kind) {
        auto v = Live(kind);
        return v.size() == 1 ? v[0] : nullptr;
    }
    void ClearPool() {
        for (int i = 0; i < jProject::kEffects; ++i) world.project->GetEffect(i)->Reset();
    }
    int Blocks() {
        int n = 0;
        for (int l = 0; l < 3; ++l) n += particles.Layer(l).Count();
        return n;
    }

    fixture::ScopedCwd cwd{"remoteskill"};
    CParticleManager particles;
};

}  // namespace rsfix
