// The built client, headless on the sample data against the local servers: the README's arch two
// thirds east leads into the quiz hall, where the OX quiz opens with its notice in the sample's
// words and asks its question; nothing on the way draws a text the data lacks, opens a message
// box or misses a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/HeadlessRun.h"
#include "support/SampleDressedGuard.h"
#include "support/SampleLocalRun.h"
#include "support/SampleOverlaySprites.h"
#include "support/SamplePainter.h"
#include "support/SampleWindowArt.h"

namespace {

constexpr char kQuizOpensSampleQuizHall[] = "The OX quiz begins! Stand on O or X.";
constexpr char kQuestionSampleQuizHall[] = "Is the sea salty?";
// The question board, centred on the screen.
constexpr int kBoardXSampleQuizHall = (1024 - fixture::kSampleOxBoardW) / 2, kBoardYSampleQuizHall = (768 - fixture::kSampleOxBoardH) / 2;

TEST(SampleQuizHallRun, TheQuizOpensWithItsNoticeAndItsQuestion) {
    // East past the mall's arch to the quiz hall's (x 1400-1480 of the first field), Down in it;
    // the run reaches its end only once the quiz's notice is drawn in its words.
    std::string s = fixture::InTheWorldScript() + fixture::WalkEastScript(fixture::InTheQuizHallArch()) + "+10 dump at_arch\n";
    s += "+10 hold 40 208\n+300ms release 40 208\n";
    s += std::string("drawn \"") + kQuestionSampleQuizHall + "\" dump asked\n";
    // The board in its own colours, the hall's fade-in over.
    s += fixture::PixelTrigger(kBoardXSampleQuizHall + 10, kBoardYSampleQuizHall + 10, fixture::kWindowBandRgb) + "dump board\n";
    s += std::string("drawn \"") + kQuizOpensSampleQuizHall + "\" dump opened\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplequizhall", s, &run));
    for (const std::string& line : fixture::BoxOrMissingFileLines(run.log)) ADD_FAILURE() << line;
    for (const char* name : {"at_arch", "asked", "board", "opened", "last"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
    // The question board, centred, says what it is and what its numbers are: the question's
    // number and the seconds left, each in drawn digits beside its word.
    plat::image::Bitmap board;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "board.png", board));
    const int x0 = kBoardXSampleQuizHall, y0 = kBoardYSampleQuizHall;
    EXPECT_GT(fixture::CountNearRgb(board, x0, y0, x0 + fixture::kSampleOxBoardW, y0 + 24, fixture::kWindowTitleRgb), 20)
        << "the board has no title";
    const struct {
        const char* what;
        int x, y, digits;
        const char* label;
    } numbers[] = {{"the question's number", fixture::kSampleOxNumberX, fixture::kSampleOxNumberY, 1, fixture::kSampleOxNumberLabel},
                   {"the seconds left", fixture::kSampleOxSecondsX, fixture::kSampleOxSecondsY, 2, fixture::kSampleOxSecondsLabel}};
    for (const auto& n : numbers) {
        const int x = x0 + n.x, y = y0 + n.y;
        EXPECT_GT(fixture::CountNearRgb(board, x, y, x + 16 * n.digits + 12, y + fixture::kSampleOxDigitH, fixture::kSampleOxDigitRgb), 5)
            << n.what << " is not drawn in digits";
        const int lx = x - 4 - fixture::TextWidth(n.label);
        EXPECT_GT(fixture::CountNearRgb(board, lx, y + 2, x - 4, y + 2 + fixture::TextHeight(), fixture::kWindowLabelRgb), 0)
            << "no \"" << n.label << "\" before " << n.what;
    }
}

}  // namespace

// The dressed guard stands in the quiz hall too, at its far end: walked to back from the hall's
// east end once the quiz has asked, the talk key beside him opens his own talk (his name over
// it, not the plain NPC's of his id by which it is reached), and Escape closes it; a few steps
// west he is seen in his coat and helmet.
namespace {

constexpr char kGuardSpeechSampleQuizHall[] = "Well met, Alder. The road east is safe today.";

TEST(SampleQuizHallRun, TheDressedGuardInTheHallTalksByTheKey) {
    std::string s = fixture::InTheWorldScript() + fixture::WalkEastScript(fixture::InTheQuizHallArch());
    s += "+10 hold 40 208\n+300ms release 40 208\n";
    s += std::string("drawn \"") + kQuestionSampleQuizHall + "\" move 1 1\n";
    s += fixture::WalkEastScript(fixture::AtTheEastEnd()) + fixture::WalkWestScript(fixture::BesideTheDressedGuard());
    s += std::string("+10 hold 32 57\n+100ms release 32 57\ndrawn \"") + kGuardSpeechSampleQuizHall +
         "\" move 1 1\n+2 dump talk\n";
    s += std::string("+10 hold 27 1\n+100ms release 27 1\ngone \"") + kGuardSpeechSampleQuizHall +
         "\" move 1 1\n+2 dump closed\n+2 dump after\n";
    s += fixture::WalkWestScript(fixture::AFewStepsWestOfTheDressedGuard()) + "+2 dump seen\n+10 dump last\n";
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplequizguard", s, &run));
    const std::vector<std::string> talk = fixture::DrawnTexts(run.dumps, "talk");
    const auto draws = [&talk](const std::string& text) {
        for (const std::string& t : talk)
            if (t == text) return true;
        return false;
    };
    EXPECT_TRUE(draws(kGuardSpeechSampleQuizHall)) << "his speech";
    EXPECT_TRUE(draws("Warehouse")) << "his answer";
    EXPECT_TRUE(draws(fixture::kSampleGuardName)) << "his name over his talk";
    EXPECT_FALSE(draws("guard post")) << "not the plain NPC's";
    for (const char* name : {"talk", "after"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, name)))
            ADD_FAILURE() << name << " draws \"" << t << "\"";
    for (const std::string& t : fixture::DrawnTexts(run.dumps, "after"))
        EXPECT_NE(t, kGuardSpeechSampleQuizHall) << "his talk is gone";
    plat::image::Bitmap seen;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "seen.png", seen));
    EXPECT_GT(fixture::DressedGuardPixels(seen, fixture::kSampleGuardCoatRgb), 100) << "his coat";
    EXPECT_GT(fixture::DressedGuardPixels(seen, fixture::kSampleGuardHelmetRgb), 10) << "his helmet";
}

}  // namespace
