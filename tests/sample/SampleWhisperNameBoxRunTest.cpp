// The built client, headless on the sample data against the local servers: the whisper key's
// name box (') shows where the name goes, a sunken field on the box's text-entry ground around
// its edit box, the typed name stands in that field, and OK puts the name on the chat line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleGuiSprites.h"
#include "support/SampleLocalRun.h"

namespace {

constexpr char kWhisperNameBoxText[] = "Whisper to whom?";
// A friend of the sample's messenger list who is not on the map, so no name plate draws it.
constexpr char kWhisperNameBoxName[] = "Corvin";
// The box is the text-entry frame centred on the 1024 x 768 screen; its OK at (108, 59).
constexpr int kBoxX = 512 - 240 / 2, kBoxY = 384 - 110 / 2;
constexpr char kWhisperNameBoxOkAt[] = "532 397";

std::string WhisperNameBoxScript() {
    std::string s = fixture::InTheWorldScript();
    s += fixture::HotKeyScript("222 40") + "drawn \"" + kWhisperNameBoxText + "\" move 1 1\n+10 dump asked\n";
    s += std::string("+10 text \"") + kWhisperNameBoxName + "\"\n+10 dump typed\n";
    s += std::string("+10 move ") + kWhisperNameBoxOkAt + "\n+10 click " + kWhisperNameBoxOkAt + "\n";
    s += std::string("gone \"") + kWhisperNameBoxText + "\" move 1 1\n+10 dump named\n+10 dump named_after\n+0 dump last\n";
    return s;
}

// The field's inside on the screen, one pixel in from its edge.
struct FieldInside {
    int x0 = kBoxX + fixture::kEntryField.x0 + 1, y0 = kBoxY + fixture::kEntryField.y0 + 1;
    int x1 = kBoxX + fixture::kEntryField.x1 - 1, y1 = kBoxY + fixture::kEntryField.y1 - 1;
    int Area() const { return (x1 - x0) * (y1 - y0); }
};

int WhiteInField(const plat::image::Bitmap& bmp) {
    const FieldInside f;
    return fixture::CountNearRgb(bmp, f.x0, f.y0, f.x1, f.y1, 0xFFFFFF);
}

TEST(SampleWhisperNameBoxRun, TheNameBoxShowsItsFieldTheNameTypedInItAndOkPutsTheNameOnTheChatLine) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsamplewhisperfield", WhisperNameBoxScript(), &run));
    plat::image::Bitmap asked, typed;
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "asked.png", asked));
    ASSERT_TRUE(fixture::ReadPng(run.dumps / "typed.png", typed));
    const FieldInside f;
    // The empty field: its sunken ground (a caret aside) inside an edge on all four sides.
    EXPECT_GT(fixture::CountNearRgb(asked, f.x0, f.y0, f.x1, f.y1, fixture::kEntryFieldRgb), f.Area() * 9 / 10)
        << "the name box shows no field where the name goes";
    const int edgeX0 = kBoxX + fixture::kEntryField.x0, edgeX1 = kBoxX + fixture::kEntryField.x1 - 1;
    const int edgeY0 = kBoxY + fixture::kEntryField.y0, edgeY1 = kBoxY + fixture::kEntryField.y1 - 1;
    const int edge = fixture::CountNearRgb(asked, edgeX0, edgeY0, edgeX1 + 1, edgeY0 + 1, fixture::kEntryFieldEdgeRgb) +
                     fixture::CountNearRgb(asked, edgeX0, edgeY1, edgeX1 + 1, edgeY1 + 1, fixture::kEntryFieldEdgeRgb) +
                     fixture::CountNearRgb(asked, edgeX0, edgeY0, edgeX0 + 1, edgeY1 + 1, fixture::kEntryFieldEdgeRgb) +
                     fixture::CountNearRgb(asked, edgeX1, edgeY0, edgeX1 + 1, edgeY1 + 1, fixture::kEntryFieldEdgeRgb);
    // Each side counted whole, so the corners twice.
    EXPECT_EQ(edge, 2 * (edgeX1 - edgeX0 + 1) + 2 * (edgeY1 - edgeY0 + 1)) << "the field's edge is not whole";
    // The typed name is drawn inside the field, in the edit box's white.
    EXPECT_EQ(WhiteInField(asked), 0);
    EXPECT_GT(WhiteInField(typed), 20) << "the typed name is not in the field";
    // OK takes the name: the box goes and the chat line names the whisper target (the frames
    // after the box's last one).
    const std::vector<std::string> named = fixture::DrawnTexts(run.dumps, "named_after");
    EXPECT_EQ(std::count(named.begin(), named.end(), kWhisperNameBoxText), 0);
    EXPECT_NE(std::find(named.begin(), named.end(), kWhisperNameBoxName), named.end()) << "the chat line does not name the target";
}

}  // namespace
