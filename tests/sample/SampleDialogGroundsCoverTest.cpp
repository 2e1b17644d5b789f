// The sample's grounds of the windows a player opens from the messenger and with a party reach as
// far as the controls the client lays out on them: the master page's fee window, the box a chat
// room is made in, the room's window and its member panel, and a party member's row. A ground
// smaller than its controls leaves them floating over the world.
#include <gtest/gtest.h>

#include <memory>

#include "media/device/jSprite.h"
#include "platform/FileSystem.h"
#include "support/SampleDataCache.h"
#include "support/TestDisplay.h"

namespace {

struct GroundCoverCase {
    const char* sprite;
    int frame;
    int right, bottom;  // the far edges of what the window lays out on that frame
};

const GroundCoverCase kGroundCoverCases[] = {
    // The fee list (10 + 184) and the OK and Cancel under it (116 + 20).
    {"dialog_ChangeRatio.spr", 0, 194, 136},
    // The limit's minus button (179 + 16) and OK (115 + 20).
    {"Dialog_CreateCRoom.spr", 0, 195, 135},
    // The talk (5 + 333) and the invite and options buttons (326 + 22); the member list (353 + 284
    // wide, 125 + 225 high) on the panel drawn from x 332.
    {"Dialog_ChatRoom.spr", 0, 338, 348},
    {"Dialog_ChatRoom.spr", 1, 637 - 332, 350},
    // The mana bar (7 + 76, 33 + 3).
    {"Dialog_PartyInfo.spr", 0, 83, 36},
};

TEST(SampleDialogGroundsCover, EachGroundReachesAsFarAsTheControlsLaidOutOnIt) {
    fixture::TestDisplay display{64, 64};
    ASSERT_TRUE(display.Ready());
    const auto& root = fixture::SharedSampleData();
    ASSERT_FALSE(root.empty());
    for (const GroundCoverCase& c : kGroundCoverCases) {
        jSprite s;
        ASSERT_TRUE(s.Load((root / "zKorea" / "Ui" / "Main" / c.sprite).u16string())) << c.sprite;
        const jSpriteFrame* f = s.GetFrame(c.frame);
        ASSERT_TRUE(f && f->m_pImage) << c.sprite << " has no frame " << c.frame;
        EXPECT_GE(f->m_pImage->m_nWidth, c.right) << c.sprite << " frame " << c.frame;
        EXPECT_GE(f->m_pImage->m_nHeight, c.bottom) << c.sprite << " frame " << c.frame;
    }
    plat::fs::InvalidateCache();
}

}  // namespace
