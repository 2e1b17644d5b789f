// The built client, headless on the sample data against the local servers: the messenger's
// couple page (F, the room list, whose opening asks for the couple record, then the status tab)
// shows the sample's couple record with a word over each of its values, the marks of its
// couple's status and its two buttons as the sample's pictures; its divorce button opens the
// divorce window with the couple's fee, and its way to the partner reaches the field server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "features/CouplePageLabels.h"
#include "platform/ImageFile.h"
#include "scenes/CharSelectScreenRules.h"
#include "support/HeadlessRun.h"
#include "support/SampleCoupleServer.h"
#include "support/SampleFigures.h"
#include "support/SampleGuiSprites.h"
#include "support/SampleLocalRun.h"
#include "support/SampleMessengerPageArt.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"
#include "support/SampleWindowTexts.h"

namespace {

// Where the messenger stands on the 1024 x 768 screen, and its tabs' row.
constexpr int kCoupleWindowX = 287, kCoupleWindowY = 195, kCoupleTabY = 28 + 11;
constexpr int kRoomsTabX = 305 + 30, kStatusTabX = 365 + 30;

struct CoupleButton {
    const char* sprite;
    int x, y;  // in the window
};
constexpr CoupleButton kDivorce{"Btn_Msg_Divorce.spr", 160, 346}, kVisit{"btn_CoupleMove.spr", 241, 346};

// The fee the divorce window names for the sample couple (no channel, more than 30 days).
constexpr const char* kDivorceFee = "1,000,000";

// A word over one of the couple page's values, where it stands in the window: the partner's
// channel's from the status tab's chosen look, from its left edge; the page's own, from the
// string table, centred.
struct PageWord {
    std::string word;
    int x, y;
    bool own;
};
std::vector<PageWord> CouplePageWords() {
    std::vector<PageWord> words = {
        {fixture::kCoupleChannelLabel, fixture::kCoupleChannelLabelX, fixture::kCoupleChannelLabelY, false}};
    const std::vector<std::pair<int32_t, std::string>> texts = fixture::SampleWindowTexts();
    for (const CouplePageLabel& l : kCouplePageLabels)
        for (const auto& [id, text] : texts)
            if (id == l.textId) words.push_back({text, l.x - fixture::TextWidth(text) / 2, l.y, true});
    return words;
}
bool Drawn(const std::vector<std::string>& drawn, const std::string& text) {
    return std::find(drawn.begin(), drawn.end(), text) != drawn.end();
}
// The pixels near rgb where the word stands.
int WordPixels(const plat::image::Bitmap& bmp, const PageWord& w, uint32_t rgb) {
    const int x = kCoupleWindowX + w.x, y = kCoupleWindowY + w.y;
    return fixture::CountNearRgb(bmp, x, y, x + fixture::TextWidth(w.word), y + fixture::TextHeight(), rgb);
}

std::string CoupleAt(int x, int y) { return std::to_string(kCoupleWindowX + x) + " " + std::to_string(kCoupleWindowY + y); }
std::string ButtonAt(const CoupleButton& b) { return CoupleAt(b.x + 10, b.y + 6); }

std::string CouplePageScript() {
    std::string s = fixture::InTheWorldScript();
    s += fixture::WindowScript("opened", fixture::HotKeyScript("70 33"), fixture::kSampleFriendsBand.Mark(), false);
    // The room list (its sample room drawn) asks for the record, which names the partner on the
    // status tab once it has come; the page is then built again from the room list, and stands
    // once its second button, which only the record's status brings, shows.
    const std::string rooms = CoupleAt(kRoomsTabX, kCoupleTabY), status = CoupleAt(kStatusTabX, kCoupleTabY);
    s += fixture::SettledClickScript(rooms) + "drawn \"Tavern\" dump rooms\n";
    s += fixture::SettledClickScript(status) + "drawn \"" + std::string(fixture::kSampleCouplePartner) +
         "\" move 1 1\n";
    s += fixture::SettledClickScript(rooms) + "drawn \"Tavern\" move " + status + "\n" + fixture::SettledTrigger(status) + "click " + status + "\n";
    const fixture::MessengerPageLook* visit = fixture::FindMessengerPageLook(kVisit.sprite);
    s += fixture::PixelTrigger(kCoupleWindowX + kVisit.x + 2, kCoupleWindowY + kVisit.y + (visit ? visit->h / 2 : 0),
                               visit ? visit->rgb : 0) +
         "move 1 1\n+10 dump couple\n";
    // The divorce window comes last: it takes the place of the topmost window, the messenger.
    s += fixture::SettledClickScript(ButtonAt(kVisit));
    s += fixture::SettledClickScript(ButtonAt(kDivorce)) + "drawn \"" + kDivorceFee + "\" dump divorce\n";
    // Escape once the divorce window (centred) shows its confirm button settled.
    const std::string confirm = std::to_string((1024 - fixture::kCoupleDivorceW) / 2 + 42 + fixture::kButtonW / 2) + " " +
                                std::to_string((768 - fixture::kCoupleDivorceH) / 2 + 317 + fixture::kButtonH / 2);
    s += fixture::SettledTrigger(confirm) + "hold 27 1\n+100ms release 27 1\ngone \"" + std::string(kDivorceFee) + "\" dump last\n";
    return s;
}

TEST(SampleCouplePageRun, TheCouplePageShowsTheRecordAndItsButtonsDoWhatTheySay) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplecouplepage", CouplePageScript(), &run));
    EXPECT_NE(run.served.find("couple page asked"), std::string::npos) << run.served;

    plat::image::Bitmap bmp;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "couple.png", bmp));
    // Both buttons stand in their pictures (their grounds left of the captions), nothing plain.
    for (const CoupleButton& b : {kDivorce, kVisit}) {
        const fixture::MessengerPageLook* l = fixture::FindMessengerPageLook(b.sprite);
        ASSERT_NE(l, nullptr) << b.sprite;
        const int x = kCoupleWindowX + b.x + 2, y = kCoupleWindowY + b.y + l->h / 2;
        EXPECT_TRUE(fixture::NearRgb(bmp.At(x, y), l->rgb) || fixture::NearRgb(bmp.At(x, y), fixture::Shade(l->rgb, 135)))
            << b.sprite << " is not drawn where it stands";
    }
    for (const auto& [x, y] : fixture::PlainSquares(bmp, kCoupleWindowX, kCoupleWindowY, kCoupleWindowX + fixture::kMessengerW,
                                                    kCoupleWindowY + fixture::kMessengerH))
        ADD_FAILURE() << "the couple page shows a plain square at " << x << ", " << y;
    // The third status's three hearts around the portraits, where the couple banner centres
    // them (the banner stands at (120, 100) of the window).
    const struct {
        int x, y;
        uint32_t rgb;
    } hearts[] = {{120 - 56, 100 - 33, 0xF070B0}, {120 + 191, 100 + 192, 0xE05080}, {120 + 108, 100 + 254, 0xD03040}};
    for (const auto& h : hearts)
        EXPECT_TRUE(fixture::NearRgb(bmp.At(kCoupleWindowX + h.x, kCoupleWindowY + h.y), h.rgb))
            << "no heart at " << h.x << ", " << h.y << " of the couple page";
    // Each word over the page's values shows on the couple page, clear of the values, and on no
    // other page: the friends page the window opens on, the room list.
    const std::vector<PageWord> words = CouplePageWords();
    ASSERT_EQ(words.size(), 1 + std::size(kCouplePageLabels)) << "a word of the page has no sample text";
    const std::vector<std::string> drawnHere = fixture::DrawnTexts(run.dumps, "couple");
    for (const PageWord& w : words) {
        EXPECT_GT(WordPixels(bmp, w, fixture::kCoupleLabelRgb), 0) << "no \"" << w.word << "\" over its value";
        EXPECT_EQ(WordPixels(bmp, w, 0xFFFFFF), 0) << "a value runs into \"" << w.word << "\"";
        if (w.own) EXPECT_TRUE(Drawn(drawnHere, w.word)) << "\"" << w.word << "\" is not drawn";
    }
    for (const char* other : {"opened", "rooms"}) {
        plat::image::Bitmap page;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(other) + ".png"), page)) << other;
        const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, other);
        for (const PageWord& w : words) {
            EXPECT_EQ(WordPixels(page, w, fixture::kCoupleLabelRgb), 0) << "\"" << w.word << "\" shows on " << other;
            if (w.own) EXPECT_FALSE(Drawn(drawn, w.word)) << "\"" << w.word << "\" is drawn on " << other;
        }
    }
    // The record's texts: the partner, the couple's number, the kind it names none of, and where
    // the partner is (no channel).
    const std::vector<std::string> drawn = fixture::DrawnTexts(run.dumps, "couple");
    for (const std::string& t : {std::string(fixture::kSampleCouplePartner), std::to_string(fixture::kSampleCoupleNumber),
                                 std::string("None"), std::string("Unknown")}) {
        bool found = false;
        for (const std::string& d : drawn) found = found || d == t;
        EXPECT_TRUE(found) << "the couple page does not draw \"" << t << "\"";
    }
    for (const char* dump : {"rooms", "couple", "divorce", "last"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << "\"" << t << "\" drawn in " << dump;
    // The way to the partner goes to the field server, once.
    const size_t visit = run.served.find("way to the partner asked");
    EXPECT_NE(visit, std::string::npos) << run.served;
    EXPECT_EQ(run.served.find("way to the partner asked", visit + 1), std::string::npos) << run.served;
}

// The partner stands on the page in what the couple record says she wears: her portrait, right
// of the player's, shows her job's dress and not the player's. The page's divorce then opens the
// divorce window, titled, with the couple's fee.
TEST(SampleCouplePageRun, ThePartnerWearsWhatTheRecordSaysAndTheDivorceWindowIsTitled) {
    std::string s = fixture::InTheWorldScript();
    s += fixture::WindowScript("opened", fixture::HotKeyScript("70 33"), fixture::kSampleFriendsBand.Mark(), false);
    const std::string rooms = CoupleAt(kRoomsTabX, kCoupleTabY), status = CoupleAt(kStatusTabX, kCoupleTabY);
    s += fixture::SettledClickScript(rooms) + "drawn \"Tavern\" move " + status + "\n" + fixture::SettledTrigger(status) + "click " + status + "\n";
    // The record dresses the portrait as it names the partner, so the frame that draws her name
    // draws her figure.
    s += "drawn \"" + std::string(fixture::kSampleCouplePartner) + "\" dump portrait\n";
    s += fixture::SettledClickScript(ButtonAt(kDivorce)) + "drawn \"" + kDivorceFee + "\" dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplecoupleportrait", s, &run));
    plat::image::Bitmap bmp;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "portrait.png", bmp));
    // The couple banner stands at (120, 100) of the window; the portraits stand on (20, 85) and
    // (193, 85) of it, a figure upwards of its feet.
    const int feetY = kCoupleWindowY + 100 + 85, playerX = kCoupleWindowX + 120 + 20, partnerX = kCoupleWindowX + 120 + 193;
    const auto dressAt = [&](int x, uint32_t dress) {
        const int half = fixture::kFigureW / 2 + 4;
        return fixture::CountNearRgb(bmp, x - half, feetY - fixture::kFigureH - 4, x + half, feetY + 4, dress);
    };
    // The player's own portrait shows his job's dress, the one it shows most of.
    int playerJob = -1, most = 0;
    for (int job = 0; job < kJobCount; ++job)
        if (const int n = dressAt(playerX, fixture::JobColour(job)); n > most) most = n, playerJob = job;
    ASSERT_GT(most, 100) << "the player's portrait wears no job's dress";
    EXPECT_GT(dressAt(partnerX, fixture::JobColour(fixture::kSampleCouplePartnerJob)), 100)
        << "the partner's portrait does not wear her dress";
    EXPECT_LT(dressAt(partnerX, fixture::JobColour(playerJob)), 10) << "the partner stands in the player's dress";
    // The divorce window stands centred on the screen, its title in its band, nothing plain.
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "last.png", bmp));
    const int x0 = (1024 - fixture::kCoupleDivorceW) / 2, y0 = (768 - fixture::kCoupleDivorceH) / 2;
    EXPECT_GT(fixture::CountNearRgb(bmp, x0, y0, x0 + fixture::kCoupleDivorceW, y0 + 24, fixture::kWindowTitleRgb), 20)
        << "the divorce window has no title";
    for (const auto& [x, y] : fixture::PlainSquares(bmp, x0, y0, x0 + fixture::kCoupleDivorceW, y0 + fixture::kCoupleDivorceH))
        ADD_FAILURE() << "the divorce window shows a plain square at " << x << ", " << y;
    // Above the fee it says what it asks, each line in its place.
    int line = y0 + fixture::kCoupleDivorceWordsY;
    for (const char* words : fixture::kCoupleDivorceWords) {
        const int x = x0 + fixture::kCoupleDivorceWordsX;
        EXPECT_GT(fixture::CountNearRgb(bmp, x, line, x + fixture::TextWidth(words), line + fixture::TextHeight(),
                                        fixture::kCoupleLabelRgb),
                  0)
            << "the divorce window lacks \"" << words << "\"";
        line += fixture::kCoupleDivorceLineH;
    }
    for (const char* dump : {"portrait", "last"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << "\"" << t << "\" drawn in " << dump;
}

// The divorce window's two buttons stand in the shared confirm and cancel pictures; the confirm
// of a player whose money falls short of the fee says so and leaves the window up, the cancel
// closes it, and no divorce reaches the field server.
TEST(SampleCouplePageRun, TheDivorceWindowsButtonsAreDrawnAndDoWhatTheySay) {
    const int x0 = (1024 - fixture::kCoupleDivorceW) / 2, y0 = (768 - fixture::kCoupleDivorceH) / 2;
    const struct {
        const char* what;
        int number, x, y;  // in the window
    } buttons[] = {{"confirm", 261, 42, 317}, {"cancel", 186, 108, 319}};
    auto at = [&](int i) {
        return std::to_string(x0 + buttons[i].x + fixture::kButtonW / 2) + " " +
               std::to_string(y0 + buttons[i].y + fixture::kButtonH / 2);
    };
    constexpr const char* kShort = "Not enough money.";
    constexpr const char* kBoxOk = "561 402";  // the refusal box's one button
    std::string s = fixture::InTheWorldScript();
    s += fixture::WindowScript("opened", fixture::HotKeyScript("70 33"), fixture::kSampleFriendsBand.Mark(), false);
    const std::string rooms = CoupleAt(kRoomsTabX, kCoupleTabY), status = CoupleAt(kStatusTabX, kCoupleTabY);
    s += fixture::SettledClickScript(rooms) + "drawn \"Tavern\" move " + status + "\n" + fixture::SettledTrigger(status) + "click " + status + "\n";
    s += "drawn \"" + std::string(fixture::kSampleCouplePartner) + "\" move 1 1\n";
    s += fixture::SettledClickScript(ButtonAt(kDivorce)) + "drawn \"" + kDivorceFee +
         "\" move 1 1\n+2 dump divorce\n";
    s += fixture::SettledClickScript(at(0)) + "drawn \"" + kShort + "\" move 1 1\n+2 dump short\n";
    s += fixture::SettledClickScript(kBoxOk) + "gone \"" + kShort + "\" move 1 1\n+2 dump boxgone\n";
    s += fixture::SettledClickScript(at(1)) + "gone \"" + kDivorceFee + "\" move 1 1\n+2 dump closed\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplecoupledivorce", s, &run));
    plat::image::Bitmap bmp;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "divorce.png", bmp));
    for (const auto& b : buttons) {
        const int n = fixture::CountNearRgb(bmp, x0 + b.x, y0 + b.y, x0 + b.x + fixture::kButtonW, y0 + b.y + fixture::kButtonH,
                                            fixture::ButtonColour(b.number));
        EXPECT_GT(n, fixture::kButtonW * fixture::kButtonH / 2) << "the " << b.what << " button is not drawn";
    }
    for (const auto& [x, y] : fixture::PlainSquares(bmp, x0, y0, x0 + fixture::kCoupleDivorceW, y0 + fixture::kCoupleDivorceH))
        ADD_FAILURE() << "the divorce window shows a plain square at " << x << ", " << y;
    // The refusal leaves the window up; its box gone, the window still names the fee.
    bool feeShown = false;
    for (const std::string& d : fixture::DrawnTexts(run.dumps, "boxgone")) feeShown = feeShown || d == kDivorceFee;
    EXPECT_TRUE(feeShown) << "the refusal closed the divorce window";
    for (const char* dump : {"divorce", "short", "boxgone", "closed"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << "\"" << t << "\" drawn in " << dump;
    EXPECT_NE(run.served.find("couple page asked"), std::string::npos) << run.served;
    EXPECT_EQ(run.served.find("divorce asked"), std::string::npos) << "a divorce the money does not cover was sent\n"
                                                                   << run.served;
}

}  // namespace
