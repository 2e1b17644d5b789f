#pragma once
// The local player of the frame-block fixture and another player standing on the same spot,
// both given the same skill, so that a block run for each shows what the copy does otherwise.
// The effects each side made are read back from the world's effect pool and the pool emptied
// between the two runs.
#include <string>
#include <vector>

#include "objects/FrameBlocksFixture.h"
#include "objects/SkillIdChain.h"
#include "objects/jObject_Player.h"

namespace rsbfix {

using fbfix::kX;
using fbfix::kY;

constexpr int kRemoteId = 555;
constexpr int kLocalId = 4321;

// What a test reads of one effect.
struct Shot {
    int kind;
    double x, y;
    float speed, scale;
    int hitCount;
    int targetKind, targetId;
    int extra;
    float value;
    int fade;
    float fadeStep;
    int remaining, total;
    int skill;
    float tx, ty;
    int facing;
    int owner;
};

inline Shot Snap(jObject_Effect* e) {
    return {e->m_nKind,
            e->GetX(),
            e->GetY(),
            e->m_fSpeed,
            e->GetScale(),
            e->m_byHitCount,
            e->m_byTargetKind,
            e->m_nTargetId,
            e->m_byHitExtra,
            e->m_fHitExtraValue,
            e->m_bFade,
            e->m_fFadeStep,
            e->m_nParam1,
            e->m_nParam2,
            e->m_nSkillId,
            e->m_fTargetX,
            e->m_fTargetY,
            e->GetDirection(),
            e->m_nServerId};
}

// The remote caster that also writes down its sounds and the Musa flag of its character
// effects.
struct RecordingRemote : RemoteSkillCaster {
    explicit RecordingRemote(jObject_Player& player) : RemoteSkillCaster(player) {}
    void Sound(int slot, const char16_t*) override { plain.push_back(slot); }
    void SoundAt(int slot, const char16_t*) override { positional.push_back(slot); }
    jObject_Effect* CharEffect(int kind, int x, int y, uint8_t musaFlag) override {
        musaFlags.push_back(musaFlag);
        return RemoteSkillCaster::CharEffect(kind, x, y, musaFlag);
    }
    std::vector<int> plain, positional;
    std::vector<int> musaFlags;
};

class RemoteBlocks : public fbfix::FrameBlocks {
protected:
    RemoteBlocks() {
        o = world->GetPlayer(0);
        o->m_bActive = o->m_bShow = true;
        o->m_nServerId = kRemoteId;
        o->m_byLayer = 1;
        o->m_pMotion = motion.get();
        o->SetPos(kX, kY);
        p->m_nServerId = kLocalId;
    }
    void TearDown() override {
        o->m_AvatarWeapon.m_pSprite = nullptr;
        o->m_pMotion = nullptr;
        FrameBlocks::TearDown();
    }
    // The same skill on both, the attack value and effect value of each set.
    void Both(int id, int main, int second, int targetKind = 0, std::vector<int16_t> targets = {}, int count = 1,
              int rangeStep = 3, int level = 1) {
        Skill(id, main, second, targetKind, targets, count, rangeStep, level);
        p->m_fSkillValue = 7.5f;
        SkillOn(*o, id, main, second, targetKind, targets, count, rangeStep, level);
        o->m_nSkillAttackValue = 321;
        o->m_fSkillValue = 7.5f;
        o->m_nSpawnCount = 0;
    }
    void Face(int8_t d) {
        p->SetDirection(d);
        o->SetDirection(d);
    }
    // Both act, at the last tick of their frame.
    void Act(int action) {
        p->ChangeAction(action);
        p->SetFrameDelay(1);
        o->jObject::SetAction(action);
        o->SetFrameDelay(1);
    }
    // The weapon layer of the other player, showing the frame codes of the motion.
    void RemoteWeapon(int item = 8040000) {
        o->m_AvatarWeapon.m_bShown = 1;
        o->m_AvatarWeapon.m_pSprite = &sprite;
        o->m_AvatarWeapon.m_pMotion = motion.get();
        o->m_AvatarWeapon.m_nItemId = item;
        o->m_AvatarWeapon.SetAction(0);
        o->m_AvatarWeapon.SetFrame(0);
    }
    std::vector<Shot> Take(int kind = -1) {
        std::vector<Shot> out;
        for (jObject_Effect* e : Pool(kind)) out.push_back(Snap(e));
        for (jObject_Effect* e : Pool()) e->Reset();
        return out;
    }
    // The effects a block made for the local player and for the other player.
    template <typename Local, typename Remote>
    void Run(Local local, Remote remote, int kind = -1) {
        for (jObject_Effect* e : Pool()) e->Reset();
        local();
        mine = Take(kind);
        remote();
        theirs = Take(kind);
    }
    // The chain of each, as the frame event hands it on.
    void RunChain(int kind = -1) {
        Run([&] { RunSkillIdChain(*p); },
            [&] {
                RemoteSkillCaster c(*o);
                RunSkillIdChain(c);
                c.Commit();
            },
            kind);
    }
    void RunAttackFrames(int kind = -1) {
        Run(
            [&] {
                LocalSkillCaster c(*p);
                RunAttackFrame(c);
                c.Commit();
            },
            [&] {
                RemoteSkillCaster c(*o);
                RunAttackFrame(c);
                c.Commit();
            },
            kind);
    }
    void RunCastFrames(int kind = -1) {
        Run(
            [&] {
                LocalSkillCaster c(*p);
                RunCastFrame(c);
                c.Commit();
            },
            [&] {
                RemoteSkillCaster c(*o);
                RunCastFrame(c);
                c.Commit();
            },
            kind);
    }
    void RunFrameEvents(int kind = -1) {
        Run([&] { p->ProcessFrameEvent(); }, [&] { o->ProcessFrameEvent(nullptr); }, kind);
    }

    jObject_Player* o = nullptr;
    std::vector<Shot> mine, theirs;
};

}  // namespace rsbfix
