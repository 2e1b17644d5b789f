// The NPC dialog's statics and the timers around it: the date line and the quest time line as
// the texts they queue, the countdown's digits and the NPC's portrait in the back buffer.
extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ByteReader.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "objects/jObject.h"
#include "scenes/MyResource.h"
#include "support/MotionWriter.h"
#include "support/ScopedTextTables.h"
#include "support/SolidSprite.h"
#include "ui/StaticRenderNpc.h"
#include "ui/StaticRenderNpcState.h"
#include "world/NpcRegistry.h"
#include "StaticRenderFixture.h"

namespace {

// Draws single statics by control id and checks either the text entries they queue in the font
// manager or the pixels they leave in the back buffer. A test sets the globals that a static
// reads, adds the control and draws it; the dialog stands at (100, 100), so screen positions are
// that plus the control's own. Those globals outlive a test, so the fixture resets them on both
// sides. The portrait tests build on the same fixture and add a mask sprite, a one-frame motion,
// an object and a Lua state that names the NPC.
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Holds copies of the text and position, so the result stays valid after the font manager's queue
// is flushed.
struct Queued {
    std::string text;
    int x, y;
};

class NpcStatics : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        StaticRenderFixture::TearDown();
    }
    // Puts each global into its "nothing to show" state: -1 for the ticks and the quest, null for
    // the digits and the list. The two pointers may refer to a test's local objects, so they must
    // be dropped once the body has returned. Quest data is cleared because a test adds entries to
    // it.
    static void Reset() {
        g_DateLine = DateLine{};
        g_nCountdownTicks = -1;
        g_pCountdownDigits = nullptr;
        g_nTimeLineQuestId = -1;
        g_NameList = NameList{};
        g_pTextList = nullptr;
        g_MyInfoState.m_QuestData.clear();
    }
    // The lines of one colour a static queued, in order.
    static std::vector<Queued> Lines(CGUIStatic& s, uint32_t colour) {
        std::vector<Queued> out;
        EXPECT_TRUE(DrawGameStatic(s));
        for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) {
            const TextQueueEntry& e = g_pFontManager->GetQueued(i);
            // Entries without an item carry no text and are skipped. The colour must match in
            // full, alpha included, which separates the wanted line from others the same static
            // queues.
            if (e.pItem && e.colour == colour) out.push_back({e.pItem->m_strText, e.x, e.y});
        }
        g_pFontManager->Flush();
        return out;
    }
    static std::string Only(CGUIStatic& s, uint32_t colour) {
        const std::vector<Queued> lines = Lines(s, colour);
        return lines.empty() ? std::string("<none>") : lines.back().text;
    }
};

TEST_F(NpcStatics, TheDateLineTakesTheAfternoonFormFromNoon) {
    fixture::ScopedTextTables texts({{1074004, "am %d/%d %d:%d"}, {1074005, "pm %d/%d %d:%d"}}, {});
    CGUIStatic* s = Add(49052, 10, 10);
    struct Case {
        // Hours run on a 12-hour clock that starts at 0: hour 12 becomes "pm 0" and 23 becomes "pm
        // 11". Minute 5 stays a single digit because the format has a plain %d.
        int hour;
        const char* line;
    } const cases[] = {{0, "am 3/14 0:5"}, {11, "am 3/14 11:5"}, {12, "pm 3/14 0:5"}, {23, "pm 3/14 11:5"}};
    for (const Case& c : cases) {
        g_DateLine = {3, 14, c.hour, 5};
        const std::vector<Queued> lines = Lines(*s, 0xFF5089EAu);
        ASSERT_FALSE(lines.empty()) << c.hour;
        EXPECT_EQ(lines.back().text, c.line);
        EXPECT_EQ(lines.back().y, 100 + 10 + 28);
    }
}

// Digit frames 0-9 are 2 + d pixels wide, so a drawn row tells which digit stands where.
TEST_F(NpcStatics, TheCountdownShowsHoursMinutesAndSecondsAsDigitFrames) {
    std::vector<fixture::SolidFrame> frames;
    for (int d = 0; d < 10; ++d) frames.push_back({2 + d, 4, 0x40C0F0});
    auto digits = fixture::MakeSolidSprite(frames);
    g_pCountdownDigits = digits.get();
    CGUIStatic* s = Add(49083, 0, 0);
    // Left edges of the six digits, measured from the static. The closest two are 14 pixels apart
    // and the widest frame, digit 9, is 11 wide, so an unlit gap ends each digit.
    const int offsets[6] = {11, 26, 49, 63, 89, 103};
    // Forty ticks make a second and part seconds are dropped: 2399 / 40 gives 59 s, 144000 / 40
    // gives 3600 s, which is 01:00:00. Zero ticks still draw six zeros.
    struct Case {
        int ticks;
        int digits[6];
    } const cases[] = {{2399, {0, 0, 0, 0, 5, 9}}, {144000, {0, 1, 0, 0, 0, 0}}, {0, {0, 0, 0, 0, 0, 0}},
                       {2400 * 59 + 40 * 59, {0, 0, 5, 9, 5, 9}}};
    const uint16_t lit = fixture::Rgb565(0x40C0F0);
    for (const Case& c : cases) {
        g_nCountdownTicks = c.ticks;
        Draw(*s);
        for (int k = 0; k < 6; ++k) {
            int w = 0;
            // Measures the run of lit pixels from the digit's left edge; a width of 7, for
            // example, means digit 5. Row 126 has to cross the 4-pixel-high frames.
            for (int x = 100 + offsets[k]; At(x, 126) == lit; ++x) ++w;
            EXPECT_EQ(w, 2 + c.digits[k]) << c.ticks << " digit " << k;
        }
    }
    // Only a negative count switches the countdown off, unlike the 0 in the table above.
    g_nCountdownTicks = -1;
    Draw(*s);
    EXPECT_EQ(Count(lit).inside, 0);
}

TEST_F(NpcStatics, TheQuestTimeLineShowsHoursOnlyFromAnHour) {
    fixture::ScopedTextTables texts({{1140335, "Escort"}}, {});
    CGUIStatic* s = Add(49187, 0, 0);
    EXPECT_EQ(Only(*s, kWhite), "<none>") << "no quest";
    g_nTimeLineQuestId = 77;
    EXPECT_EQ(Only(*s, kWhite), "<none>") << "a quest not in the list has no time";
    // The hours field is printed below an hour too, as 00. 7265 s is 2 * 3600 + 1 * 60 + 5. At
    // zero or less the line disappears altogether.
    struct Case {
        int seconds;
        const char* line;
    } const cases[] = {{3599, "[ Escort ]  00 : 59 : 59"}, {3600, "[ Escort ]  01 : 00 : 00"},
                       {7265, "[ Escort ]  02 : 01 : 05"}, {0, "<none>"}, {-5, "<none>"}};
    for (const Case& c : cases) {
        // The index operator creates entry 77 on the first round; the check before the loop needs
        // it to be absent.
        g_MyInfoState.m_QuestData[77].limitTime = c.seconds;
        EXPECT_EQ(Only(*s, kWhite), c.line) << c.seconds;
    }
    // The one entry is the one made by the loop, so drawing has added none under another key.
    EXPECT_EQ(g_MyInfoState.m_QuestData.size(), 1u);
}

TEST_F(NpcStatics, NumberedListsShowOnlyTheEntriesThatExist) {
    CGUIStatic* third = Add(50310, 0, 0);
    CGUIStatic* second = Add(50309, 0, 20);
    // Control 50309 shows index 1 as number 2 and 50310 shows index 2 as number 3, so a count of 2
    // leaves the third control empty.
    g_NameList.nCount = 2;
    std::u16string a = u"Ann", b = u"Bo";
    // No terminator is copied; the names end where they should because Reset left the rest of each
    // buffer zero.
    std::copy(a.begin(), a.end(), g_NameList.aszName[0]);
    std::copy(b.begin(), b.end(), g_NameList.aszName[1]);
    EXPECT_EQ(Only(*second, kWhite), "2. Bo");
    EXPECT_EQ(Only(*third, kWhite), "<none>") << "two names";
    // A count beyond the three names never reads past them.
    g_NameList.nCount = 9;
    // Fills the last name to its full length with no terminator, so the reader has to stop at
    // kNameListUnits by itself.
    std::fill(std::begin(g_NameList.aszName[2]), std::end(g_NameList.aszName[2]), u'x');
    EXPECT_EQ(Only(*third, kWhite), "3. " + std::string(kNameListUnits, 'x'));

    // Here the shown number is also the index: control 50508 shows entry 1, and entry 0 is not
    // what the first line takes.
    const char16_t* entries[] = {u"zero", u"one", u"two"};
    const TextList list{3, entries};
    CGUIStatic* first = Add(50508, 0, 40);
    CGUIStatic* fourth = Add(50511, 0, 60);
    EXPECT_EQ(Only(*first, kWhite), "<none>") << "no list";
    g_pTextList = &list;
    EXPECT_EQ(Only(*first, kWhite), "1 : one");
    EXPECT_EQ(Only(*fourth, kWhite), "4 : ") << "past the list's end";
}

// The portrait: frame 1 of the frame sprite (20 x 20) is the mask, frame 0 the empty frame; the
// NPC's 60 x 60 picture shows only inside the mask.
class NpcPortrait : public NpcStatics {
protected:
    void SetUp() override {
        NpcStatics::SetUp();
        m_frames = fixture::MakeSolidSprite({{30, 30, kEmptyRgb}, {20, 20, 0xFFFFFF}});
        // The holder belongs to the global resource table and only borrows the sprite, which is
        // why TearDown sets its pointer back to null.
        m_holder = const_cast<MyResource::Holder*>(g_MyResource.FindHolder(u"NPC_Illust_BG.spr"));
        ASSERT_NE(m_holder, nullptr);
        m_holder->pSprite = m_frames.get();
        m_body = fixture::MakeSolidSprite({{60, 60, kNpcRgb}});
        fixture::MotionRecord rec;
        rec.actions.push_back({0, "idle", {fixture::Frame(6, 0)}, -1});
        const auto bytes = fixture::WriteMotion(rec);
        vd::ByteReader r(bytes);
        ASSERT_TRUE(m_motion.Read(r));
        m_npc.SetSprite(m_body.get());
        m_npc.m_pMotion = &m_motion;
        // An arbitrary world position that the drawing test reads back afterwards.
        m_npc.m_dX.Set(500.0);
        m_npc.m_dY.Set(600.0);
        m_savedLua = g_pLuaState;
        L = luaL_newstate();
        g_pLuaState = L;
    }
    void TearDown() override {
        // The global is restored before the state is closed, so it never points at a closed one.
        // The map, the object and the holder then let go of members that die with the fixture.
        g_pLuaState = m_savedLua;
        lua_close(L);
        g_mapNpcByKind.clear();
        m_npc.SetSprite(nullptr);
        m_npc.m_pMotion = nullptr;
        if (m_holder) m_holder->pSprite = nullptr;
        NpcStatics::TearDown();
    }
    // Makes the given id the answer of getNPCid. A second call simply redefines the function, so
    // one test can go through several NPCs.
    void Talk(int id) {
        // The dispatcher calls script functions through the error handler every script state has.
        const std::string text =
            "function _TRACEBACK(e) return e end function getNPCid() return " + std::to_string(id) + " end";
        ASSERT_EQ(luaL_dostring(L, text.c_str()), 0);
    }
    static constexpr uint32_t kEmptyRgb = 0x30A030, kNpcRgb = 0xFF0000;

    std::unique_ptr<jSprite> m_frames, m_body;
    MyResource::Holder* m_holder = nullptr;
    jMotion m_motion;
    jObject m_npc;
    lua_State* L = nullptr;
    lua_State* m_savedLua = nullptr;
};

TEST_F(NpcPortrait, TheNpcShowsInsideTheMaskAndOnlyThere) {
    Talk(4210031);
    g_mapNpcByKind[4210031] = &m_npc;
    CGUIStatic* s = Add(49186, 100, 200);
    Draw(*s);
    const Lit npc = Count(fixture::Rgb565(kNpcRgb));
    ASSERT_GT(npc.inside, 0);
    // The mask is centred on (200, 188): its square runs from (190, 178) to (209, 197).
    EXPECT_GE(npc.left, 190);
    EXPECT_LE(npc.right, 209);
    EXPECT_GE(npc.top, 178);
    EXPECT_LE(npc.bottom, 197);
    EXPECT_EQ(Count(fixture::Rgb565(kEmptyRgb)).inside, 0);
    // Drawing the portrait must leave the object where it stands in the world.
    EXPECT_EQ(m_npc.m_dX.Get(), 500.0);
    EXPECT_EQ(m_npc.m_dY.Get(), 600.0);
}

TEST_F(NpcPortrait, SomeNpcsAndNpcsTooLargeShowTheEmptyFrame) {
    CGUIStatic* s = Add(49186, 100, 200);
    for (int id : {4300105, 4300112, 4300120, 4901018, 4999999}) {
        Talk(id);
        // Leaves the current id as the only one in the map, so no earlier NPC can be found by
        // mistake.
        g_mapNpcByKind.clear();
        g_mapNpcByKind[id] = &m_npc;
        Draw(*s);
        EXPECT_EQ(Count(fixture::Rgb565(kNpcRgb)).inside, 0) << id;
        // 900 is the whole 30 x 30 empty frame, so no mask cuts it.
        EXPECT_EQ(Count(fixture::Rgb565(kEmptyRgb)).inside, 900) << id;
    }
    // The limits 200 and 500 are inclusive; one more in either direction is refused. Some ids are
    // refused whatever their size: 4901018 shows the empty frame above, while its neighbour
    // 4901017 fits.
    EXPECT_FALSE(NpcFitsPortrait(4210031, 201, 100));
    EXPECT_FALSE(NpcFitsPortrait(4210031, 100, 501));
    EXPECT_TRUE(NpcFitsPortrait(4210031, 200, 500));
    EXPECT_TRUE(NpcFitsPortrait(4901017, 10, 10));
    // An NPC the map does not hold draws nothing at all.
    Talk(4210032);
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(kEmptyRgb)).inside, 0);
}

TEST_F(NpcPortrait, TheNpcStandsByItsImageHeight) {
    // The lift above the base line shrinks by half a pixel for each pixel of image height: 60 at
    // 100, 59.5 at 101. Id 4300145 stands 55 lower, at 295, and 4314041 uses a whole-number half,
    // 101 / 2 = 50, which gives 240.
    EXPECT_DOUBLE_EQ(NpcPortraitY(4210031, 300, 100), 300 - 60.0);
    EXPECT_DOUBLE_EQ(NpcPortraitY(4210031, 300, 101), 300 - 59.5);
    EXPECT_DOUBLE_EQ(NpcPortraitY(4300145, 300, 100), 300 - 60.0 + 55);
    EXPECT_DOUBLE_EQ(NpcPortraitY(4314041, 300, 101), 300 - 50 - 10);
}

}  // namespace
