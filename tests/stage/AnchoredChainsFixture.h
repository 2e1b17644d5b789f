#pragma once
// The kind-step world for the chains of kinds: every chain kind plays one action of five frames
// of three updates from the effect pack the creators read, so a follow-up made by a creator
// animates like its parent; the frame-1 tick falls on an effect's 5th update, the frame-3 tick
// of delay 2 on its 10th, and its last frame first shows on its 12th and ends its delay on its
// 15th. The device comes first, so that the pack's images are made for it.
#include <memory>
#include <vector>

#include "KindStepFixture.h"
#include "media/PackLookup.h"

namespace chainfix {

using kindfix::kMe;

constexpr int kTick1 = 5, kTick3 = 10, kLastFrame = 12, kLastFrameSpent = 15;

class Chains : public kindfix::KindSteps {
protected:
    void SetUp() override {
        KindSteps::SetUp();
        screen = std::make_unique<stayfix::Screen>();
        ASSERT_TRUE(screen->ok);
        std::vector<int> ids;
        for (int k = 1713; k <= 1736; ++k) ids.push_back(k);
        pack = std::make_unique<stayfix::WithEffectPack>(
            ids, 37, fixture::SimpleMotion(std::vector<jMotionFrame>(5, fixture::Frame(3, 0))));
        ASSERT_TRUE(pack->ok);
        me.m_nAttackDamage = 77;
    }
    void TearDown() override {
        pack.reset();
        screen.reset();
        KindSteps::TearDown();
    }
    // A chain effect in a fresh slot with the pack's art, as the creators give it.
    jObject_Effect* Chain(int kind, double x, double y, int owner, uint8_t targetKind, int16_t targetId,
                          int8_t dir = 1) {
        jObject_Effect* e = Fresh(kind, x, y, owner, nullptr);
        if (!e) return nullptr;
        e->SetSprite(GetEffectSprite(kind));
        e->m_pMotion = GetEffectMotion(kind);
        e->ChangeAction(0);
        e->SetLoop(false);
        e->SetDirection(dir);
        e->m_byTargetKind = targetKind;
        e->SetTargetId(targetId);
        return e;
    }
    // A remote player with the values a cast hands on.
    jObject_Player* Caster(int slot, int id, double x, double y, int8_t dir = 1) {
        jObject_Player* p = Remote(slot, id, x, y, dir);
        p->m_nSkillAttackValue = 55;
        p->m_nCastSkillId = 32101;
        p->m_byCastSkillLevel = 4;
        return p;
    }
    std::unique_ptr<stayfix::Screen> screen;
    std::unique_ptr<stayfix::WithEffectPack> pack;
};

}  // namespace chainfix
