// The guild benefits window by real clicks: each tab's level pictures in the back buffer and
// their costs, the guild's points from its record, the money donation that sends exactly the
// amount its question showed (request 945 at the loopback field server), the donation list and
// fame requests with the list's answer, the purchase log and the benefit purchases'
// confirmations.
#include "FeatureWindowSession.h"

#include "support/GuildBenefitsTable.h"
#include "core/NumberText.h"
#include "net/CFieldServer.h"
#include "protocol/MessengerGuild.h"
#include "stage/MyStageMethods.h"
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
        g_nGuildBenefitsTab = 0;
        g_nGuildDonationAsked = 0;
        g_GuildBenefitChoices.Reset();
        g_GuildInfo.Clear();
        std::memset(g_MyInfoState.m_szName, 0, sizeof g_MyInfoState.m_szName);
        g_FieldServer.SetInGame(false);
        g_nNumber71151 = 0;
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
                                       {1051148, "Guild buffs"},
                                       {1051151, "Buy %s? %s(%s)"},
                                       {1051152, "benefit"},
                                       {1051154, "Only the guild's master chooses."}},
                                      {}};
};

// No message brings the guild's level or the benefits it holds: every level shows its own
// picture, even one that asks for no guild level or stands for no member level.
TEST_F(GuildBenefitsWindow, EachTabDrawsItsLevelsOwnPicturesWithTheirCosts) {
    std::vector<GuildBenefitRow> rows;
    for (auto [type, levels] : {std::pair{2, 10}, std::pair{3, 4}, std::pair{4, 4}, std::pair{5, 6}})
        for (int l = 1; l <= levels; ++l)
            if (type != 2 || l != 7) rows.push_back({100 * type + l, type, l, 0, 0, int64_t{12345} * l * type});
    fixture::ScopedGuildBenefits table(rows);
    ASSERT_TRUE(table.Loaded());
    const struct {
        int tab, type, levels, firstImage, firstCost, caption;
        const char16_t* captionText;
        int hidden;  // a control of another tab
    } kTabs[] = {
        {71156, 2, 10, 71180, 71190, 0, nullptr, 71200},
        {71157, 3, 4, 71200, 71204, 71208, u"Member benefits", 71180},
        {71158, 4, 4, 71209, 71213, 71217, u"Greater benefits", 71218},
        {71159, 5, 6, 71218, 71224, 71230, u"Guild buffs", 71209},
    };
    for (const auto& t : kTabs) {
        SCOPED_TRACE(t.tab);
        for (int i = 0; i < t.levels; ++i) St(t.firstImage + i)->m_nButtonState = 23;
        TapOn(g_Dialog71151, t.tab);
        EXPECT_EQ(g_nGuildBenefitsTab, t.tab - 71155);
        RenderFrame();
        for (int i = 0; i < t.levels; ++i) {
            // Rank level 7 has no record: its picture stays as it was.
            const int frame = t.type == 2 && i == 6 ? 23 : i;
            EXPECT_EQ(DrawnFrame(t.firstImage + i), frame) << i;
            EXPECT_TRUE(Shown(g_Dialog71151, t.firstCost + i)) << i;
        }
        char16_t cost[32];
        FormatThousands(int64_t{12345} * t.levels * t.type, cost);
        EXPECT_EQ(Text(t.firstCost + t.levels - 1), cost);
        if (t.caption) EXPECT_EQ(Text(t.caption), t.captionText);
        EXPECT_FALSE(Shown(g_Dialog71151, t.hidden));
        for (int id : {71160, 71161, 71172, 71178, 71179}) EXPECT_FALSE(Shown(g_Dialog71151, id)) << id;
    }
}

// The points line shows the value of the guild's record on every tab, as the donation ranking's
// answer does, and follows the record's changes.
TEST_F(GuildBenefitsWindow, ThePointsLineShowsTheGuildRecordsValueOnEveryTab) {
    ASSERT_TRUE(StartMessenger());
    GuildRecordArrives(-1234567);
    TapOn(g_Dialog71151, 71156);
    EXPECT_EQ(Text(71154), u"-1,234,567");
    // A messenger reply with one number in it.
    auto reply = [this](uint16_t opcode, size_t size, size_t at, auto value) {
        fixture::PeerBytes r = fixture::MessengerRecord(opcode, size);
        std::memcpy(r.data() + at, &value, sizeof value);
        return messenger.SendRecord(r);
    };
    // The ranking writes its total and the record's value; a tab shown afterwards keeps it.
    ASSERT_TRUE(reply(3915, 490, 2, int64_t{41500}));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return Text(71153) == u"41,500"; }, 3000));
    TapOn(g_Dialog71151, 71159);
    EXPECT_EQ(Text(71154), u"-1,234,567");
    ASSERT_TRUE(reply(3414, 8, 4, int32_t{2750}));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return GuildPoints() == 2750; }, 3000));
    TapOn(g_Dialog71151, 71155);
    EXPECT_EQ(Text(71154), u"2,750");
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

TEST_F(GuildBenefitsWindow, TheDonationTabAsksForItsListInTheGameAndTheFameGoesWhenTheAnswerGivesSome) {
    TapOn(g_Dialog71151, 71155);
    EXPECT_TRUE(SentIds(947).empty());
    for (int id : {71160, 71161, 71172, 71178, 71179}) EXPECT_TRUE(Shown(g_Dialog71151, id)) << id;
    // The connection start puts the player in the game.
    g_FieldServer.SetInGame(true);
    Mark();
    TapOn(g_Dialog71151, 71155);
    auto sent = SentIds(947);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Blank(947, 12));

    // The answer's number stands beside the fame button: none to give is refused.
    DonatableFameArrives(0);
    Mark();
    TapOn(g_Dialog71151, 71178);
    EXPECT_TRUE(Refused(u"No fame to give."));
    EXPECT_TRUE(SentIds(949).empty());
    DonatableFameArrives(3);
    EXPECT_EQ(Text(71179), u"3");
    Mark();
    TapOn(g_Dialog71151, 71178);
    sent = SentIds(949);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Blank(949, 12));
}

// The guild's record names its master: the master's press on a row asks about its benefit and the
// question's OK buys that row; anyone else is refused.
TEST_F(GuildBenefitsWindow, TheMasterTheGuildRecordNamesIsAskedAboutARowAndItsOkBuysIt) {
    ASSERT_TRUE(StartMessenger());
    fixture::ScopedGuildBenefits table(fixture::FullGuildBenefitRows());
    ASSERT_TRUE(table.Loaded());
    std::memcpy(g_MyInfoState.m_szName, u"Alder", 12);
    GuildRecordArrives(100000, "Alder");
    const struct {
        int tab, row, kind;
        int32_t key;  // FullGuildBenefitRows: grade 1-10, members 11-14, greater 15-18, buff 19-24
    } kRows[] = {{71156, 71183, 71231, 4}, {71157, 71201, 71233, 12}, {71158, 71211, 71235, 17}, {71159, 71218, 71237, 19}};
    for (const auto& r : kRows) {
        SCOPED_TRACE(r.row);
        TapOn(g_Dialog71151, r.tab);
        TapOn(g_Dialog71151, r.row);
        ASSERT_TRUE(fixture::MessageBoxShows(r.kind));
        EXPECT_EQ(fixture::MessageBoxText(), u"Buy benefit? (benefit)");
        Mark();
        Answer(r.kind, r.kind + 1);
        const auto sent = SentIds(943);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Int(sent[0], 12), r.key);
    }
    std::memcpy(g_MyInfoState.m_szName, u"Brisk", 12);
    TapOn(g_Dialog71151, 71156);
    TapOn(g_Dialog71151, 71183);
    EXPECT_TRUE(Refused(u"Only the guild's master chooses."));
}

TEST_F(GuildBenefitsWindow, ThePurchaseLogAndThePurchaseQuestionsGoToTheirOperations) {
    ASSERT_TRUE(StartMessenger());
    TapOn(g_Dialog71151, 71172);
    EXPECT_EQ(MessengerSent(3917, 1).size(), 1u);
    // Ids run by type and level: grade 1-10, members 11-14, greater 15-18, buff 19-24.
    fixture::ScopedGuildBenefits table(fixture::FullGuildBenefitRows());
    ASSERT_TRUE(table.Loaded());
    GuildRecordArrives(100000);
    g_GuildBenefitChoices.nPendingType2 = 3;
    g_GuildBenefitChoices.nPendingType3 = 2;
    g_GuildBenefitChoices.nPendingType4 = 1;
    g_GuildBenefitChoices.nPendingType5 = 4;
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
    g_GuildBenefitChoices.Reset();
}

}  // namespace
