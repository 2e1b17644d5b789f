#pragma once
// A Seance of the local player in slot 0 of the current project, summoned beside the player of
// the local-player world: cards from our item file writer, a motion of four actions (idle and
// move of two 4-step frames, attack and second attack whose frames the tests set), a sprite
// of one solid 8 x 8 picture.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/CItemManager.h"
#include "objects/MyPlayerFixture.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Seance.h"
#include "stage/MyStage.h"
#include "support/ItemFileWriter.h"

namespace seancefix {

constexpr int32_t kKind = 6810003;  // follows at (-50, -80), no aura shift
constexpr int kMine = 77;          // the own index of the local-player world

struct Card {
    int32_t kind;
    uint8_t effectType = 0;
    bool trail = false;
};

inline jMotionFrame EffectFrame(int16_t delay, int16_t effect) {
    jMotionFrame f = objfix::LayerFrame(delay, 0);
    f.sEffect = effect;
    return f;
}

// Loads the cards into the item manager (every other category empty).
inline void LoadCards(const std::vector<Card>& cards) {
    fixture::ItemFileWriter w;
    for (const Card& c : cards) {
        auto r = fixture::MakeItem<ItemRec6800000>(c.kind, u"Spirit");
        r.b7 = c.effectType;
        r.extraValue = c.trail ? 1 : 0;
        r.b1 = 9;  // the attribute
        w.items.cat2.Append(r);
    }
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
}

inline std::vector<objfix::ActionSpec> SeanceActions(std::vector<jMotionFrame> attack,
                                                     std::vector<jMotionFrame> attack2) {
    const std::vector<jMotionFrame> two = {objfix::LayerFrame(4, 0), objfix::LayerFrame(4, 0)};
    return {{"idle", two}, {"move", two}, {"attack", std::move(attack)}, {"attack2", std::move(attack2)}};
}

// What a Seance test needs beside a local-player world: the Seance's motion and sprite, its
// cards, and the local player as its summoned owner with the own index.
struct SeanceKit {
    SeanceKit(std::vector<jMotionFrame> attack, std::vector<jMotionFrame> attack2)
        : seanceMotion(objfix::MakeMotion(SeanceActions(std::move(attack), std::move(attack2)))),
          seanceSprite(objfix::MakeSprite({objfix::Solid16(8, 8, 0xFFFF)})) {}
    void Start(jObject_MyPlayer& me) {
        me.m_nServerId = seancefix::kMine;
        me.m_bSeanceOut = 1;
        LoadCards({{kKind}, {6830001}, {6830002}, {6810005}, {6840001}, {6820005, 1}, {6810001, 1, true}});
    }
    // A Seance of that kind in slot 0 (mine) or the first free slot, summoned for the owner;
    // null when the summon fails.
    jObject_Seance* Summoned(jObject* owner, int32_t kind = kKind, bool mine = true) {
        jObject_Seance* s = g_pProject->AddSeance(seanceSprite.get(), seanceMotion.get(), kind, 0, 1, 1, 1.0f, mine);
        if (!s || !s->Summon(owner)) return nullptr;
        return s;
    }
    // The live effects of the pool of that kind.
    static std::vector<jObject_Effect*> Effects(int kind) {
        std::vector<jObject_Effect*> out;
        for (jObject_Effect& e : g_pProject->m_Effects)
            if (e.m_bActive && e.m_nKind == kind) out.push_back(&e);
        return out;
    }
    static RECT View() { return {0, 0, 800, 600}; }

    std::unique_ptr<jMotion> seanceMotion;
    std::unique_ptr<jSprite> seanceSprite;
};

inline const std::vector<jMotionFrame> kPlainAttack = {objfix::LayerFrame(2, 0), objfix::LayerFrame(2, 0)};
inline const std::vector<jMotionFrame> kPlainAttack2 = {objfix::LayerFrame(2, 0)};

class SeanceWorld : public mpfix::MyPlayerWorld, public SeanceKit {
protected:
    explicit SeanceWorld(std::vector<jMotionFrame> attack = kPlainAttack,
                         std::vector<jMotionFrame> attack2 = kPlainAttack2)
        : SeanceKit(std::move(attack), std::move(attack2)) {
        Start(*p);
    }
    ~SeanceWorld() override { LoadCards({}); }
    jObject_Seance* Summoned(int32_t kind = kKind) { return SeanceKit::Summoned(p.get(), kind); }
};

}  // namespace seancefix
