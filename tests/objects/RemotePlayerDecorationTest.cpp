// Another player's action change lets its weapon (and its accessory, and the sixth Musa part)
// give off enchant decorations when the action really changes near the view.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ResourceConfig.h"
#include "core/LocalePath.h"
#include "core/ScreenSize.h"
#include "objects/RemotePlayerFixture.h"
#include "support/EnchantEffectWriter.h"
#include "tables/TblClasses.h"

namespace {

// Puts a one-row decoration table and worn pieces on the remote player, so that ChangeAction can
// fill the pieces' own particle managers and the tests can count the result.
class RemoteDecoration : public rpfix::RemotePlayer {
protected:
    void SetUp() override {
        RemotePlayer::SetUp();
        std::filesystem::create_directories(cwd.Path() / "zKorea" / "Chart");
        g_nNation = 0;
        cfg.CheckResourcePaths();
        saved = g_pResourceCfg;
        g_pResourceCfg = &cfg;
        // One decoration row for the plain style (type 4) of every level the pieces have.
        cwd.Dir().Write("zKorea/Chart/tb_Enchanteffect.tbl",
                        fixture::EnchantEffectTable({{1, 1002, 4, 0, 5, 0, 0, 0, 168}}));
        // The table file has just been written; the cache is dropped before the table object is
        // made, so that it does not work from an older view of the folder.
        plat::fs::InvalidateCache();
        g_pEnchantEffectTbl = new EnchantEffectTbl;
        Piece(p.m_AvatarWeapon, fixture::kWeapon);
        Piece(p.m_AvatarWeaponAcc, fixture::kAccessory);
        // Starting from action 0 makes a later ChangeAction(1) or ChangeAction(2) a real change.
        p.SetAction(0);
    }
    void TearDown() override {
        delete g_pEnchantEffectTbl;
        g_pEnchantEffectTbl = nullptr;
        // cfg is a member of the fixture, so the global has to stop pointing at it before the
        // fixture is destroyed.
        g_pResourceCfg = saved;
        RemotePlayer::TearDown();
    }
    // The piece only borrows the sprite and motion, which stay owned by the set. Reset comes first
    // so that it cannot undo the fields filled in after it.
    void Piece(jMotionInstance& l, int part) {
        l.Reset();
        l.m_pSprite = set[static_cast<size_t>(part)].sprite.get();
        l.m_pMotion = set[static_cast<size_t>(part)].motion.get();
        l.m_bShown = 1;
    }
    // Particles alive in a piece's own manager.
    static int Particles(jMotionInstance& l) {
        int n = 0;
        // Sums particles, not blocks: one block of five counts as 5. First rewinds the list's
        // cursor, and Next then walks on until it returns null.
        for (int layer = 0; layer < 3; ++layer) {
            auto& list = l.GetParticles()->Layer(layer);
            list.First();
            while (tagPARTICLELIST* b = list.Next()) n += b->count;
        }
        return n;
    }

    CResourceCfg cfg{kResourceCfgPath};
    CResourceCfg* saved = nullptr;
};

}  // namespace

TEST_F(RemoteDecoration, ARealChangeStrictlyWithin300PixelsOfTheViewMakesFive) {
    const RECT& v = map.GetViewRect();
    // The right and bottom edges come from the screen size added to the view's corner, not from
    // the rectangle's own right and bottom.
    const double left = v.left, top = v.top, right = v.left + GetScreenWidth(), bottom = v.top + GetScreenHeight();
    const double mx = (left + right) / 2, my = (top + bottom) / 2;
    struct Case {
        double x, y;
        int particles;
    };
    // The limit is exclusive on all four sides: 299.5 pixels out still gives five particles,
    // exactly 300 gives none.
    const Case cases[] = {
        {mx, my, 5},
        {left - 299.5, my, 5},   {left - 300, my, 0},
        {right + 299.5, my, 5},  {right + 300, my, 0},
        {mx, top - 299.5, 5},    {mx, top - 300, 0},
        {mx, bottom + 299.5, 5}, {mx, bottom + 300, 0},
        {right + 1000, bottom + 1000, 0},
    };
    for (const Case& c : cases) {
        // Without going back to 0, the second case on would repeat action 1 and be no change. The
        // Clear keeps one case's five out of the next count.
        p.SetAction(0);
        p.m_AvatarWeapon.GetParticles()->Clear();
        p.SetPos(c.x, c.y);
        EXPECT_TRUE(p.ChangeAction(1));
        EXPECT_EQ(Particles(p.m_AvatarWeapon), c.particles) << c.x << " " << c.y;
        // Without a worn weapon id the accessory gives off nothing.
        EXPECT_EQ(Particles(p.m_AvatarWeaponAcc), 0) << c.x << " " << c.y;
    }
}

TEST_F(RemoteDecoration, TheSameActionKeepsTheParticlesAndMakesNoMore) {
    p.SetPos(300, 300);
    p.ChangeAction(2);
    ASSERT_EQ(Particles(p.m_AvatarWeapon), 5);
    EXPECT_TRUE(p.ChangeAction(2));
    // Ten would mean a second burst and zero a cleared manager, so five shows that the repeated
    // action did neither.
    EXPECT_EQ(Particles(p.m_AvatarWeapon), 5);
    // A real change ends the old ones and makes five new.
    p.ChangeAction(1);
    EXPECT_EQ(Particles(p.m_AvatarWeapon), 5);
}

TEST_F(RemoteDecoration, AWornWeaponDecoratesItsAccessoryAndMusaFormItsSixthPart) {
    p.SetPos(300, 300);
    p.m_AvatarWeapon.m_nItemId = 7910001;
    p.m_bMusaForm = 1;
    // All seven parts get art, so the zeros below come from the choice of part and not from a
    // missing sprite. Index 5 is the sixth part.
    for (int m = 0; m < 7; ++m) Piece(p.m_MusaPart[m], fixture::kMusa0 + m);
    p.ChangeAction(1);
    EXPECT_EQ(Particles(p.m_AvatarWeapon), 5);
    EXPECT_EQ(Particles(p.m_AvatarWeaponAcc), 5);
    EXPECT_EQ(Particles(p.m_MusaPart[5]), 5);
    for (int m : {0, 1, 2, 3, 4, 6}) EXPECT_EQ(Particles(p.m_MusaPart[m]), 0) << m;
}
