#pragma once
// The effect stage with what the effects that stay on their owner need besides: remote players
// and shadows in their slots, skill records, effect art in the effect pack (for the particles
// and the decorations) and a small display device whose back buffer the golden runs read.
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "EffectStageFixture.h"
#include "core/FrameRate.h"
#include "data/M000011Tbl.h"
#include "media/CParticleManager.h"
#include "media/device/jD3DDevice.h"
#include "media/jSpritePack.h"
#include "platform/FileSystem.h"
#include "platform/GfxDevice.h"
#include "support/MotionWriter.h"
#include "support/ScopedCwd.h"
#include "support/ScrambledFileWriter.h"
#include "support/SpriteWriter.h"

namespace stayfix {

using efffix::kMe;

class StayingEffects : public efffix::EffectStage {
protected:
    void SetUp() override {
        EffectStage::SetUp();
        g_nLingerCount1 = g_nLingerCount2 = 600;
        g_pMyPlayer = &me;
    }
    void TearDown() override {
        g_pMyPlayer = nullptr;
        g_M000011Tbl = M000011Tbl();
        g_nLingerCount1 = g_nLingerCount2 = 600;
        EffectStage::TearDown();
    }
    jObject_Player* Remote(int slot, int id, double x, double y, int8_t dir = 1) {
        jObject_Player* p = project->GetPlayer(slot);
        p->Reset();
        p->m_nServerId = id;
        p->m_bActive = true;
        p->m_bShow = true;
        p->SetPos(x, y);
        p->SetDirection(dir);
        return p;
    }
    jObject_PlayerShadow* Shadow(int slot, int id, double x, double y, int8_t dir = 1) {
        jObject_PlayerShadow* s = project->m_Shadows.Get(slot);
        s->m_nServerId = id;
        s->m_bActive = true;
        s->SetPos(x, y);
        s->SetDirection(dir);
        return s;
    }
    // Skill records with a hit-count byte and value rows whose row k at level L is 10 k + L
    // (plus a fraction, for the tests that follow a value through a truncation).
    void Skills(std::vector<std::pair<int, uint8_t>> hits, int rows = 4, float fraction = 0.0f) {
        std::vector<SkillDataRec> recs;
        for (auto [id, count] : hits) {
            SkillDataRec r;
            r.id = id;
            r.byHitCount = count;
            r.byHitExtra = static_cast<uint8_t>(count + 1);
            for (int k = 0; k < rows; ++k) {
                SkillEffect fx;
                for (int l = 0; l < kSkillLevels; ++l) fx.values[l] = static_cast<float>(10 * k + l + 1) + fraction;
                r.effects.push_back(fx);
            }
            recs.push_back(r);
        }
        const auto bytes = fixture::SkillDataFile(recs);
        g_M000011Tbl = M000011Tbl();
        ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    }
    // Steps the effect n times; the updates it lived through.
    int Run(jObject_Effect* e, int n) {
        int u = 0;
        while (u < n && e->m_bActive) {
            Step(e);
            ++u;
        }
        return u;
    }
    // Four-frame actions of one update each, and a long first action for frame tests.
    fixture::EffectArt quick = fixture::UniformEffectArt({4, 4, 4}, 1);
    fixture::EffectArt longAction = fixture::UniformEffectArt({16, 4}, 1);
};

// The effect art of the kinds the particles and decorations name, as the effect pack of the
// 2001-3000 ids (or the pack of another slot), with the world's particle manager running.
class WithEffectPack {
public:
    // The motion is a whole motion record (empty: one frame of five updates).
    explicit WithEffectPack(const std::vector<int>& ids, int slot = 40, std::vector<uint8_t> motion = {}) {
        savedFps = g_nRenFps;
        g_nRenFps = 60;
        if (motion.empty()) motion = fixture::SimpleMotion({fixture::Frame(5, 0)});
        cwd.Dir().Write("data/OBJ/effect/normal.csp", fixture::WriteSpritePack({{0, 0, ids, fixture::SimpleSprite(1)}}));
        cwd.Dir().Write("data/OBJ/effect/normal.cmo", fixture::WriteMotionPack({{0, 0, ids, motion}}));
        plat::fs::InvalidateCache();
        saved = g_pSpritePackList;
        g_pSpritePackList = new jSpritePackList;
        jSpritePack pack;
        ok = pack.Load(u"./data/OBJ/effect/normal.csp", true) && pack.LoadMotions(u"./data/OBJ/effect/normal.cmo");
        if (ok) g_pSpritePackList->SetPack(pack, slot);
        packfix::AddEffectRanges(*g_pSpritePackList);
        savedParticles = g_pParticleManager;
        g_pParticleManager = &particles;
        particles.Start();
    }
    ~WithEffectPack() {
        delete g_pSpritePackList;
        g_pSpritePackList = saved;
        g_pParticleManager = savedParticles;
        g_nRenFps = savedFps;
    }
    // Live particles of a kind in all layers.
    int Count(int kind) { return static_cast<int>(Of(kind).size()); }
    // The live particles of a kind, with their block's gravity, in the order they were made.
    std::vector<std::pair<tagPARTICLE, float>> Of(int kind) {
        std::vector<std::pair<tagPARTICLE, float>> out;
        for (int l = 0; l < 3; ++l) {
            auto& list = particles.Layer(l);
            list.First();
            for (int k = 0; k < list.Count(); ++k) {
                tagPARTICLELIST* b = list.Next();
                for (int i = 0; b && i < b->count; ++i)
                    if (b->particles[i].alive && b->particles[i].kind == kind) out.push_back({b->particles[i], b->gravity});
            }
        }
        return out;
    }
    bool ok = false;
    CParticleManager particles;

private:
    fixture::ScopedCwd cwd{"stay_pack"};
    jSpritePackList* saved = nullptr;
    CParticleManager* savedParticles = nullptr;
    int savedFps = 0;
};

// A 320 x 240 device, installed for the object's life; effects drawn with loaded art show as
// squares of colour centred on their draw point.
class Screen {
public:
    static constexpr int kW = 320, kH = 240;
    Screen() {
        g_DisplayEnvironment = VdDisplayEnvironment{};
        device = std::make_unique<jD3DDevice>();
        ok = device->Create(nullptr, kW, kH, true);
        device->SetScreenTransform(kW, kH);
        g_pD3DDevice = device.get();
        g_rcClip = {0, 0, kW, kH};
    }
    ~Screen() {
        g_pD3DDevice = nullptr;
        device.reset();
        g_rcClip = {0, 0, 1024, 768};
        g_DisplayEnvironment = VdDisplayEnvironment{};
    }
    uint16_t Px(int x, int y) {
        const plat::gfx::Surface& s = *device->GetDevice()->BackBuffer();
        uint16_t v;
        std::memcpy(&v, s.Row(y) + 2 * x, 2);
        return v;
    }
    // Clears, draws the effect in a view whose corner is (left, top) and returns the centre of
    // what was drawn; (-1, -1) when nothing was.
    std::pair<int, int> Draw(jObject_Effect& e, int left, int top) {
        device->Clear(0, 1.0f);
        e.Draw(RECT{left, top, left + kW, top + kH}, 0);
        int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (Px(x, y) != 0) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 < 0) return {-1, -1};
        return {(x0 + x1 + 1) / 2, (y0 + y1 + 1) / 2};
    }
    std::unique_ptr<jD3DDevice> device;
    bool ok = false;
};

}  // namespace stayfix
