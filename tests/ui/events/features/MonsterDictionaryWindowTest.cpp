// The dictionary's book on dialog 50201: the spreads and page buttons of a tab, the grey and
// piece pictures built from our own sprites, what a spread draws in the back buffer, and the
// registration messages of the loopback field server.
#include "FeatureSession.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "features/MonsterDictionary.h"
#include "gui/CGUIRadioButton.h"
#include "objects/jObject.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "platform/FileSystem.h"
#include "platform/GfxSurface.h"
#include "support/GameFraming.h"
#include "support/MotionWriter.h"
#include "support/MonsterDictionaryTable.h"
#include "support/PumpMessages.h"
#include "support/ScopedTextTables.h"
#include "support/SpriteWriter.h"

namespace {

using fixture::MonsterRow;

// A 16-bit (A1R5G5B5) frame of one pixel value with a second value in its top-left 4 x 4.
fixture::FrameRecord Frame(int w, int h, uint16_t fill, uint16_t corner) {
    std::vector<uint16_t> px(static_cast<size_t>(w * h), fill);
    // Both loops also stop at the frame's own size, so a frame smaller than 4 x 4 is filled with
    // the corner value and nothing is written past it.
    for (int y = 0; y < 4 && y < h; ++y)
        for (int x = 0; x < 4 && x < w; ++x) px[static_cast<size_t>(y * w + x)] = corner;
    fixture::FrameRecord r;
    r.hasImage = true;
    r.image = fixture::Image16(1, w, h, px);
    return r;
}

// Writes a sprite under a bare name in the current directory. Files have to be there before the
// code that loads them runs. The ASSERT ends only this helper, so a failed write is recorded but
// the calling test goes on.
void WriteSprite(const char* name, const std::vector<fixture::FrameRecord>& frames) {
    const auto bytes = fixture::WriteSprite("mondic", "mondic", frames);
    ASSERT_TRUE(plat::fs::WriteAll((std::filesystem::current_path() / name).u16string(), bytes));
}

// Reads one raw 16-bit pixel from a frame's texture. A row starts at y times the pitch, which is
// in bytes and may be wider than the picture, and each pixel takes 2 bytes. The value is copied
// out before Unlock, since the bits are valid only while locked.
uint16_t TexPixel(const jSprite* s, int frame, int x, int y) {
    jDib16* image = s->m_Frames[static_cast<size_t>(frame)].m_pImage.get();
    plat::gfx::Texture* t = image->m_pTexture.get();
    const plat::gfx::Locked l = t->Lock();
    uint16_t v;
    std::memcpy(&v, l.bits + static_cast<size_t>(y) * l.pitch + 2 * x, 2);
    t->Unlock();
    return v;
}

class MonsterDictionaryWindow : public fixture::FeatureSession {
protected:
    // The dialog is made visible before ShowRange, because a hidden book lists nothing.
    void SetUp() override {
        FeatureSession::SetUp();
        g_Dialog50201.SetVisible(true);
        g_MonsterDictionary.ShowRange(0, 0);  // the cover: no spread, no range
    }
    // Leaves the dialog hidden, the grade and developer messages off and the dictionary reset, so
    // that a test sees only what it sets up itself.
    void ResetState() override {
        g_Dialog50201.SetVisible(false);
        g_nAccountGrade = 0;
        g_bDevMsg.Set(false);
        fixture::ResetMonsterDictionary();
        // Lines counts only lines marked as used, so freeing them all keeps one test's messages
        // out of the next one's count.
        for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg.m_abUsed[i] = false;
    }
    // Rows in groups of the first tab, each with piece 1 registered unless told otherwise.
    void Listed(const std::vector<int>& kinds, bool registered = true) {
        // The group comes from the kind's number: 1000300 gives (1000300 - 1000000) / 100 = 3.
        // ShowRange(1, 30) therefore takes in the kinds from 1000100 up to 1003099.
        std::vector<MonsterRow> rows;
        for (int k : kinds) rows.push_back({k, u"Mon", (k - 1000000) / 100, u"info", u"a", u"b", u"desc", 0});
        fixture::LoadMonsterRows(rows);
        // A kind is listed only if at least one of its pieces is registered, so with registered
        // false the records exist but the book stays empty.
        for (int k : kinds) g_MonsterDictionary.FindRecord(k)->m_abPiece[0] = registered;
    }
    static bool Shown(int id) { return g_Dialog50201.FindControl(id)->GetVisible(); }
    // Counts the used system message lines that contain the text, so a message written twice
    // counts as two.
    static int Lines(const std::u16string& text) {
        int n = 0;
        for (int i = 0; i < CSystemMsg::kLines; ++i)
            n += g_SystemMsg.m_abUsed[i] && std::u16string(g_SystemMsg.m_aszText[i]).find(text) != std::u16string::npos;
        return n;
    }
};

TEST_F(MonsterDictionaryWindow, ThreeKindsMakeTwoSpreadsAndTheLastHidesNext) {
    // Given out of order on purpose: the pages follow the kind's number, not the order of the
    // rows.
    Listed({1000300, 1000100, 1000200});
    g_MonsterDictionary.ShowRange(1, 30);
    EXPECT_EQ(g_MonsterDictionary.PageEntry(0), 1000100);
    EXPECT_EQ(g_MonsterDictionary.PageEntry(1), 1000200);
    EXPECT_EQ(g_MonsterDictionary.PageEntry(2), 1000300);
    // State 1 goes with a shown next button (50213), state 2 with a hidden one, and state 0 with
    // an empty list where both page buttons are hidden.
    EXPECT_EQ(g_nMonDicPageState, 1);
    EXPECT_TRUE(Shown(50212));
    EXPECT_TRUE(Shown(50213));
    g_MonsterDictionary.NextPage();
    // Current is the index of the left page's entry and moves by two: entries 0 and 1 make the
    // first spread, entry 2 alone the second.
    EXPECT_EQ(g_MonsterDictionary.Current(), 2);
    EXPECT_EQ(g_nMonDicPageState, 2);
    EXPECT_FALSE(Shown(50213));
    g_MonsterDictionary.PrevPage();
    EXPECT_EQ(g_MonsterDictionary.Current(), 0);
    EXPECT_EQ(g_nMonDicPageState, 1);
    EXPECT_TRUE(Shown(50213));
}

TEST_F(MonsterDictionaryWindow, FourKindsKeepNextOnTheSecondSpreadWhereItDoesNothing) {
    Listed({1000100, 1000200, 1000300, 1000400});
    g_MonsterDictionary.ShowRange(1, 30);
    g_MonsterDictionary.NextPage();
    EXPECT_EQ(g_MonsterDictionary.Current(), 2);
    // Entries 2 and 3 fill this spread. The state stays 1 here, where three kinds gave 2, so the
    // button remains shown while NextPage leaves Current at 2.
    EXPECT_EQ(g_nMonDicPageState, 1);
    EXPECT_TRUE(Shown(50213));
    g_MonsterDictionary.NextPage();
    EXPECT_EQ(g_MonsterDictionary.Current(), 2);
    EXPECT_EQ(g_nMonDicPageState, 1);
}

TEST_F(MonsterDictionaryWindow, OneKindOrNoneAndTheCover) {
    Listed({1000100, 1000200}, false);
    g_MonsterDictionary.ShowRange(1, 30);
    EXPECT_EQ(g_nMonDicPageState, 0);
    EXPECT_FALSE(Shown(50212));
    EXPECT_FALSE(Shown(50213));
    EXPECT_EQ(g_MonsterDictionary.PageEntry(0), -1);

    // Any one of the nine pieces is enough to list a kind, here the fifth. The list is built by
    // ShowRange, so the range has to be shown again before the change appears.
    g_MonsterDictionary.FindRecord(1000200)->m_abPiece[4] = 1;
    g_MonsterDictionary.ShowRange(1, 30);
    EXPECT_EQ(g_nMonDicPageState, 2);
    EXPECT_TRUE(Shown(50212));
    EXPECT_FALSE(Shown(50213));
    // A single kind is the first and the last spread at once: Current is 0 and the state is
    // already 2.
    EXPECT_EQ(g_MonsterDictionary.Current(), 0);

    g_MonsterDictionary.ShowRange(0, 0);
    EXPECT_EQ(g_MonsterDictionary.Current(), -1);
    EXPECT_EQ(g_MonsterDictionary.PageEntry(0), -1);
    EXPECT_FALSE(Shown(50212));

    // Hidden, the book lists nothing.
    g_Dialog50201.SetVisible(false);
    g_MonsterDictionary.ShowRange(1, 30);
    EXPECT_EQ(g_MonsterDictionary.PageEntry(0), -1);
}

TEST_F(MonsterDictionaryWindow, ARangeListsAtMostEightyKindsAscending) {
    std::vector<int> kinds;
    // Runs from 1000999 (i = 89) down to 1000100 (i = 0), 90 different kinds whose groups 9 to 1
    // all lie in the range shown below.
    for (int i = 89; i >= 0; --i) kinds.push_back(1000100 + i * 10 + (i % 10));
    Listed(kinds);
    g_MonsterDictionary.ShowRange(1, 30);
    // The first 80 records in file order, sorted.
    std::vector<int> want(kinds.begin(), kinds.begin() + 80);
    // The cut comes before the sort. The first 80 rows end at i = 10, kind 1000200, so that is
    // entry 0. Sorting first would have put 1000100 there and dropped the highest kinds instead.
    std::sort(want.begin(), want.end());
    for (int d = 0; d < 80; ++d) EXPECT_EQ(g_MonsterDictionary.PageEntry(d), want[static_cast<size_t>(d)]) << d;
}

TEST_F(MonsterDictionaryWindow, TheFocusedKindOpensItsSpread) {
    Listed({1000100, 1000200, 1000300, 1000400, 1000500});
    g_MonsterDictionary.FindRecord(1000400)->m_abPiece[2] = 1;
    // Piece 1100430 belongs to kind 1000400, which is entry 3. Its spread starts at the even index
    // below, so Current becomes 2.
    g_MonsterDictionary.SetFocusFromPiece(1100430);
    g_MonsterDictionary.ShowRange(1, 30);
    EXPECT_EQ(g_MonsterDictionary.Current(), 2);
    // ShowRange uses the focus up, so the next range opened starts at its first spread again.
    EXPECT_EQ(g_MonsterDictionary.FocusKind(), -1);
}

// Adds picture files to the book. The order matters: SetUp writes the files, the test loads its
// rows and registers pieces, LoadImages builds the pictures for those rows, and only then does
// ShowRange open a spread.
class MonsterDictionaryPictures : public MonsterDictionaryWindow {
protected:
    void SetUp() override {
        MonsterDictionaryWindow::SetUp();
        // Two records, pictures of 20 x 16: frame 0 white with a blue-grey corner, frame 1 red.
        WriteSprite("Mon_Dic_Image.spr", {Frame(20, 16, 0xFFFF, 0x8C63), Frame(20, 16, 0xFC00, 0xFC00)});
        // Piece k covers column band k of the picture (0xFFFF), the rest is outside it.
        std::vector<fixture::FrameRecord> mask;
        // Nine bands of two columns cover columns 0 to 17; columns 18 and 19 belong to no piece.
        // Both mask values have the top bit set, so the mask is told apart by the value 0xFFFF and
        // not by that bit.
        for (int k = 0; k < 9; ++k) {
            std::vector<uint16_t> px(20 * 16, 0x8001);
            for (int y = 0; y < 16; ++y)
                for (int x = 2 * k; x < 2 * k + 2; ++x) px[static_cast<size_t>(y * 20 + x)] = 0xFFFF;
            fixture::FrameRecord f;
            f.hasImage = true;
            f.image = fixture::Image16(1, 20, 16, px);
            mask.push_back(f);
        }
        WriteSprite("Mon_Dic_Mask.spr", mask);
        // Wider but lower than the colour frames, so that copying by either picture's size alone
        // would run past the other.
        WriteSprite("MonDic_Gray.spr", {Frame(24, 12, 0, 0)});
    }
    // One record for each page. The two groups must differ, since the kind is made from the group
    // and equal groups would give the same kind twice.
    void TwoRecords(int groupA = 1, int groupB = 2) {
        fixture::LoadMonsterRows({{1000000 + groupA * 100, u"Left", groupA, u"i", u"a", u"b", u"d", 0},
                                  {1000000 + groupB * 100, u"Right", groupB, u"i", u"a", u"b", u"d", 1}});
    }
};

TEST_F(MonsterDictionaryPictures, GreyAndPiecePicturesAreBuiltFromTheColourFrame) {
    TwoRecords();
    // m_abPiece counts from 0: index 0 is piece 1 and index 8 is piece 9.
    g_MonsterDictionary.FindRecord(1000100)->m_abPiece[0] = 1;
    g_MonsterDictionary.FindRecord(1000200)->m_abPiece[8] = 1;
    ASSERT_TRUE(g_MonsterDictionary.LoadImages());
    g_MonsterDictionary.ShowRange(1, 30);
    const jSprite* left = g_MonsterDictionary.LeftPicture();
    ASSERT_TRUE(left && left->GetFrameCount() == 1);
    // The grey frame is 24 x 12, the colour one 20 x 16: only the common 20 x 12 is written.
    EXPECT_EQ(TexPixel(left, 0, 0, 0), 0x8421);
    // White, 31 in each 5-bit channel, turns into 29 in each. The corner's 3 in each channel
    // became 1.
    EXPECT_EQ(TexPixel(left, 0, 10, 10), 0xF7BD);
    EXPECT_EQ(TexPixel(left, 0, 22, 5), 0) << "outside the colour frame the grey frame stays as it was";
    // The second record's picture comes from the red frame, so this pixel is the grey of 0xFC00
    // and not of white.
    EXPECT_EQ(TexPixel(g_MonsterDictionary.RightPicture(), 0, 10, 10), MonsterDictionary::GrayPixel(0xFC00));

    const jSprite* pieces = g_MonsterDictionary.Records()[0].m_pPieceSprite;
    // All nine piece frames are built whether the piece is registered or not: frame 4 below is
    // filled although this record has only piece 1.
    ASSERT_TRUE(pieces && pieces->GetFrameCount() == 9);
    EXPECT_EQ(TexPixel(pieces, 0, 1, 1), 0x8C63) << "inside the piece: the colour pixel";
    EXPECT_EQ(TexPixel(pieces, 0, 1, 10), 0xFFFF);
    // Column 5 lies in the band of frame 2, so frame 0 is clear there.
    EXPECT_EQ(TexPixel(pieces, 0, 5, 10), 0) << "outside the piece: clear";
    // Frame 4 covers columns 8 and 9, to the right of the 4 x 4 corner, so the plain white is
    // expected.
    EXPECT_EQ(TexPixel(pieces, 4, 9, 3), 0xFFFF);
    EXPECT_EQ(TexPixel(g_MonsterDictionary.Records()[1].m_pPieceSprite, 8, 17, 3), 0xFC00);
}

TEST_F(MonsterDictionaryPictures, AFrameCountUnlikeTheRecordCountBuildsNoPiecesAndTellsAGm) {
    // One row against the two frames of Mon_Dic_Image.spr makes the counts differ.
    fixture::LoadMonsterRows({{1000100, u"Only", 1, u"i", u"a", u"b", u"d", 0}});
    g_MonsterDictionary.FindRecord(1000100)->m_abPiece[0] = 1;
    const std::u16string line = u"[GM]Monster dictionary: the data row count and the image frame count differ.";
    g_bDevMsg.Set(true);
    // The message lines are not cleared between the passes. Grade 0 has to come first and add
    // nothing, after which grade 1 adds one line, so the expected count equals the grade in both.
    for (int grade : {0, 1}) {
        g_nAccountGrade = grade;
        // Differing counts are not a failure of the load: it still returns true.
        ASSERT_TRUE(g_MonsterDictionary.LoadImages());
        // Goes back to the cover so that the range is opened afresh in each pass.
        g_MonsterDictionary.ShowRange(0, 0);
        g_MonsterDictionary.ShowRange(1, 30);
        EXPECT_EQ(Lines(line), grade) << grade;
    }
}

TEST_F(MonsterDictionaryPictures, TheSpreadDrawsGreyPicturesColouredPiecesAndTexts) {
    TwoRecords();
    MonsterDictionaryRecord* left = g_MonsterDictionary.FindRecord(1000100);
    left->m_abPiece[0] = 1;
    g_MonsterDictionary.FindRecord(1000200)->m_abPiece[8] = 1;
    ASSERT_TRUE(g_MonsterDictionary.LoadImages());
    g_MonsterDictionary.ShowRange(1, 30);
    RenderFrame();
    // The left picture starts 78 right of and 31 below the dialog's corner, and the right one
    // another 236 to the right. The expected colours are 5-bit levels times 8: white 31 gives
    // 0xF8, its grey 29 gives 0xE8, and the grey of red is 8, giving 0x40.
    const int x = g_Dialog50201.m_x + 78, y = g_Dialog50201.m_y + 31;
    // Piece 1 (columns 0-1) in colour over the grey picture; the rest of the picture grey.
    EXPECT_EQ(Px(x + 1, y + 8), fixture::Rgb565(0xF8F8F8));
    // Column 10 belongs to piece 6, which is not registered, so the grey picture shows through.
    EXPECT_EQ(Px(x + 10, y + 8), fixture::Rgb565(0xE8E8E8));
    EXPECT_EQ(Px(x + 10, y + 13), fixture::Rgb565(0xFF0000)) << "below the grey frame: the dialog";
    // The right page: grey where its one piece is not.
    EXPECT_EQ(Px(x + 236 + 10, y + 8), fixture::Rgb565(0x404040));
}

TEST_F(MonsterDictionaryPictures, GroupTextsShowWhenAllNineAreRegistered) {
    // Shows a single record of the given group and returns how far right its group text reaches,
    // or 0 if nothing is drawn. The other texts are empty, so they add no pixels.
    const auto width = [&](int group) {
        fixture::LoadMonsterRows({{1000000 + group * 100 % 1000, u"", group, u"", u"", u"", u"", 0}});
        // The product is taken first and then the remainder: 712 gives 71200 % 1000 = 200 and kind
        // 1000200, while 950 and 0 both give kind 1000000. LoadMonsterRows runs again for each
        // group, so the equal kinds do not meet.
        MonsterDictionaryRecord& r = *g_MonsterDictionary.FindRecord(1000000 + group * 100 % 1000);
        for (uint8_t& p : r.m_abPiece) p = 1;
        EXPECT_TRUE(g_MonsterDictionary.LoadImages());
        g_MonsterDictionary.ShowRange(0, 0);
        // Groups 950 and 712 lie in this range and group 0 does not, so the last case has nothing
        // to draw.
        g_MonsterDictionary.ShowRange(700, 999);
        RenderFrame();
        // The dialog behind the text is red, so any other colour in the 40 x 14 box is text. The +
        // 1 makes a hit in the first column count as 1 and keeps 0 for no text.
        int right = 0;
        const int x0 = g_Dialog50201.m_x + 128, y0 = g_Dialog50201.m_y + 204;
        for (int y = y0; y < y0 + 14; ++y)
            for (int x = x0; x < x0 + 40; ++x)
                if (Px(x, y) != fixture::Rgb565(0xFF0000)) right = std::max(right, x - x0 + 1);
        return right;
    };
    const int unknown = width(950), known = width(712), hidden = width(0);
    EXPECT_EQ(hidden, 0);
    EXPECT_GT(known, 0) << "\"12\"";
    EXPECT_LT(known, unknown) << "\"???\" is one character longer";
}

// A page's description is written in its box of 200 pixels from x 70 (the right page's from
// x 310), centred there: it stays on its page, clear of the tabs left of the left page and of the
// left page beside the right one.
TEST_F(MonsterDictionaryPictures, EachDescriptionStaysInItsPagesBox) {
    // The two pages drawn with or without their descriptions; each row y0 .. y0 + 14 of the
    // screen kept.
    const auto spread = [&](const char16_t* desc) {
        fixture::LoadMonsterRows({{1000100, u"Left", 1, u"", u"", u"", desc, 0},
                                  {1000200, u"Right", 2, u"", u"", u"", desc, 1}});
        // Every piece of both kinds is registered, so both pages are listed and complete, and the
        // two renderings differ in nothing but the description.
        for (int32_t kind : {1000100, 1000200})
            for (uint8_t& p : g_MonsterDictionary.FindRecord(kind)->m_abPiece) p = 1;
        EXPECT_TRUE(g_MonsterDictionary.LoadImages());
        g_MonsterDictionary.ShowRange(0, 0);
        g_MonsterDictionary.ShowRange(1, 30);
        RenderFrame();
        // Keeps 14 full screen rows of 1024 pixels, one after another, so that a pixel is found at
        // row * 1024 + x.
        std::vector<uint16_t> rows;
        for (int y = g_Dialog50201.m_y + 264; y < g_Dialog50201.m_y + 278; ++y)
            for (int x = 0; x < 1024; ++x) rows.push_back(Px(x, y));
        return rows;
    };
    const std::vector<uint16_t> bare = spread(u""), written = spread(u"Naps in the moss");
    // The columns of [x0, x1) where the description changed a pixel.
    const auto columns = [&](int x0, int x1) {
        // Counts columns and not pixels: the break leaves a column at its first changed row. The
        // lower bound keeps a strip that starts left of the screen from reading outside the row.
        int n = 0;
        for (int x = std::max(x0, 0); x < x1; ++x)
            for (size_t row = 0; row < bare.size() / 1024; ++row)
                if (bare[row * 1024 + static_cast<size_t>(x)] != written[row * 1024 + static_cast<size_t>(x)]) {
                    ++n;
                    break;
                }
        return n;
    };
    for (int side = 0; side < 2; ++side) {
        // The boxes span 70 to 270 and 310 to 510 from the dialog's left edge. The strips checked
        // for stray text are therefore 30 to 70 and 270 to 310.
        const int box = g_Dialog50201.m_x + (side == 0 ? 70 : 310);
        EXPECT_GT(columns(box, box + 200), 20) << "side " << side << ": the description is not in its box";
        // (The gap between the two boxes is 40 pixels.)
        EXPECT_EQ(columns(box - 40, box), 0) << "side " << side << ": the description runs left of its box";
    }
}

TEST_F(MonsterDictionaryWindow, AMissingPictureIsReportedOncePerSpread) {
    fixture::ScopedTextTables texts({{1160129, "No picture"}}, {});
    // No picture files are loaded here, so each spread has a picture to miss. Three kinds give the
    // two spreads the test needs.
    Listed({1000100, 1000200, 1000300});
    g_MonsterDictionary.ShowRange(1, 30);
    // Drawing happens every frame, so the report has to be remembered for the spread. Three draws
    // add one line, and turning the page allows one more.
    for (int i = 0; i < 3; ++i) g_MonsterDictionary.DrawSpread();
    EXPECT_EQ(Lines(u"No picture"), 1);
    g_MonsterDictionary.NextPage();
    for (int i = 0; i < 3; ++i) g_MonsterDictionary.DrawSpread();
    EXPECT_EQ(Lines(u"No picture"), 2);
}

}  // namespace

namespace {

// The registration messages as the loopback field server sends them.
class MonsterDictionaryRegistration : public MonsterDictionaryWindow {
protected:
    // The base class leaves the window shown. It is hidden here because an open window changes
    // what a message does, and a test that needs it open shows it itself.
    void SetUp() override {
        MonsterDictionaryWindow::SetUp();
        g_Dialog50201.SetVisible(false);
    }
    // Sends one message and handles incoming ones until done holds. The condition must be false
    // beforehand and made true by this message, or the wait could end before the message is
    // handled.
    void Send(uint16_t id, const std::vector<uint8_t>& body, const std::function<bool()>& done) {
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(id, body)));
        ASSERT_TRUE(fixture::PumpMessagesUntil(done, 3000));
    }
    // Lists the registered pieces by number, 1 to 9. A kind without a record gives an empty list,
    // just as one without pieces does.
    static std::vector<int> Pieces(int kind) {
        std::vector<int> v;
        const MonsterDictionaryRecord* r = g_MonsterDictionary.FindRecord(kind);
        for (int k = 1; r && k <= 9; ++k)
            if (r->m_abPiece[k - 1]) v.push_back(k);
        return v;
    }
    // Writes the list that ties the entries of message 365 to kinds. The count is given apart from
    // the kinds, so a test can make the two disagree.
    static void MobList(const std::vector<int32_t>& kinds, uint32_t count) {
        ASSERT_TRUE(plat::fs::WriteAll((std::filesystem::current_path() / "mob.mdd").u16string(),
                                       fixture::MobListFile(kinds, count)));
    }
    // The whole state: entries of 2 bytes after the header, for the kinds of the list in order.
    static std::vector<uint8_t> State(const std::vector<std::pair<uint8_t, uint8_t>>& entries) {
        // The body has a fixed size with zeros after the given entries, so a listed kind without
        // an entry ends up with no pieces. In each pair the first byte carries pieces 7 to 9 and
        // the second the lower ones.
        std::vector<uint8_t> body(2 * MonsterDictionary::kMaxListedKinds, 0);
        for (size_t j = 0; j < entries.size(); ++j) body[2 * j] = entries[j].first, body[2 * j + 1] = entries[j].second;
        return body;
    }
    // The kind takes the first 4 bytes. The low byte comes before the high one, the reverse of the
    // pairs in State.
    static std::vector<uint8_t> One(int32_t kind, uint8_t low, uint8_t high) {
        std::vector<uint8_t> body(8, 0);
        std::memcpy(body.data(), &kind, 4);
        body[4] = low, body[5] = high;
        return body;
    }
};

TEST_F(MonsterDictionaryRegistration, TheWholeStateDoublesLowBytesAndClosesTheWindow) {
    Listed({1000100, 1000200, 1000300, 1000400}, false);
    g_MonsterDictionary.FindRecord(1000400)->m_abPiece[0] = 1;  // not in the list: cleared
    // Entry j belongs to the j-th kind here, so the first pair goes to 1000300 and not to the
    // lowest number. Kind 1000900 has no record.
    MobList({1000300, 1000100, 1000200, 1000900}, 4);
    g_Dialog50201.SetVisible(true);
    Send(365, State({{0x00, 0x45}, {0x00, 0x25}, {0x07, 0x3F}}), [] { return !g_Dialog50201.IsVisible(); });
    EXPECT_EQ(Pieces(1000300), (std::vector<int>{1, 3})) << "0x45 is taken as it is";
    // 0x25 is doubled to 0x4A, whose bits 1 and 3 are pieces 2 and 4. Its bit 6 stands for no
    // piece, just as in 0x45, so piece 7 is absent.
    EXPECT_EQ(Pieces(1000100), (std::vector<int>{2, 4}));
    // 0x3F doubled is 0x7E: pieces 2-7 then 7-9 from the first byte.
    EXPECT_EQ(Pieces(1000200), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(Pieces(1000400), std::vector<int>{});
    // Piece 1 is still missing, and eight pieces do not make a kind complete.
    EXPECT_EQ(g_MonsterDictionary.FindRecord(1000200)->m_bComplete, 0);

    // 0x7F is kept as it is and gives pieces 1 to 6, and 0x07 gives 7 to 9: all nine.
    Send(365, State({{0x07, 0x7F}}), [] { return !Pieces(1000300).empty() && Pieces(1000300).size() == 9; });
    EXPECT_EQ(g_MonsterDictionary.FindRecord(1000300)->m_bComplete, 1);
}

TEST_F(MonsterDictionaryRegistration, TheKindListIsCutAtSixHundredAndAtTheFileEnd) {
    // The filler 1009999 has no record, so only the two kinds placed on either side of the limit
    // can change.
    std::vector<int32_t> kinds(700, 1009999);
    kinds[599] = 1000100;
    kinds[600] = 1000200;
    Listed({1000100, 1000200, 1000300}, false);
    MobList(kinds, 700);
    std::vector<uint8_t> body = State({});
    // Index 1199 is the second byte of pair 599, the 600th. 0x41 is kept as it is and registers
    // piece 1.
    body[2 * 599 + 1] = 0x41;
    Send(365, body, [] { return !Pieces(1000100).empty(); });
    EXPECT_EQ(Pieces(1000100), std::vector<int>{1});
    EXPECT_EQ(Pieces(1000200), std::vector<int>{}) << "the 601st kind is not read";

    // A count larger than the file holds reads only the kinds that are there.
    MobList({1000300}, 100000);
    body = State({{0x00, 0x41}});
    // 1000100 is not in the new list, so the whole state has to clear this piece. It is set here
    // so that the check does not rest on the message before.
    g_MonsterDictionary.FindRecord(1000100)->m_abPiece[0] = 1;
    Send(365, body, [] { return !Pieces(1000300).empty(); });
    EXPECT_EQ(Pieces(1000300), std::vector<int>{1});
    EXPECT_EQ(Pieces(1000100), std::vector<int>{});
}

TEST_F(MonsterDictionaryRegistration, OneRegistrationWithTheWindowClosedChangesOnlyTheRecord) {
    Listed({1000100, 1000200}, false);
    g_MonsterDictionary.FindRecord(1000100)->m_abPiece[1] = 1;
    // Piece 2 makes the list non-empty from the start, so the wait also asks for piece 1 in front.
    // In this message 0x05 is bits 0 and 2, pieces 1 and 3, and the high byte's lowest bit is
    // piece 9; nothing is doubled.
    Send(366, One(1000100, 0x05, 0x01), [] { return !Pieces(1000100).empty() && Pieces(1000100)[0] == 1; });
    EXPECT_EQ(Pieces(1000100), (std::vector<int>{1, 3, 9})) << "a 0 bit clears piece 2";
    // With the window closed no spread is opened and no completion object is made.
    EXPECT_EQ(g_MonsterDictionary.Current(), -1);
    EXPECT_EQ(g_MonsterDictionary.FullObject(), nullptr);
}

TEST_F(MonsterDictionaryRegistration, TheNinthPieceOnTheOpenTabPlaysTheCompletion) {
    std::vector<int32_t> kinds = {1000100, 1000200, 1000300};
    Listed(kinds);
    // The completion's sprite and its two-frame motion have to be on disk before message 366
    // arrives.
    WriteSprite("MonPieceFull.spr", {Frame(8, 8, 0xFFFF, 0xFFFF), Frame(8, 8, 0xFFFF, 0xFFFF)});
    WriteSprite("Mon_Dic_Image.spr", {Frame(8, 8, 0xFFFF, 0xFFFF)});
    const auto motion = fixture::SimpleMotion({fixture::Frame(1, 0), fixture::Frame(1, 1)});
    ASSERT_TRUE(plat::fs::WriteAll((std::filesystem::current_path() / "MonPieceFull.mot").u16string(), motion));
    // Shown before the message is sent, because with the window closed only the record would
    // change.
    g_Dialog50201.SetVisible(true);
    StartSound({"sound/ETC/divination4.wav"});
    // The low byte 0xFF gives pieces 1 to 8 and the high byte 0x01 gives piece 9.
    Send(366, One(1000200, 0xFF, 0x01), [] { return Pieces(1000200).size() == 9; });
    auto* radio = dynamic_cast<CGUIRadioButton*>(g_Dialog50201.FindControl(50203));
    ASSERT_NE(radio, nullptr);
    EXPECT_TRUE(radio->GetChecked()) << "the tab of the monster is selected";
    // 1000200 is entry 1, the right page of the spread that starts at 0.
    EXPECT_EQ(g_MonsterDictionary.Current(), 0);
    const jObject* o = g_MonsterDictionary.FullObject();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->m_fScale, 2.0f);
    EXPECT_EQ(g_MonsterDictionary.FindRecord(1000200)->m_bComplete, 1);
    EXPECT_TRUE(SlotPlayed(486));
    // Entry 1 is odd: the right page.
    EXPECT_EQ(o->GetX(), g_Dialog50201.m_x + 404);
    g_Dialog50201.SetVisible(false);
    // The object goes when this update finds the dialog hidden, so the update still has to run
    // after the window is closed.
    g_MonsterDictionary.UpdateFullAnimation();
    EXPECT_EQ(g_MonsterDictionary.FullObject(), nullptr) << "hiding the window frees it";
}

}  // namespace
