// The wedding against the loopback field server: the card a guest receives, the money lists
// (sums, order, when shown), the ceremony steps and the couple's display players, the date
// answers, the banner's 600 steps with its one end request, the hall's petals, and the
// requests byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "core/FrameRate.h"
#include "core/MapNumbers.h"
#include "features/CEventCeremonyPanel.h"
#include "features/CWedding.h"
#include "game/MyInfoState.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "media/CParticleManager.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "protocol/CBossClock.h"
#include "support/FieldDelivery.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/MotionWriter.h"
#include "support/AvatarPacks.h"
#include "support/ScopedCwd.h"
#include "platform/FileSystem.h"
#include "media/jSpritePack.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace weddingtest {

using Bytes = std::vector<uint8_t>;

// Copies through memcpy, so `at` needs no alignment. A value that would run past the end reads as
// zero, which lets checks on an empty or short request fail with a mismatch and not read outside
// the buffer.
template <typename T>
T At(const Bytes& b, size_t at) {
    T v{};
    if (at + sizeof v <= b.size()) std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}
// A body (after the 12-byte header) of a record of `size` bytes, written at record offsets.
struct Body {
    // Only the bytes after the header are stored, zero filled, so `size` must be at least 12.
    // Body(16) holds four bytes, room for one int32_t.
    explicit Body(size_t size) : bytes(size - 12, 0) {}
    // Offsets count from the start of the record, header included, so 12 is subtracted:
    // Put<int32_t>(12, v) writes to bytes[0]. There is no range check; `at` must be 12 or more and
    // the value must end within the record size. Returning the body allows chaining.
    template <typename T>
    Body& Put(size_t at, T v) {
        std::memcpy(bytes.data() + at - 12, &v, sizeof v);
        return *this;
    }
    // Copies the characters without a terminator. A shorter name ends at the zeros the body was
    // filled with, while a name that fills its whole field runs straight into the next one.
    Body& Text(size_t at, const std::string& s) {
        std::memcpy(bytes.data() + at - 12, s.data(), s.size());
        return *this;
    }
    Bytes bytes;
};

struct Gift {
    std::string first, second;
    int64_t amount;
};
// An entry takes 48 bytes: two names of 20 and an int64_t amount. Entry 0 has them at 12, 32 and
// 52, entry 1 at 60, 80 and 100. The record has room for (2604 - 12) / 48 = 54 entries, and those
// not given stay zero.
Body MoneyList(const std::vector<Gift>& gifts) {
    Body b(2604);
    for (size_t i = 0; i < gifts.size(); ++i) {
        b.Text(12 + 48 * i, gifts[i].first).Text(32 + 48 * i, gifts[i].second);
        b.Put<int64_t>(52 + 48 * i, gifts[i].amount);
    }
    return b;
}

// Puts one CWedding behind the global pointers that the message handlers and the static methods
// work through. Most state it touches is global, so whatever a test changes must be put back in
// TearDown or it leaks into the next test.
class Wedding : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        // Without the text tables the checks on system lines would compare against nothing useful,
        // so the test stops here.
        ASSERT_TRUE(texts.Loaded());
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        g_SystemMsg = CSystemMsg();
        project = std::make_unique<jProject>();
        map.SetBounds(RECT{0, 0, 800, 600});
        // The project borrows the fixture's map; TearDown takes the pointer back before either
        // object is destroyed.
        project->m_pMap = &map;
        g_pProject = project.get();
        me = std::make_unique<jObject_MyPlayer>();
        g_pMyPlayer = me.get();
        g_nTheme = 1, g_nStage = 1;
        wedding.Init();
        g_pWedding = &wedding;
        // The session starts last, when the player, the project and the wedding are already in
        // place for whatever it delivers.
        Start();
    }
    // Clears the globals while the objects they point to still exist, since the members are
    // destroyed only after this. The base class is torn down last, the reverse of SetUp.
    void TearDown() override {
        g_pWedding = nullptr;
        // A couple message leaves two display players in these globals. Deleting null is harmless,
        // so tests that never made a couple pass through here too.
        delete g_pCoupleMan;
        delete g_pCoupleWoman;
        g_pCoupleMan = g_pCoupleWoman = nullptr;
        g_pMyPlayer = nullptr;
        project->m_pMap = nullptr;
        g_pProject = nullptr;
        g_nTheme = g_nStage = 0;
        g_nAccountGrade = 0;
        // The panel is a global as well. A refusal count left over from one test would upset
        // another that expects exactly one.
        CEventCeremonyPanel& p = g_EventCeremonyPanel;
        p.Hide();
        p.m_nKind = 0;
        p.m_nFirstRefusals = p.m_nSecondRefusals = 0;
        p.ResetState();
        g_SystemMsg = CSystemMsg();
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    // Frames the body as a game packet and has the loopback peer deliver it. `wrapped` is handed
    // to the delivery helper unchanged, and the result tells whether the delivery succeeded.
    bool Deliver(uint16_t id, const Body& body, bool wrapped = false) {
        return fixture::DeliverInOrder(peer, {fixture::GamePacket(id, body.bytes)}, wrapped);
    }
    // Our lines in the system list (the delivery's money line has none of ours).
    std::vector<std::u16string> Lines() const {
        std::vector<std::u16string> out;
        // A slot may give a null text, so the pointer is tested before its first character. The
        // filter works because the texts registered in `texts` begin with W; a new one must do the
        // same to be seen here.
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            if (const char16_t* t = g_SystemMsg.GetText(i); t && t[0] == u'W') out.emplace_back(t);
        return out;
    }
    // Takes the requests sent since the last look and expects exactly one, with its id at offset
    // 2. On a miss it records a failure and returns an empty vector, so callers assert the size
    // before they index into the result.
    Bytes OnlyRequest(uint16_t id) {
        const auto sent = RequestsSinceLast();
        EXPECT_EQ(sent.size(), 1u);
        for (const Bytes& r : sent)
            if (At<uint16_t>(r, 2) == id) return r;
        ADD_FAILURE() << "no request " << id;
        return {};
    }
    // Compares the first four 16-bit header fields. `length` is the length the header declares,
    // which need not be the number of bytes sent, so callers check the real size separately.
    static void ExpectHeader(const Bytes& r, uint16_t id, uint16_t length, uint16_t check) {
        EXPECT_EQ(At<uint16_t>(r, 0), 0x0105);
        EXPECT_EQ(At<uint16_t>(r, 2), id);
        EXPECT_EQ(At<uint16_t>(r, 4), length);
        EXPECT_EQ(At<uint16_t>(r, 6), check);
    }

    fixture::ScopedTextTables texts{{{1041039, "W no couple"}, {1041030, "W date two"}, {1010184, "W date minus one"},
                                     {1010126, "W date minus two"}, {1041081, "W letter"}},
                                    {}};
    std::unique_ptr<jProject> project;
    jMap map;
    std::unique_ptr<jObject_MyPlayer> me;
    CWedding wedding;
};

TEST_F(Wedding, ACardReachesOnlyAGuestOutsideTheHall) {
    // Roles 0 and 3 receive the card and roles 1 and 2 do not. The last case has the accepted role
    // 0, so there it is theme 101 alone that keeps the card away.
    const struct Case {
        int role, theme;
        bool shown;
    } cases[] = {{0, 1, true}, {3, 5, true}, {1, 1, false}, {2, 1, false}, {0, 101, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "role " << c.role << " theme " << c.theme);
        // Both results are reset for each case; otherwise a card shown by an earlier case would
        // make a refusal look like a success.
        wedding.m_GetCardDlg.SetVisible(false);
        wedding.m_nCardSenderId = 0;
        me->m_nWeddingRole = c.role;
        g_nTheme = c.theme;
        // Twenty bytes of the second name and no terminator: 19 characters are kept.
        ASSERT_TRUE(Deliver(653, Body(56).Put<int32_t>(12, 4711).Text(16, "Groom").Text(36, "ABCDEFGHIJKLMNOPQRST")));
        EXPECT_EQ(wedding.m_GetCardDlg.IsVisible(), c.shown);
        // A refused card must leave the sender id untouched as well, not just keep the dialog
        // hidden.
        EXPECT_EQ(wedding.m_nCardSenderId, c.shown ? 4711 : 0);
        if (c.shown) {
            EXPECT_EQ(std::u16string(wedding.m_szCardName[0]), u"Groom");
            EXPECT_EQ(std::u16string(wedding.m_szCardName[1]), u"ABCDEFGHIJKLMNOPQRS");
        }
    }
}

TEST_F(Wedding, TwoMoneyListsAddBothSumsWhileTheListKeepsTheLastSortedLargestFirst) {
    ASSERT_TRUE(Deliver(657, MoneyList({{"Ann", "Bo", 3000}, {"Cy", "Di", 7000}})));
    EXPECT_EQ(wedding.m_nMoneyTotal, 10000);
    // Hidden again so that the visibility check at the end proves the second list opened the
    // dialog by itself.
    wedding.m_MoneyListDlg.SetVisible(false);
    // Amounts past 32 bits, equal amounts in their order, and the last entry the largest.
    ASSERT_TRUE(Deliver(657,
                        MoneyList({{"Eve", "Fa", 5000000000LL}, {"Gil", "Ha", 200}, {"Ivy", "Jo", 200},
                                   {"Kim", "Lu", 6000000000LL}}),
                        true));
    // The second list adds 5000000000 + 200 + 200 + 6000000000 = 11000000400 to the 10000 already
    // there. A 32-bit sum or amount would fail here.
    EXPECT_EQ(wedding.m_nMoneyTotal, 10000 + 11000000400LL);
    // Gil stays ahead of Ivy at 200 each, so the sort must be stable. The empty fifth row shows
    // that nothing follows the four entries received.
    const struct {
        const char* first;
        int64_t amount;
    } expected[] = {{"Kim", 6000000000LL}, {"Eve", 5000000000LL}, {"Gil", 200}, {"Ivy", 200}, {"", 0}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_STREQ(wedding.m_aMoneyList[i].szFirst, expected[i].first) << i;
        EXPECT_EQ(wedding.m_aMoneyList[i].nAmount, expected[i].amount) << i;
    }
    EXPECT_STREQ(wedding.m_aMoneyList[2].szSecond, "Ha");
    EXPECT_TRUE(wedding.m_MoneyListDlg.IsVisible());
}

TEST_F(Wedding, AListWithoutALargestAmountOrFirstNameIsStoredButNotShown) {
    // In the first case the largest amount is 0. In the second the largest is 900, but its first
    // name is empty. Either one is enough to keep the dialog closed.
    const struct Case {
        Gift first;
        Gift second;
    } cases[] = {{{"Ann", "Bo", 0}, {"Cy", "Di", -5}}, {{"", "Bo", 900}, {"Cy", "Di", 10}}};
    for (const Case& c : cases) {
        wedding.m_MoneyListDlg.SetVisible(false);
        ASSERT_TRUE(Deliver(657, MoneyList({c.first, c.second})));
        EXPECT_FALSE(wedding.m_MoneyListDlg.IsVisible()) << c.first.first;
        // The entry is stored even though the dialog stays hidden, and it is already the larger of
        // the two, so sorting leaves it in front.
        EXPECT_EQ(wedding.m_aMoneyList[0].nAmount, c.first.amount);
    }
    // The total is not reset between the cases: 0 - 5 from the first and 900 + 10 from the second
    // make 905. Negative amounts count too.
    EXPECT_EQ(wedding.m_nMoneyTotal, -5 + 910);
}

TEST_F(Wedding, TheCoupleMessageMakesBothDisplayPlayersAndTheCeremonyPlacesThem) {
    // Without display players kind 1 shows the panel, and the notice only to grades 1-3.
    for (int grade : {0, 2}) {
        g_nAccountGrade = grade;
        // Emptied for each grade, so a line found below belongs to this delivery.
        g_SystemMsg = CSystemMsg();
        ASSERT_TRUE(Deliver(659, Body(16).Put<int32_t>(12, 1)));
        EXPECT_TRUE(g_EventCeremonyPanel.m_Dialog.IsVisible());
        EXPECT_EQ(g_EventCeremonyPanel.m_nKind, CEventCeremonyPanel::kKindCeremony);
        EXPECT_EQ(Lines(), grade ? std::vector<std::u16string>{u"W no couple"} : std::vector<std::u16string>{});
    }
    g_nAccountGrade = 0;
    // The names are 20-byte fields at 13 and 33. Two runs of 13 int32_t follow at 56 and 108, the
    // second ending at 108 + 52 = 160, the size of the record.
    Body couple(160);
    couple.Text(13, "Groom").Text(33, "Bride");
    for (int k = 0; k < 13; ++k) couple.Put<int32_t>(56 + 4 * k, 0).Put<int32_t>(108 + 4 * k, 0);
    ASSERT_TRUE(Deliver(667, couple));
    // Asserted, not expected, because the lines below go through both pointers.
    ASSERT_NE(g_pCoupleMan, nullptr);
    ASSERT_NE(g_pCoupleWoman, nullptr);
    EXPECT_EQ(std::u16string(g_pCoupleMan->m_szName.c_str()), u"Groom");
    EXPECT_EQ(std::u16string(g_pCoupleWoman->m_szName.c_str()), u"Bride");
    EXPECT_EQ(g_pCoupleMan->m_nWeddingRole, 1);
    EXPECT_EQ(g_pCoupleWoman->m_nWeddingRole, 2);
    // The two start out facing opposite ways; the ceremony message below turns both to -1, so the
    // man's change of direction shows that it reached him.
    EXPECT_EQ(g_pCoupleMan->GetDirection(), 1);
    EXPECT_EQ(g_pCoupleWoman->GetDirection(), -1);
    EXPECT_EQ(g_pCoupleMan->m_nKind, 1003);
    EXPECT_DOUBLE_EQ(g_pCoupleMan->GetX(), 100.0);
    // The same kind 1 message as before, this time with display players to place.
    ASSERT_TRUE(Deliver(659, Body(16).Put<int32_t>(12, 1)));
    for (jObject_Player* p : {g_pCoupleMan, g_pCoupleWoman}) {
        EXPECT_EQ(p->GetDirection(), -1);
        // 600 is the bottom of the map bounds given in SetUp.
        EXPECT_DOUBLE_EQ(p->GetY(), 600.0);
    }
    // The steps 2-5 are kept; other kinds change nothing.
    for (int kind : {3, 9, 0}) ASSERT_TRUE(Deliver(659, Body(16).Put<int32_t>(12, kind)));
    // Kind 3 came first, so the 9 and the 0 after it would have overwritten the step if they were
    // stored.
    EXPECT_EQ(wedding.m_nCeremonyStep, 3);
    EXPECT_EQ(g_EventCeremonyPanel.m_nFirstRefusals, 1);
    EXPECT_EQ(g_EventCeremonyPanel.m_nFirstAnswer, 2);
}

TEST_F(Wedding, TheDateAnswersShowTheirRedLines) {
    const struct {
        int32_t kind;
        const char16_t* line;
    } cases[] = {{2, u"W date two"}, {-1, u"W date minus one"}, {-2, u"W date minus two"}, {7, nullptr}};
    // The negative kinds need the field read as signed. Kind 7 has no line of its own and must
    // leave the list empty.
    for (const auto& c : cases) {
        g_SystemMsg = CSystemMsg();
        ASSERT_TRUE(Deliver(663, Body(20).Put<int32_t>(12, c.kind)));
        EXPECT_EQ(Lines(), c.line ? std::vector<std::u16string>{c.line} : std::vector<std::u16string>{}) << c.kind;
    }
}

TEST_F(Wedding, TheBannerRunsSixHundredStepsFadesOverTheLastTwoHundredAndEndsOnce) {
    // The timer and alpha are set by hand, so the banner runs here without the message that would
    // normally start it.
    wedding.m_nLoverEndTimer = CWedding::kBannerSteps;
    wedding.m_nLoverEndAlpha = CWedding::kBannerAlpha;
    wedding.m_pParticles = new CParticleManager;
    wedding.m_pParticles->Start();
    // Any nonzero total will do; it lets the check for 0 at the end show that finishing the banner
    // clears the sum.
    wedding.m_nMoneyTotal = 1234;
    for (int step = 1; step <= 400; ++step) wedding.Update();
    EXPECT_EQ(wedding.m_nLoverEndAlpha, 200) << "whole for the first 400 steps";
    // Step 401 takes the timer from 200 to 199, and from here on the alpha follows it down by one
    // a step.
    wedding.Update();
    EXPECT_EQ(wedding.m_nLoverEndAlpha, 199);
    EXPECT_TRUE(RequestsSinceLast().empty());
    // Steps 402 to 599 are 198 updates, which bring the timer from 199 to 1, one short of the end.
    for (int step = 402; step < 600; ++step) wedding.Update();
    EXPECT_EQ(wedding.m_nLoverEndTimer, 1);
    EXPECT_TRUE(RequestsSinceLast().empty()) << "nothing before the timer reaches 0";
    wedding.Update();
    EXPECT_EQ(wedding.m_nLoverEndTimer, 0);
    EXPECT_EQ(wedding.m_nLoverEndAlpha, 0);
    EXPECT_EQ(wedding.m_nMoneyTotal, 0);
    const Bytes end = OnlyRequest(660);
    ASSERT_EQ(end.size(), 16u);
    ExpectHeader(end, 660, 16, 0x03A9);
    EXPECT_EQ(end[12], 2);
    // With the timer resting at 0, further updates must neither restart the countdown nor send the
    // request again.
    for (int step = 0; step < 20; ++step) wedding.Update();
    EXPECT_TRUE(RequestsSinceLast().empty()) << "sent once";
}

// The hall's petals (effect 114) go to the world's particles on stage 4 only; the banner's
// (effect 2906) to its own while it runs.
TEST_F(Wedding, PetalsFallOnTheHallsFourthStageAndAroundTheBanner) {
    // The sprite and motion files are written below this scoped directory, and the relative paths
    // used for loading resolve against it.
    fixture::ScopedCwd cwd("weddingpetals");
    fixture::MotionRecord motion;
    motion.name = "fx";
    fixture::MotionActionRecord act;
    act.name = "a";
    for (int i = 0; i < 4; ++i) act.frames.push_back(fixture::Frame(2, 0));
    // Ten identical actions of four frames, so the effect has something to play whichever of these
    // actions is picked.
    for (int a = 0; a < 10; ++a) motion.actions.push_back(act);
    jSpritePackList* savedPacks = g_pSpritePackList;
    g_pSpritePackList = new jSpritePackList;
    // The slot is where the pack goes in the list and the id is the effect stored inside it; the
    // two are independent numbers.
    const struct {
        int id, slot;
        const char* name;
    } packs[] = {{114, 47, "other"}, {2906, 41, "normal1"}};
    for (const auto& p : packs) {
        const std::string base = std::string("data/OBJ/effect/") + p.name;
        cwd.Dir().Write(base + ".csp", fixture::WriteSpritePack({{0, 0, {p.id}, fixture::SimpleSprite(1)}}));
        cwd.Dir().Write(base + ".cmo", fixture::WriteMotionPack({{0, 0, {p.id}, fixture::WriteMotion(motion)}}));
        // Dropped after the files are written and before they are loaded, so that a lookup
        // remembered from earlier cannot hide them.
        plat::fs::InvalidateCache();
        jSpritePack pack;
        // Widening character by character is enough because these paths are plain ASCII.
        const std::u16string path = u"./" + std::u16string(base.begin(), base.end());
        ASSERT_TRUE(pack.Load((path + u".csp").c_str(), false));
        ASSERT_TRUE(pack.LoadMotions((path + u".cmo").c_str()));
        g_pSpritePackList->SetPack(pack, p.slot);
    }
    auto world = std::make_unique<CParticleManager>();
    world->Start();
    CParticleManager* saved = g_pParticleManager;
    g_pParticleManager = world.get();
    const int savedFps = g_nRenFps;
    // A fixed frame rate, together with the fixed seed below, keeps the number of petals from
    // varying between runs.
    g_nRenFps = 40;
    // Adds up the particles alive in the three layers, so the test need not know which layer the
    // petals use.
    auto count = [](CParticleManager& m) {
        int n = 0;
        for (int layer = 0; layer < 3; ++layer) n += m.Layer(layer).Count();
        return n;
    };
    plat::Srand(7);
    // Stage 3 of the same theme comes first as the negative case, while the world's particles are
    // still empty.
    g_nTheme = 101, g_nStage = 3;
    for (int i = 0; i < 40; ++i) wedding.Update();
    EXPECT_EQ(count(*world), 0);
    g_nTheme = 101, g_nStage = 4;
    for (int i = 0; i < 40; ++i) wedding.Update();
    EXPECT_GT(count(*world), 0);
    // The hundred updates below leave the timer at 200, so the banner is running throughout.
    wedding.m_nLoverEndTimer = 300;
    wedding.m_pParticles = new CParticleManager;
    wedding.m_pParticles->Start();
    int banner = 0;
    for (int i = 0; i < 100; ++i) {
        wedding.Update();
        // Keeps the highest count seen, since petals may already have died by the last step.
        // Looking at the banner's own manager matters, as the hall is still on stage 4 and feeds
        // the world's.
        banner = std::max(banner, count(*wedding.m_pParticles));
    }
    EXPECT_GT(banner, 0);
    // The particles go before the packs their sprites belong to.
    delete wedding.m_pParticles;
    // Cleared because the wedding object outlives this test body and would otherwise hold a
    // dangling pointer.
    wedding.m_pParticles = nullptr;
    // The global goes back to the old manager before the local one is destroyed.
    g_pParticleManager = saved;
    world.reset();
    g_nRenFps = savedFps;
    delete g_pSpritePackList;
    g_pSpritePackList = savedPacks;
}

TEST_F(Wedding, EnteringAnotherThemeLeavesTheHallAndStopsItsCountdown) {
    const struct Case {
        int hallState, theme;
        int stateAfter;
        bool countdownAfter;
    } cases[] = {{1, 101, 1, true}, {0, 5, 2, false}, {1, 1, 2, false}, {2, 5, 2, true}};
    // State 1 in theme 101 stays as it is. States 0 and 1 in another theme become 2 and stop the
    // clock. A hall already in state 2 leaves a running countdown alone, as it may belong to
    // something else.
    for (const Case& c : cases) {
        wedding.m_nHallState = c.hallState;
        // Started again for each case, because the second and third cases stop it.
        g_BossClock.m_bActive = 1;
        CWedding::OnStageChange(c.theme);
        EXPECT_EQ(wedding.m_nHallState, c.stateAfter) << c.hallState << " " << c.theme;
        EXPECT_EQ(g_BossClock.m_bActive != 0, c.countdownAfter) << c.hallState << " " << c.theme;
    }
    g_BossClock.m_bActive = 0;
}

TEST_F(Wedding, TheRequestsGoOutByteForByte) {
    // SetUp runs only Init; the edit boxes filled below exist once the dialogs are built.
    wedding.BuildDialogs();
    me->m_nWeddingRole = 1;
    // Position 5 of this inventory row is what the request must carry in its last field.
    g_MyInfoState.m_aInven[2][5].nItemID = CWedding::kCardItem;
    // The card: the role, five lines of 20 bytes each (cut to 19 and terminated), the slot.
    wedding.m_CardDlg.SetVisible(true);
    const char16_t* lines[5] = {u"Come", u"to", u"our", u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", u""};
    for (int k = 0; k < 5; ++k) wedding.m_CardDlg.GetIMEEditBox(29531 + k)->SetText(lines[k]);
    CWedding::OnGUIEvent(257, 29536, nullptr);
    Bytes card = OnlyRequest(652);
    // 12 for the header, 4 for the role, 5 * 20 for the lines and 4 for the slot make 120.
    ASSERT_EQ(card.size(), 120u);
    ExpectHeader(card, 652, 120, 0x0409);
    EXPECT_EQ(At<int32_t>(card, 12), 1);
    // Line k starts at 16 + 20 * k, which puts "our" at 56 and the long line at 76, with its
    // terminator at 95.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(card.data() + 16)), "Come");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(card.data() + 56)), "our");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(card.data() + 76)), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(card[95], 0);
    EXPECT_EQ(At<int32_t>(card, 116), 5);
    EXPECT_FALSE(wedding.m_CardDlg.IsVisible());
    char16_t left[8] = {};
    EXPECT_EQ(wedding.m_CardDlg.GetIMEEditBox(29531)->GetText(left, 8), 0) << "emptied";
    // A hidden card dialog sends nothing.
    CWedding::OnGUIEvent(257, 29536, nullptr);
    EXPECT_TRUE(RequestsSinceLast().empty());

    // The accept request takes its one field from the sender id stored when the card arrived.
    wedding.m_nCardSenderId = 4711;
    wedding.m_GetCardDlg.SetVisible(true);
    CWedding::OnGUIEvent(257, 29543, nullptr);
    const Bytes accept = OnlyRequest(654);
    ASSERT_EQ(accept.size(), 16u);
    ExpectHeader(accept, 654, 16, 0x03A3);
    EXPECT_EQ(At<int32_t>(accept, 12), 4711);
    EXPECT_FALSE(wedding.m_GetCardDlg.IsVisible());

    CWedding::SendGiftRequest(4711, 1000000);
    const Bytes gift = OnlyRequest(655);
    ASSERT_EQ(gift.size(), 20u);
    ExpectHeader(gift, 655, 20, 0x03A8);
    EXPECT_EQ(At<int32_t>(gift, 12), 4711);
    EXPECT_EQ(At<int32_t>(gift, 16), 1000000);

    // Collecting: the list is cleared and hidden; the header counts 20 bytes, 16 go.
    ASSERT_TRUE(Deliver(657, MoneyList({{"Ann", "Bo", 3000}})));
    ASSERT_TRUE(wedding.m_MoneyListDlg.IsVisible());
    // Role 2 sends its own number and role 3 sends 0. The second pass comes after the list was
    // already collected, and a request still goes out.
    for (int role : {2, 3}) {
        me->m_nWeddingRole = role;
        CWedding::OnGUIEvent(257, 29547, nullptr);
        const Bytes money = OnlyRequest(656);
        ASSERT_EQ(money.size(), 16u);
        ExpectHeader(money, 656, 20, 0x03A9);
        EXPECT_EQ(At<int32_t>(money, 12), role == 2 ? 2 : 0);
    }
    EXPECT_FALSE(wedding.m_MoneyListDlg.IsVisible());
    EXPECT_EQ(wedding.m_aMoneyList[0].nAmount, 0);
    EXPECT_EQ(wedding.m_aMoneyList[0].szFirst[0], '\0');
    EXPECT_EQ(wedding.m_nMoneyTotal, 3000) << "the total is kept until the banner ends";
}

}  // namespace weddingtest
