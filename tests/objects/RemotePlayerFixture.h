#pragma once
// Another player on a small map of its own: the avatar set of our writer, effect packs with
// one sprite entry per effect id (so a particle block's sprite tells its resource), the
// world's particle manager, and a device whose back buffer the drawing tests read.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "core/FrameRate.h"
#include "core/MapNumbers.h"
#include "media/CParticleManager.h"
#include "media/DisplayTestDevice.h"
#include "media/PackLookup.h"
#include "media/jSpritePack.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Player.h"
#include "platform/FileSystem.h"
#include "platform/Crt.h"
#include "support/AvatarSet.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace rpfix {

// Effect ids of the two packs (ids 101-1000 in "other", 2001-3000 in "normal"): three actions
// of four frames of duration 2 each.
inline const std::vector<int32_t> kOtherIds = {168, 169, 170, 171, 172, 173, 174, 176, 177};
inline const std::vector<int32_t> kNormalIds = {2106, 2110, 2202, 2238, 2239, 2240, 2247, 2253, 2257, 2505,
                                                2517, 2518, 2519, 2555, 2721, 2905, 2906, 2910};

inline std::vector<uint8_t> EffectMotion() {
    fixture::MotionRecord rec;
    rec.name = "fx";
    for (int a = 0; a < 3; ++a) {
        fixture::MotionActionRecord act;
        act.name = "a";
        for (int i = 0; i < 4; ++i) act.frames.push_back(fixture::Frame(2, 0));
        rec.actions.push_back(act);
    }
    return fixture::WriteMotion(rec);
}

class RemotePlayer : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        g_nRenFps = 60;
        g_nTheme = 1;
        g_nStage = 1;
        map.SetBounds({0, 0, 4000, 4000});
        map.SetCameraPos(0, 0);
        project.m_pMap = &map;
        g_pProject = &project;
        g_pParticleManager = &particles;
        particles.Start();
        g_pSpritePackList = new jSpritePackList;
        InstallPack(u"./data/OBJ/effect/other", "data/OBJ/effect/other", kOtherIds, 47);
        InstallPack(u"./data/OBJ/effect/normal1", "data/OBJ/effect/normal1", kNormalIds, 41);
        set = fixture::MakeAvatarSet(true);
        Body(p);
    }
    void TearDown() override {
        particles.Clear();
        g_pParticleManager = nullptr;
        delete g_pSpritePackList;
        g_pSpritePackList = nullptr;
        project.m_pMap = nullptr;
        g_pProject = nullptr;
        g_nTheme = g_nStage = 0;
        g_nRenFps = 0;
        DisplayTest::TearDown();
    }
    // Each entry a sprite of `frames` frames (4 x 4, red unless `pixel` gives the id's colour).
    void InstallPack(const std::u16string& wide, const std::string& narrow, const std::vector<int32_t>& ids,
                     int slot, uint16_t (*pixel)(int32_t) = nullptr, int frames = 1) {
        std::vector<fixture::PackEntryRecord> sprites, motions;
        for (int32_t id : ids) {
            sprites.push_back({0, 0, {id}, fixture::SimpleSprite(frames, pixel ? pixel(id) : 0xF800)});
            motions.push_back({0, 0, {id}, EffectMotion()});
        }
        cwd.Dir().Write(narrow + ".csp", fixture::WriteSpritePack(sprites));
        cwd.Dir().Write(narrow + ".cmo", fixture::WriteMotionPack(motions));
        plat::fs::InvalidateCache();
        jSpritePack pack;
        ASSERT_TRUE(pack.Load((wide + u".csp").c_str(), false));
        ASSERT_TRUE(pack.LoadMotions((wide + u".cmo").c_str()));
        g_pSpritePackList->SetPack(pack, slot);
    }
    // A player in use and shown at (40, 40) with the set's body.
    void Body(jObject_Player& q) {
        q.m_bActive = q.m_bShow = true;
        q.SetSprite(set[fixture::kBody].sprite.get());
        q.m_pMotion = set[fixture::kBody].motion.get();
        q.SetAction(0);
        q.SetFrame(0);
        q.ResetFrameDelay();
        q.SetPos(40, 40);
        q.m_byLayer = 1;
        // These players stand in the air of a map without ground: no gravity pulls them down.
        q.m_bGravity = 0;
    }
    // Blocks of the world's particle manager whose sprite is that of the effect id.
    int BlocksOf(int effectId) {
        jSprite* s = GetEffectSprite(effectId);
        int n = 0;
        for (int l = 0; l < 3; ++l) {
            auto& list = particles.Layer(l);
            list.First();
            for (int i = 0; i < list.Count(); ++i)
                if (tagPARTICLELIST* b = list.Next(); b && b->particles[0].sprite == s) ++n;
        }
        return n;
    }
    jObject_Effect* NewEffect(int kind, int action = 0) {
        auto* e = new jObject_Effect();
        e->m_bActive = e->m_bShow = true;
        e->m_nKind = kind;
        e->SetSprite(GetEffectSprite(kind));
        e->m_pMotion = GetEffectMotion(kind);
        e->SetAction(action);
        e->ResetFrameDelay();
        return e;
    }

    fixture::ScopedCwd cwd{"remoteplayer"};
    jMap map;
    jProject project;
    CParticleManager particles;
    std::vector<fixture::AvatarPiece> set;
    jObject_Player p;
};

}  // namespace rpfix
