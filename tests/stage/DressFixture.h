#pragma once
// Worn items of our own for the dressing tests: one avatar pack per layer whose entry answers
// the ids the tests wear (a solid piece of the layer's colour at the layer's draw pass), the
// seven VLM packs with one entry per grade, the VLM avatar's weapon, the three wedding
// costumes, and another and the local player of the avatar set's body standing at (40, 40).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EffectPacks.h"
#include "StageFixture.h"
#include "features/CWedding.h"
#include "media/PackLookup.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "support/AvatarSet.h"

namespace dressfix {

using Worn = MyStage::WornItemSet;

// The layer packs: slot, colour (A1R5G5B5), draw pass, size and the ids its entry answers.
struct LayerPack {
    int slot;
    uint16_t pixel;
    int16_t pass;
    int w, h;
    std::vector<int32_t> ids;
};
inline const std::vector<LayerPack> kLayerPacks = {
    {48, 0xFFFF, 14, 2, 10, {7910000, 8010000, 17930000, 17959999, 17960000, 18089999}},  // weapon, white
    {49, 0x83E0, 6, 4, 4, {8110000, 8209999, 18110000}},                                  // dress, green
    {51, 0x801F, 7, 6, 6, {9510000}},                                                     // second dress
    {54, 0x8010, -10, 12, 12, {8410000, 8493501}},                                         // mantle, behind
    {55, 0xFFE0, 10, 6, 2, {9010000, 9109999}},                                            // hair, yellow
    {56, 0xFC1F, 10, 6, 2, {8610000, 8689999}},                                            // hat, magenta
    {57, 0xC210, 5, 2, 2, {8710000, 8792001}},                                             // face
    {58, 0xA108, 4, 2, 2, {9410000}},                                                      // second face
    {59, 0x8421, 2, 2, 2, {9110000}},                                                      // eye
    {60, 0x83FF, 15, 2, 2, {7300001}},                                                     // hair accessory
    {63, 0x8200, 14, 2, 2, {7410000}},                                                     // weapon accessory
};
constexpr int kVlmAvatarItem = 8699101;

inline void AddPiece(std::vector<fixture::PackEntryRecord>& sprites, std::vector<fixture::PackEntryRecord>& motions,
                     std::vector<int32_t> ids, const fixture::AvatarLook& look) {
    sprites.push_back({0, 0, ids, fixture::AvatarSpriteFile(look)});
    motions.push_back({0, 0, std::move(ids), fixture::AvatarMotionFile(look)});
}

class Dressing : public stagefix::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        for (const LayerPack& l : kLayerPacks) {
            std::vector<fixture::PackEntryRecord> sprites, motions;
            AddPiece(sprites, motions, l.ids, fixture::AvatarLook{l.w, l.h, l.pixel, l.pass});
            packfix::ReadInto(*g_pSpritePackList, l.slot, sprites, motions);
        }
        // VLM packs 66-72: entry i answers grade i + 1.
        for (int code = 66; code <= 72; ++code) {
            std::vector<fixture::PackEntryRecord> sprites, motions;
            for (int32_t i = 0; i < 8; ++i)
                AddPiece(sprites, motions, {i}, fixture::AvatarLook{2, 2, static_cast<uint16_t>(0x8000 | code), 0});
            packfix::ReadInto(*g_pSpritePackList, code, sprites, motions);
        }
        std::vector<fixture::PackEntryRecord> sprites, motions;
        AddPiece(sprites, motions, {kVlmAvatarItem}, fixture::AvatarLook{2, 2, 0x8001, 14});
        packfix::ReadInto(*g_pSpritePackList, 74, sprites, motions);

        set = fixture::MakeAvatarSet(true);
        groom = fixture::MakeAvatarPiece({4, 4, 0x801F, 6}, true);
        bride = fixture::MakeAvatarPiece({4, 4, 0xFC00, 6}, true);
        brideAcc = fixture::MakeAvatarPiece({2, 2, 0x83FF, 15}, true);
        wedding.m_pGroomSprite = groom.sprite.get();
        wedding.m_pGroomMotion = groom.motion.get();
        wedding.m_pBrideSprite = bride.sprite.get();
        wedding.m_pBrideMotion = bride.motion.get();
        wedding.m_pBrideAccSprite = brideAcc.sprite.get();
        wedding.m_pBrideAccMotion = brideAcc.motion.get();
        g_pWedding = &wedding;
        Body(other);
        me = std::make_unique<jObject_MyPlayer>();
        Body(*me);
    }
    void TearDown() override {
        g_pWedding = nullptr;
        // The costumes are the fixture's, not the wedding's to free.
        wedding.m_pGroomSprite = wedding.m_pBrideSprite = wedding.m_pBrideAccSprite = nullptr;
        wedding.m_pGroomMotion = wedding.m_pBrideMotion = wedding.m_pBrideAccMotion = nullptr;
        StageTest::TearDown();
    }
    template <class P>
    void Body(P& q) {
        q.m_bActive = q.m_bShow = true;
        q.SetSprite(set[fixture::kBody].sprite.get());
        q.m_pMotion = set[fixture::kBody].motion.get();
        q.SetAction(0);
        q.SetFrame(0);
        q.ResetFrameDelay();
        q.SetPos(40, 40);
        q.m_byLayer = 1;
        q.m_nKind = 1001;
    }
    // A set of eleven ids, all 0 but those given.
    static Worn Only(std::initializer_list<std::pair<int, int32_t>> ids) {
        Worn w{};
        for (auto [i, id] : ids) w[static_cast<size_t>(i)] = id;
        return w;
    }

    packfix::ScopedPacks packs;
    std::vector<fixture::AvatarPiece> set;
    fixture::AvatarPiece groom, bride, brideAcc;
    CWedding wedding;
    jObject_Player other;
    std::unique_ptr<jObject_MyPlayer> me;
};

}  // namespace dressfix
