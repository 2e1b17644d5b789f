// The guild benefits window by real clicks: each tab's state images in the back buffer and its
// costs, the money donation that sends exactly the amount its question showed (request 945 at
// the loopback field server), the donation list and fame requests, the purchase log and the
// benefit purchases' confirmations.
#include "FeatureWindowSession.h"

#include "support/GuildBenefitsTable.h"
#include "ui/StaticMouseBenefits.h"
#include "ui/events/features/GuildBenefits.h"

namespace {

using fixture::Bytes;
using fixture::GuildBenefitRow;

// A distinct colour per state frame, apart in the back buffer's 16 bits.
uint32_t FrameColour(int frame) { return static_cast<uint32_t>(frame * 8) << 16 | 0x40FF; }

class GuildBenefitsWindow : public fixture::FeatureWindowSession {
protected:
    void SetUp() override {
        FeatureWindowSession::SetUp();
        ASSERT_TRUE(m_texts.Loaded());
        Clear();
        CGUIDialog& d = Global(g_Dialog71151, 71151, 0, 100, 700, 500);
        for (int i = 0; i < 5; ++i) RadioAt(d, 71155 + i, 0, 10 + 50 * i, 10, i == 0);
        StaticAt(d, 71153, 300, 40);
        StaticAt(d, 71154, 400, 40);
        StaticAt(d, 71179, 500, 40, u"0");
        At(d, 71160, 10, 40);
        At(d, 71172, 60, 40);
        At(d, 71178, 110, 40);
        ASSERT_TRUE(d.AddListControl(71161, 10, 400, 300, 60, 3, nullptr, 0, 0));
        std::vector<fixture::SolidFrame> frames;
        for (int f = 0; f < 24; ++f) frames.push_back({20, 20, FrameColour(f)});
        jSprite* states = Sprite(frames);
        auto icons = [&](int firstImage, int firstCost, int n, int y) {
            for (int i = 0; i < n; ++i) {
                StaticAt(d, firstImage + i, 10 + 60 * i, y, u"", states);
                StaticAt(d, firstCost + i, 10 + 60 * i, y + 25);
            }
        };
        icons(71180, 71190, 10, 80);
        icons(71200, 71204, 4, 140);
        StaticAt(d, 71208, 300, 140);
        icons(71209, 71213, 4, 200);
        StaticAt(d, 71217, 300, 200);
        icons(71218, 71224, 6, 260);
        StaticAt(d, 71230, 400, 260);
        d.UpdateRects();

        CGUIDialog& m = Global(g_Dialog71164, 71164, 750, 100, 200, 120);
        StaticAt(m, 71165, 10, 10);
        m_amount = EditOf(&m, 71166, u"");
        At(m, 71167, 10, 60);
        At(m, 71168, 60, 60);
        At(m, 71171, 110, 60);
        m.UpdateRects();
    }
    void TearDown() override {
        Clear();
        FeatureWindowSession::TearDown();
    }
    static void Clear() {
        g_nGuildPoints = g_nGuildLevel = g_nGuildMemberBenefitLevel = g_nGuildGreaterBenefit = 0;
        g_nGuildBuff1 = g_nGuildBuff2 = g_nDonatableFame = 0;
        g_bGuildDonationList = false;
        g_nGuildBenefitsTab = 0;
        g_nGuildDonationAsked = 0;
        g_i64GuildFund = 0;
        g_GuildBenefitRights.Reset();
    }
    static CGUIStatic* St(int id) { return static_cast<CGUIStatic*>(g_Dialog71151.GetControl(id, GUI_CONTROL_STATIC)); }
    static int Frame(int id) { return St(id)->m_nButtonState; }
    static std::u16string Text(int id) { return St(id)->GetText(); }
    // The frame the back buffer shows for an image static, -1 when none matches.
    int DrawnFrame(int id) {
        const CGUIControl* c = St(id);
        const uint16_t px = Px(c->m_rcBoundingBox.left + 10, c->m_rcBoundingBox.top + 10);
        for (int f = 0; f < 24; ++f)
            if (px == fixture::Rgb565(FrameColour(f))) return f;
        return -1;
    }
    void Donate(const char16_t* amount) {
        g_Dialog71164.SetVisible(true);
        m_amount->SetText(amount);
        TapOn(g_Dialog71164, 71168);
    }
    static Bytes DonationRequest(int64_t amount) {
        Bytes b = Blank(945, 20);
        Put64(b, 12, amount);
        return b;
    }

    CGUIIMEEditBox* m_amount = nullptr;
    fixture::ScopedTextTables m_texts{{{1051145, "Enter an amount."},
                                       {1071016, "Not enough money."},
                                       {1051165, "No fame to give."},
                                       {1051166, "Donate %I64d gold?"},
                                       {1051146, "Member benefits"},
                                       {1051147, "Greater benefits"},
                                       {1051148, "Guild buffs"}},
                                      {}};
};

TEST_F(GuildBenefitsWindow, TheRankTabShowsReachedNextAndLockedLevelsWithTheirCosts) {
    std::vector<GuildBenefitRow> rows;
    for (int l = 1; l <= 10; ++l)
        if (l != 7) rows.push_back({l, 2, l, 0, l == 5 ? 3 : 9, int64_t{12345} * l});
    fixture::ScopedGuildBenefits table(rows);
    ASSERT_TRUE(table.Loaded());
    g_nGuildLevel = 3;
    g_nGuildPoints = -1234567;
    St(71186)->m_nButtonState = 5;  // level 7 has no record: its frame stays
    TapOn(g_Dialog71151, 71156);
    EXPECT_EQ(g_nGuildBenefitsTab, 1);
    const int expected[] = {20, 21, 22, 3, 14, 5, 5, 7, 8, 9};
    RenderFrame();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Frame(71180 + i), expected[i]) << i;
        EXPECT_EQ(DrawnFrame(71180 + i), expected[i]) << i;
        EXPECT_TRUE(Shown(g_Dialog71151, 71190 + i)) << i;
    }
    EXPECT_EQ(Text(71190), u"12,345");
    EXPECT_EQ(Text(71199), u"123,450");
    EXPECT_EQ(Text(71154), u"-1,234,567");
    // The other tabs' controls are hidden.
    for (int id : {71160, 71161, 71172, 71178, 71179, 71200, 71208, 71218, 71230})
        EXPECT_FALSE(Shown(g_Dialog71151, id)) << id;
}

TEST_F(GuildBenefitsWindow, TheMemberTabMarksTheLevelsHeldAndTheNextOne) {
    fixture::ScopedGuildBenefits table({{1, 3, 1, 2, 0, 100}, {2, 3, 2, 3, 0, 200}, {3, 3, 3, 4, 0, 300}, {4, 3, 4, 5, 0, 400}});
    ASSERT_TRUE(table.Loaded());
    const struct {
        int guildLevel, held;
        int frames[4];
    } cases[] = {
        {1, 0, {4, 1, 2, 3}},  // nothing held: the first level is open whatever it stands for
        {0, 0, {0, 1, 2, 3}},  // no guild level: nothing open
        {2, 3, {8, 9, 6, 3}},  // two held, the next open, the last locked
        {2, -1, {4, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        g_nGuildLevel = c.guildLevel;
        g_nGuildMemberBenefitLevel = c.held;
        TapOn(g_Dialog71151, 71157);
        RenderFrame();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Frame(71200 + i), c.frames[i]) << c.guildLevel << "/" << c.held << " " << i;
            EXPECT_EQ(DrawnFrame(71200 + i), c.frames[i]) << c.guildLevel << "/" << c.held << " " << i;
        }
    }
    EXPECT_EQ(g_nGuildBenefitsTab, 2);
    EXPECT_EQ(Text(71204), u"100");
    EXPECT_EQ(Text(71208), u"Member benefits");
    EXPECT_FALSE(Shown(g_Dialog71151, 71180));
}

TEST_F(GuildBenefitsWindow, TheGreaterAndBuffTabsMarkTheActiveLevels) {
    std::vector<GuildBenefitRow> rows;
    for (int l = 1; l <= 4; ++l) rows.push_back({l, 4, l, 0, l == 3 ? 2 : 9, 10 * l});
    for (int l = 1; l <= 6; ++l) rows.push_back({10 + l, 5, l, 0, l == 3 ? 2 : 9, 1000000 * l});
    fixture::ScopedGuildBenefits table(rows);
    ASSERT_TRUE(table.Loaded());
    g_nGuildLevel = 2;
    g_nGuildGreaterBenefit = 2;
    TapOn(g_Dialog71151, 71158);
    RenderFrame();
    const int greater[] = {0, 9, 6, 3};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(DrawnFrame(71209 + i), greater[i]) << i;
    EXPECT_EQ(Text(71217), u"Greater benefits");
    EXPECT_EQ(g_nGuildBenefitsTab, 3);

    g_nGuildBuff1 = 2;
    g_nGuildBuff2 = 5;
    TapOn(g_Dialog71151, 71159);
    RenderFrame();
    const int buffs[] = {0, 13, 8, 3, 16, 5};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(DrawnFrame(71218 + i), buffs[i]) << i;
    EXPECT_EQ(Text(71229), u"6,000,000");
    EXPECT_EQ(Text(71230), u"Guild buffs");
    EXPECT_EQ(g_nGuildBenefitsTab, 4);
    EXPECT_FALSE(Shown(g_Dialog71151, 71209));
}

TEST_F(GuildBenefitsWindow, TheDonationSendsTheAmountItsQuestionShowed) {
    g_MyInfoState.m_i64Money = 5000;
    Donate(u"5000");  // exactly the money carried
    ASSERT_TRUE(fixture::MessageBoxShows(71169));
    EXPECT_EQ(fixture::MessageBoxText(), u"Donate 5000 gold?");
    EXPECT_FALSE(g_Dialog71164.IsVisible());
    // A changed box is not what goes out.
    m_amount->SetText(u"4999999");
    Yes(71170);
    auto sent = SentIds(945);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], DonationRequest(5000));
    EXPECT_FALSE(g_MessageBoxDialog.IsVisible());
    EXPECT_EQ(g_nGuildBenefitsTab, 0);
    EXPECT_TRUE(g_Dialog71151.GetRadioButton(71155)->GetChecked());

    // Past 32 bits the amount is one 64-bit value in the text and in the request.
    g_MyInfoState.m_i64Money = 0x100000005LL;
    Mark();
    Donate(u"4294967301");
    EXPECT_EQ(fixture::MessageBoxText(), u"Donate 4294967301 gold?");
    Yes(71170);
    sent = SentIds(945);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], DonationRequest(0x100000005LL));
}

TEST_F(GuildBenefitsWindow, AnAmountOfNothingOrAboveTheMoneyIsRefused) {
    g_MyInfoState.m_i64Money = 5000;
    const struct {
        const char16_t* amount;
        const char16_t* refusal;
    } cases[] = {{u"", u"Enter an amount."}, {u"0", u"Enter an amount."}, {u"-5", u"Enter an amount."},
                 {u"5001", u"Not enough money."}, {u"99999999999999999999", u"Not enough money."}};
    for (const auto& c : cases) {
        Donate(c.amount);
        EXPECT_TRUE(Refused(c.refusal)) << std::string(c.amount, c.amount + std::char_traits<char16_t>::length(c.amount));
        EXPECT_EQ(g_nGuildDonationAsked, 0);
    }
    // An OK without a question asked sends nothing.
    SendGuildDonation();
    EXPECT_TRUE(SentIds(945).empty());
}

TEST_F(GuildBenefitsWindow, TheDonationTabAsksForItsListOnlyWhileAllowedAndTheFameGoesWhenThereIsSome) {
    TapOn(g_Dialog71151, 71155);
    EXPECT_TRUE(SentIds(947).empty());
    for (int id : {71160, 71161, 71172, 71178, 71179}) EXPECT_TRUE(Shown(g_Dialog71151, id)) << id;
    g_bGuildDonationList = true;
    Mark();
    TapOn(g_Dialog71151, 71155);
    auto sent = SentIds(947);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Blank(947, 12));

    Mark();
    TapOn(g_Dialog71151, 71178);
    EXPECT_TRUE(Refused(u"No fame to give."));
    g_nDonatableFame = 3;
    TapOn(g_Dialog71151, 71178);
    sent = SentIds(949);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Blank(949, 12));
}

TEST_F(GuildBenefitsWindow, ThePurchaseLogAndThePurchaseQuestionsGoToTheirOperations) {
    ASSERT_TRUE(StartMessenger());
    TapOn(g_Dialog71151, 71172);
    EXPECT_EQ(MessengerSent(3917, 1).size(), 1u);
    // Ids run by type and level: grade 1-10, members 11-14, greater 15-18, buff 19-24.
    fixture::ScopedGuildBenefits table(fixture::FullGuildBenefitRows());
    ASSERT_TRUE(table.Loaded());
    g_nGuildLevel = 2;
    g_nGuildPoints = 100000;
    g_i64GuildFund = 100000;
    g_GuildBenefitRights.nPendingType3 = 2;
    g_GuildBenefitRights.nPendingType4 = 1;
    g_GuildBenefitRights.nPendingType5 = 4;
    const struct {
        int kind;
        int32_t key;
    } kBuys[] = {{71231, 3}, {71233, 12}, {71235, 15}, {71237, 22}};
    for (const auto& b : kBuys) {
        Mark();
        Answer(b.kind, b.kind + 1);
        EXPECT_FALSE(g_MessageBoxDialog.IsVisible()) << b.kind;
        Bytes expected = Blank(943, 16);
        for (int i = 0; i < 4; ++i) expected[12 + i] = uint8_t(uint32_t(b.key) >> (8 * i));
        const auto sent = SentIds(943);
        ASSERT_EQ(sent.size(), 1u) << b.kind;
        EXPECT_EQ(sent[0], expected) << b.kind;
    }
    g_i64GuildFund = 0;
    g_GuildBenefitRights.Reset();
}

}  // namespace
