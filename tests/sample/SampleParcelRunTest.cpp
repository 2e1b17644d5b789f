// The built client, headless on the sample data against the local servers: the elder's parcel
// service. Each of its three pages shows only its own buttons, and each button does what it
// says: the received list is asked for (722) and shows the parcel waiting, Take asks for it
// (721), Clear empties the send form, Send asks whether the recipient can receive (631) and,
// answered, sends the parcel with its money (719), and Cancel closes the window. The local
// field server logs each request with its bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "support/HeadlessRun.h"
#include "support/SampleItemIcons.h"
#include "support/SampleLocalRun.h"
#include "support/SampleNpcWindowArt.h"
#include "support/SamplePainter.h"
#include "support/SampleParcelServer.h"
#include "support/SampleWindowArt.h"

namespace {

// The window at (352, 229): its tabs, buttons and edit boxes on the 1024 x 768 screen.
constexpr int kParcelX = 352, kParcelY = 229;
struct ParcelRunBox {
    int x, y, w, h;
    uint32_t rgb;  // the ground of its picture in the sample
    std::string At() const { return std::to_string(kParcelX + x + w / 2) + " " + std::to_string(kParcelY + y + h / 2); }
    int Pixels(const plat::image::Bitmap& bmp) const {
        return fixture::CountNearRgb(bmp, kParcelX + x, kParcelY + y, kParcelX + x + w, kParcelY + y + h, rgb);
    }
};
const ParcelRunBox kSendTab{10, 28, 64, 22, 0}, kReceiveTab{77, 28, 64, 22, 0}, kPetTab{144, 28, 64, 22, 0};
const ParcelRunBox kSend{112, 278, 54, 22, 0x306040}, kCancel{170, 278, 54, 22, 0x603030},
    kTake{112, 279, 54, 22, 0x306040}, kClear{141, 232, 54, 20, 0x405070}, kDiscard{281, 184, 16, 16, 0x505050};
// The main colour of the picture of the parcel waiting in the received list.
uint32_t WaitingParcelRgbParcelRun() {
    const int32_t item = fixture::SampleParcels().front().itemId;
    for (const fixture::SampleItemIcon& icon : fixture::SampleWeaponIcons())
        if (icon.id == item) return icon.rgb;
    return 0;
}
const ParcelRunBox kWithMoney{138, 163, 16, 16, 0}, kMoney{173, 162, 104, 16, 0}, kRecipient{170, 206, 114, 16, 0}, kFirstParcel{56, 141, 32, 32, 0},
    kSecondParcel{94, 141, 32, 32, 0};

std::string ClickParcelRun(const ParcelRunBox& b) { return "+10 move " + b.At() + "\n+10 click " + b.At() + "\n"; }

// The send form filled: the money, then the recipient (a name nobody on the map wears).
std::string FillParcelRun() {
    return ClickParcelRun(kMoney) + "+10 text \"100\"\ndrawn \"100\" move 1 1\n" + ClickParcelRun(kRecipient) +
           "+10 text \"Wren\"\n";
}

std::string ParcelScript() {
    std::string s = fixture::InTheWorldScript() + fixture::WalkWestScript(fixture::BesideTheElder());
    s += "+10 hold 32 57\n+100ms release 32 57\ndrawn \"Go to the helper\" move 453 397\n+10 click 453 397\n";
    s += "pixel 473 237 FFE0A0 move 1 1\n+2 dump send\n";
    // The send form filled, then cleared (each dump lists what its own frame drew).
    s += FillParcelRun() + "drawn \"Wren\" move 1 1\n+2 dump filled\n" + ClickParcelRun(kClear);
    s += "gone \"Wren\" move 1 1\n+2 dump clearing\n+2 dump cleared\n";
    // Filled again as a player would: Clear also took the tick off the money, so it is ticked,
    // the money box clicked and typed into, the recipient named; then sent. Once the parcel is
    // on its way the form empties.
    s += ClickParcelRun(kWithMoney) + FillParcelRun() + "drawn \"Wren\" move 1 1\n+2 dump refilled\n" + ClickParcelRun(kSend);
    s += "gone \"Wren\" move 1 1\n+2 dump sending\n+2 dump sent\n";
    // The received list: asked for, it comes with the second player's blade in its first slot,
    // which is picked and taken.
    s += ClickParcelRun(kReceiveTab) + fixture::PixelTrigger(424, 384, WaitingParcelRgbParcelRun()) +
         "move 1 1\n+2 dump receive\n";
    // Each parcel picked names whom it is from, the trader's name filling its whole field.
    s += ClickParcelRun(kSecondParcel) + "drawn \"" + fixture::kSampleParcelLongSender + "\" move 1 1\n+2 dump fromlong\n";
    s += ClickParcelRun(kFirstParcel) + "drawn \"" + fixture::SampleParcels().front().sender + "\" move 1 1\n+2 dump fromshort\n";
    s += ClickParcelRun(kTake);
    // The pet page (its reset button back); Cancel then closes the window (the bag beside it stays).
    s += ClickParcelRun(kPetTab) + "pixel 496 464 425173 move 1 1\n+2 dump pet\n" + ClickParcelRun(kCancel);
    s += "pixel 473 237 4a6d8c move 1 1\n+2 dump closed\n+10 dump last\n";
    return s;
}

// A request as the client builds it, in the servers' log form: the header (magic 0x0105, id,
// length, check word, the sequence word zeroed as the servers log it) and the body.
std::string ParcelRequestLine(uint16_t id, const std::vector<uint8_t>& body) {
    const uint16_t length = static_cast<uint16_t>(12 + body.size()), check = static_cast<uint16_t>(0x0105 + id + length);
    std::vector<uint8_t> bytes = {0x05, 0x01, static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8),
                                  static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                                  static_cast<uint8_t>(check), static_cast<uint8_t>(check >> 8), 0, 0, 0, 0};
    bytes.insert(bytes.end(), body.begin(), body.end());
    std::string line = "parcel request " + std::to_string(id) + ":";
    for (uint8_t b : bytes) {
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02x", b);
        line += hex;
    }
    return line + "\n";
}

std::vector<uint8_t> ParcelRunName(const char* name, size_t bytes) {
    std::vector<uint8_t> out(bytes, 0);
    for (size_t i = 0; name[i] && i + 1 < bytes; ++i) out[i] = static_cast<uint8_t>(name[i]);
    return out;
}

bool DrawsParcelRun(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(SampleParcelRun, EachPageShowsItsOwnButtonsAndEachButtonDoesWhatItSays) {
    fixture::SampleLocalRunResult run;
    ASSERT_NO_FATAL_FAILURE(fixture::RunOnSampleLocalServers("vdsampleparcel", ParcelScript(), &run));
    plat::image::Bitmap send, receive, pet, closed;
    for (auto [name, bmp] : {std::pair{"send", &send}, {"receive", &receive}, {"pet", &pet}, {"closed", &closed}})
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(name) + ".png"), *bmp)) << name;
    // Send and Take share a place a pixel apart: Send's picture on the send and pet pages, Take's
    // (another caption) on the received list's.
    auto sameBox = [](const plat::image::Bitmap& a, const plat::image::Bitmap& b, const ParcelRunBox& box) {
        for (int y = kParcelY + box.y; y < kParcelY + box.y + box.h; ++y)
            for (int x = kParcelX + box.x; x < kParcelX + box.x + box.w; ++x)
                if ((a.At(x, y) & 0xFFFFFF) != (b.At(x, y) & 0xFFFFFF)) return false;
        return true;
    };
    EXPECT_GT(kSend.Pixels(send), 500) << "the send page shows Send";
    EXPECT_TRUE(sameBox(send, pet, kSend)) << "the pet page shows Send as the send page does";
    EXPECT_GT(kTake.Pixels(receive), 500) << "the received list shows Take";
    EXPECT_FALSE(sameBox(send, receive, kTake)) << "Take is not shown on the send page";
    const struct {
        const char* name;
        const ParcelRunBox& box;
        bool onSend, onReceive, onPet;
    } shown[] = {{"Clear", kClear, true, false, true}, {"the discard button", kDiscard, false, true, false},
                 {"Cancel", kCancel, true, true, true}};
    for (const auto& b : shown) {
        EXPECT_EQ(b.box.Pixels(send) > 100, b.onSend) << b.name << " on the send page";
        EXPECT_EQ(b.box.Pixels(receive) > 100, b.onReceive) << b.name << " on the received list";
        EXPECT_EQ(b.box.Pixels(pet) > 100, b.onPet) << b.name << " on the pet page";
    }
    // The received list's first slot shows the blade's light picture.
    int light = 0;
    for (int y = kParcelY + kFirstParcel.y; y < kParcelY + kFirstParcel.y + 32; ++y)
        for (int x = kParcelX + kFirstParcel.x; x < kParcelX + kFirstParcel.x + 32; ++x) {
            const uint32_t p = receive.At(x, y);
            light += (p >> 16 & 0xFF) > 0x90 && (p >> 8 & 0xFF) > 0x90 && (p & 0xFF) > 0x90 ? 1 : 0;
        }
    EXPECT_GT(light, 10) << "the parcel's blade in the received list";
    // The sender's name, however long, leaves the page's words whole: none of its white falls on
    // them, nor does the frame round the parcel picked, and the name is drawn on its line.
    for (const char* dump : {"fromlong", "fromshort"}) {
        plat::image::Bitmap picked;
        ASSERT_TRUE(fixture::ReadPng(run.dumps / (std::string(dump) + ".png"), picked)) << dump;
        for (const fixture::SampleParcelWord& w : fixture::SampleParcelPages()[1].words) {
            // The rows the word's letters take in its line.
            const int x0 = kParcelX + w.x, x1 = x0 + fixture::TextWidth(w.text);
            int top = -1, bottom = -1;
            for (int y = kParcelY + w.y; y < kParcelY + w.y + fixture::TextHeight(); ++y)
                if (fixture::CountNearRgb(picked, x0, y, x1, y + 1, fixture::kSampleParcelWordRgb) > 0) {
                    if (top < 0) top = y;
                    bottom = y + 1;
                }
            ASSERT_GE(top, 0) << w.text << " is not drawn in " << dump;
            EXPECT_EQ(fixture::CountNearRgb(picked, x0, top, x1, bottom, 0xFFFFFF), 0) << "the name runs over " << w.text << " in " << dump;
            EXPECT_EQ(fixture::CountNearRgb(picked, x0, top, x1, bottom, fixture::kWindowTitleRgb), 0)
                << "the frame runs over " << w.text << " in " << dump;
        }
        EXPECT_GT(fixture::CountNearRgb(picked, kParcelX + 10, kParcelY + fixture::kSampleParcelValueY, kParcelX + 310,
                                        kParcelY + fixture::kSampleParcelValueY + fixture::TextHeight(), 0xFFFFFF),
                  0)
            << "no name on its line in " << dump;
    }
    // Clear empties the form; Send empties it once the parcel is on its way.
    EXPECT_TRUE(DrawsParcelRun(fixture::DrawnTexts(run.dumps, "filled"), "100"));
    for (const char* dump : {"cleared", "sent"}) {
        const std::vector<std::string> texts = fixture::DrawnTexts(run.dumps, dump);
        EXPECT_FALSE(DrawsParcelRun(texts, "Wren")) << dump;
        EXPECT_FALSE(DrawsParcelRun(texts, "100")) << dump;
    }
    // Cancel closes the window: its title band is gone.
    EXPECT_EQ(fixture::CountNearRgb(closed, 352, 229, 672, 253, fixture::kWindowTitleRgb), 0);
    for (const char* dump : {"send", "receive", "fromlong", "fromshort", "pet", "filled", "sent"})
        for (const std::string& t : fixture::PlaceholderTexts(fixture::DrawnTexts(run.dumps, dump)))
            ADD_FAILURE() << dump << " draws \"" << t << "\"";

    // The requests, in order, as the local field server received them.
    std::vector<uint8_t> parcel(36, 0);
    parcel[1] = parcel[2] = 0xFF;  // no item: page and slot 0xFF
    parcel[8] = 100;               // the money, a 64-bit value at byte 20
    const std::vector<uint8_t> recipient = ParcelRunName("Wren", 20);
    std::copy(recipient.begin(), recipient.end(), parcel.begin() + 16);
    const std::string requests[] = {ParcelRequestLine(631, recipient), ParcelRequestLine(719, parcel),
                                    ParcelRequestLine(722, {}), ParcelRequestLine(721, {0, 0, 0, 0})};
    size_t from = 0;
    for (const std::string& r : requests) {
        const size_t at = run.served.find(r, from);
        EXPECT_NE(at, std::string::npos) << "expected after what came before: " << r << run.served;
        if (at != std::string::npos) from = at + r.size();
    }
    EXPECT_EQ(run.served.find("parcel request 722", run.served.find("parcel request 722") + 1), std::string::npos)
        << "the received list is asked for once";
}

}  // namespace
