#pragma once
// The community windows' tests: the field connection at the loopback field server and the
// messenger connection at the loopback messenger server, the game's dialogs built, and buttons
// and edit boxes placed on them so that the mouse can click them.
#include "../AnswerSession.h"

#include <string>

#include "gui/CGUIIMEEditBox.h"
#include "support/LooseDialogs.h"
#include "ui/GameDialogs.h"

namespace fixture {

class CommunityPagesSession : public AnswerSession {
protected:
    void SetUp() override {
        AnswerSession::SetUp();
        BuildCommunityDialogs();
        BuildMessengerDialogs();
        BuildNoticeDialogs();
        BuildResetExchangeDialogs();
        BuildPartyTradeDialogs();
        BuildMailDialogs();
        StartField();
        ASSERT_TRUE(StartMessenger());
    }
    void TearDown() override {
        DestroyGameDialogs();
        m_loose.Restore();
        AnswerSession::TearDown();
    }
    // A button with a drawn sprite on a dialog, the dialog shown.
    CGUIButton* Place(CGUIDialog& d, int id, int x = 10, int y = 70) {
        m_loose.Touch(d);
        d.SetVisible(true);
        // Without the sample sprite of its background the dialog has no size to be hit in.
        if (d.m_width < 400 || d.m_height < 400) d.SetSize(400, 400);
        CGUIButton* b = d.GetButton(id);
        // A built button without its sample sprite has no size: it is placed again with one.
        if (b && (b->m_width <= 0 || b->m_height <= 0)) {
            d.RemoveControl(id);
            b = nullptr;
        }
        if (!b)
            EXPECT_TRUE(d.AddButton(id, x, y, Sprite({{30, 16, 0xFF0000}, {30, 16, 0xFF0000}, {30, 16, 0xFF0000}}), 0,
                                    true, &b));
        d.UpdateRects();
        return b;
    }
    void Press(CGUIDialog& d, int id, int x = 10, int y = 70) { ClickOn(Place(d, id, x, y)); }
    CGUIIMEEditBox* Edit(CGUIDialog& d, int id, int y = 40) {
        m_loose.Touch(d);
        CGUIIMEEditBox* e = d.GetIMEEditBox(id);
        if (!e) EXPECT_TRUE(d.AddIMEEditBox(id, nullptr, 1000, 1000, 10, y, 150, 14, true, &e));
        return e;
    }
    void Type(CGUIDialog& d, int id, const std::u16string& text, int y = 40) {
        if (CGUIIMEEditBox* e = Edit(d, id, y)) e->SetText(text.c_str());
    }
    static std::u16string Typed(CGUIDialog& d, int id) {
        char16_t buf[1024] = {};
        if (CGUIIMEEditBox* e = d.GetIMEEditBox(id)) e->GetText(buf, 1024);
        return buf;
    }
    // The field requests of an id since the session started, once at least n of them came.
    std::vector<Bytes> FieldSent(uint16_t id, size_t n) {
        PumpMessagesUntil([&] { return SentOfNow(id) >= n; }, 3000);
        return SentOf(id);
    }

private:
    LooseDialogs m_loose;
    size_t SentOfNow(uint16_t id) {
        size_t k = 0;
        const auto all = peer.Requests();
        for (size_t i = m_before; i < all.size(); ++i)
            if (all[i].packet.size() >= 4 && (all[i].packet[2] | all[i].packet[3] << 8) == id) ++k;
        return k;
    }
};

}  // namespace fixture
