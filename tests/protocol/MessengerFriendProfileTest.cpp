// A friend's profile (reply 3011) as the messenger's information window shows it: the profile
// figure rebuilt from the record's body, dressed in its worn pieces and named as the request
// asked, with the level the friend list gives; the record's equipment as the window's copy; and
// the figure taken as the viewed player, so the window's portrait keeps it open.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "MessengerReplyFixture.h"
#include "gui/CGUIDialog.h"
#include "media/PackLookup.h"
#include "objects/jObject_Player.h"
#include "protocol/MessengerProfile.h"
#include "support/AvatarPacks.h"
#include "support/TestDisplay.h"
#include "ui/GameDialogs.h"
#include "ui/StaticRenderPlayerState.h"

namespace {

constexpr int32_t kProfileBody = 9000001, kProfileWeapon = 8010012, kProfileDress = 8110011, kProfileHair = 9010005,
                  kProfileEye = 9110005, kProfileMantle = 8410001;

class MessengerFriendProfile : public MessengerReplyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_packs.Ready());
        g_pCharPreviewC = &m_figure;
        g_pViewedPlayer = nullptr;
        g_ViewedEquip2.Reset();
        ListFriend(0, "Brisk", 7);
        ListFriend(1, "Corvin", 23);
        g_CommunityValues.nFriendCount = 2;
    }
    void TearDown() override {
        g_pCharPreviewC = nullptr;
        g_pViewedPlayer = nullptr;
        g_ViewedEquip2.Reset();
    }
    static void ListFriend(int row, const char* name, int32_t level) {
        FriendEntry& e = g_CommunityValues.aFriends[row];
        std::memset(&e, 0, sizeof e);
        std::strncpy(e.szName, name, sizeof e.szName - 1);
        e.nLevel = level;
    }
    // The reply to a 3010 that asked for name.
    void ProfileOf(const std::u16string& name, const fixture::RecordImage& r) {
        std::memset(g_CommunityValues.szProfileName, 0, sizeof g_CommunityValues.szProfileName);
        name.copy(g_CommunityValues.szProfileName, 19);
        Reply(r);
    }
    static fixture::RecordImage Profile(uint8_t badge, int32_t guild, const int32_t (&slots)[25]) {
        namespace pr = profile_record;
        fixture::RecordImage r = Record(3011, pr::kBytes);
        r.bytes[pr::kBadgeFlag] = badge;
        for (int i = 0; i < pr::kAppearanceBytes; ++i) r.bytes[pr::kAppearance + i] = static_cast<uint8_t>(11 + i);
        r.U32(pr::kGuildId, static_cast<uint32_t>(guild)).U32(pr::kValue, 77).U32(pr::kBody, kProfileBody);
        for (int i = 0; i < 25; ++i) r.U32(pr::kEquipment + 4 * i, static_cast<uint32_t>(slots[i]));
        return r;
    }

    // The device comes first: the packs' pictures become textures as they are installed.
    fixture::TestDisplay m_display{640, 480};
    fixture::ScopedAvatarPacks m_packs{{{kProfileBody, 65, 0x801F},
                                        {kProfileWeapon, 48, 0x83E0},
                                        {kProfileDress, 49, 0xFC00, 8, 8, 6},
                                        {kProfileHair, 55, 0xFFE0},
                                        {kProfileEye, 59, 0x8010},
                                        {kProfileMantle, 54, 0x8210}}};
    jObject_Player m_figure;
};

TEST_F(MessengerFriendProfile, TheReplyDressesTheProfileFigureAndTheWindowShowsItsEquipment) {
    // The pieces in the equipment page's slots: weapon 0, dress 1, mantle 4, hair 7, eye 8; the
    // pet (10) and the last slot are shown in the window but not worn on the figure.
    int32_t slots[25] = {};
    slots[0] = kProfileWeapon, slots[1] = kProfileDress, slots[4] = kProfileMantle, slots[7] = kProfileHair,
    slots[8] = kProfileEye, slots[10] = 9210001, slots[24] = 7200001;
    ProfileOf(u"Brisk", Profile(1, -1, slots));

    ASSERT_EQ(g_pViewedPlayer, &m_figure);
    EXPECT_EQ(std::u16string(m_figure.m_szName.c_str()), u"Brisk");
    EXPECT_EQ(m_figure.m_byLevel, 7);
    EXPECT_EQ(m_figure.GetSprite(), GetAvatarSprite(kProfileBody));
    EXPECT_NE(m_figure.GetSprite(), nullptr);
    EXPECT_EQ(m_figure.m_pMotion, GetAvatarMotion(kProfileBody));
    EXPECT_NE(m_figure.m_pMotion, nullptr);
    EXPECT_EQ(m_figure.m_nGuildValue, -1);
    // The first four appearance bytes are the friend's job steps, the job line's source.
    const std::array<int8_t, 4> steps = {11, 12, 13, 14};
    EXPECT_EQ(m_figure.JobSteps(), steps);
    EXPECT_EQ(m_figure.m_byAttribute73, 17);
    EXPECT_EQ(m_figure.m_AvatarWeapon.m_nItemId, kProfileWeapon);
    EXPECT_EQ(m_figure.m_AvatarDress.m_nItemId, kProfileDress);
    EXPECT_EQ(m_figure.m_AvatarMantle.m_nItemId, kProfileMantle);
    EXPECT_EQ(m_figure.m_AvatarHair.m_nItemId, kProfileHair);
    EXPECT_EQ(m_figure.m_AvatarEye.m_nItemId, kProfileEye);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(g_ViewedEquip2.aSlot[i].nItemId, slots[i]) << "slot " << i;
    CGUIDialog* window = FindGameDialog(71327);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(window->m_bFocus) << "the window stays behind the messenger";
    EXPECT_TRUE(window->FindControl(36059)->GetVisible());

    // Another friend's profile: the pieces the first wore and the window's old places are gone.
    int32_t bare[25] = {};
    bare[1] = kProfileDress;
    ProfileOf(u"Corvin", Profile(0, 12, bare));
    EXPECT_EQ(std::u16string(m_figure.m_szName.c_str()), u"Corvin");
    EXPECT_EQ(m_figure.m_byLevel, 23);
    EXPECT_EQ(m_figure.m_nGuildValue, 12);
    EXPECT_EQ(m_figure.m_AvatarDress.m_nItemId, kProfileDress);
    for (const jMotionInstance* layer : {&m_figure.m_AvatarWeapon, &m_figure.m_AvatarMantle, &m_figure.m_AvatarHair,
                                         &m_figure.m_AvatarEye})
        EXPECT_LE(layer->m_nItemId, 0);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(g_ViewedEquip2.aSlot[i].nItemId, bare[i]) << "slot " << i;
    EXPECT_FALSE(window->FindControl(36059)->GetVisible());
}

TEST_F(MessengerFriendProfile, WithoutAFigureTheWindowStillGetsTheEquipmentButNoViewedPlayer) {
    g_pCharPreviewC = nullptr;
    int32_t slots[25] = {};
    slots[1] = kProfileDress;
    ProfileOf(u"Brisk", Profile(0, -1, slots));
    EXPECT_EQ(g_pViewedPlayer, nullptr);
    EXPECT_EQ(g_ViewedEquip2.aSlot[1].nItemId, kProfileDress);
}

}  // namespace
