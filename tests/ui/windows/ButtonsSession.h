#pragma once
// The windows' buttons clicked through the GUI harness, with the field connection at the
// loopback field server: shown dialogs of the test's own with buttons where the mouse can
// reach them, the requests compared byte for byte, the texts of the test's string table.
#include <gtest/gtest.h>

#include "../AnswerSession.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "net/PacketRecords.h"
#include "support/MyInfoStateReset.h"

namespace fixture {

class ButtonsSession : public AnswerSession {
protected:
    void SetUp() override {
        AnswerSession::SetUp();
        ResetMyInfoState();
        StartField();
    }
    void TearDown() override {
        ResetMyInfoState();
        AnswerSession::TearDown();
    }
    // A shown dialog of the size at (x, y).
    CGUIDialog* Window(int id, int x = 0, int y = 0, int w = 400, int h = 200) {
        CGUIDialog* d = MakeDialog(id, x, y, w, h);
        d->SetVisible(true);
        return d;
    }
    // A 40 x 20 button of a dialog at (x, y) inside it, shown.
    CGUIButton* ButtonOf(CGUIDialog* d, int id, int x = 10, int y = 10, int w = 40, int h = 20) {
        CGUIButton* b = nullptr;
        EXPECT_TRUE(d->AddButton(id, x, y, Sprite({{w, h, 0xFF0000}, {w, h, 0x00FF00}, {w, h, 0x0000FF}}), 0, true, &b));
        b->SetVisible(true);
        d->UpdateRects();
        return b;
    }
    CGUICheckBox* CheckOf(CGUIDialog* d, int id, int x, int y, bool checked) {
        CGUICheckBox* c = nullptr;
        EXPECT_TRUE(d->AddCheckBox(id, x, y, Sprite({{20, 20, 0x808080}, {20, 20, 0xFFFFFF}}), 0, true, checked, &c));
        c->SetVisible(true);
        d->UpdateRects();
        return c;
    }
    // The whole request: the header with the sequence, the body bytes, zeros up to the length.
    static Bytes Request(uint16_t id, uint16_t length, uint32_t seq, const std::vector<std::pair<size_t, int64_t>>& ints,
                         int width = 2) {
        Bytes b = Header(id, length, seq);
        b.resize(length, 0);
        for (const auto& [at, v] : ints)
            for (int i = 0; i < width; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
        return b;
    }
    // The requests since the start or the last Mark once a marker of the test's own (449,
    // header only) sent after them has arrived; the markers left out.
    std::vector<Bytes> SentSoFar() {
        constexpr uint16_t kMarker = 449;
        uint8_t marker[12];
        EXPECT_TRUE(InitRecord(kMarker, marker, sizeof marker));
        auto markers = [&] {
            size_t n = 0;
            for (const auto& r : peer.Requests()) n += r.packet.size() >= 4 && (r.packet[2] | r.packet[3] << 8) == kMarker;
            return n;
        };
        const size_t before = markers();
        g_FieldServer.Send(marker, sizeof marker);
        EXPECT_TRUE(PumpMessagesUntil([&] { return markers() > before; }, 3000));
        std::vector<Bytes> out;
        const auto all = peer.Requests();
        for (size_t i = m_before; i < all.size(); ++i)
            if ((all[i].packet[2] | all[i].packet[3] << 8) != kMarker) out.push_back(all[i].packet);
        return out;
    }
    // The requests of an id since the start or the last Mark.
    std::vector<Bytes> SentIds(uint16_t id) {
        std::vector<Bytes> out;
        for (const Bytes& b : SentSoFar())
            if ((b[2] | b[3] << 8) == id) out.push_back(b);
        return out;
    }
};

}  // namespace fixture
