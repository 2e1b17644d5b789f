#pragma once
// The auction, exchange shop and cash purchase windows clicked through the GUI harness, with
// the field connection at the loopback field server: windows of the test's own with the
// controls the handlers read, the requests compared byte for byte, the refusals by the texts
// of the test's string table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../../windows/ButtonsSession.h"
#include "game/MyInfoState.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "support/MessageBoxProbe.h"
#include "support/ScopedTextTables.h"
#include "ui/CGUIListBoxMCol.h"

namespace fixture {

class ServicesSession : public ButtonsSession {
protected:
    // The other suites' system lines come back afterwards.
    void SetUp() override {
        ButtonsSession::SetUp();
        m_savedLines = g_SystemMsg;
        for (int i = 0; i < CSystemMsg::kLines; ++i) g_SystemMsg.m_abUsed[i] = 0;
        g_SystemMsg.m_nCount = 0;
    }
    void TearDown() override {
        g_SystemMsg = m_savedLines;
        ButtonsSession::TearDown();
    }
    // A 16 x 16 button of a shown dialog, placed in a column so each has its own place.
    CGUIButton* Btn(CGUIDialog* d, int id) {
        const int n = d->GetControlCount();
        return ButtonOf(d, id, 4 + 44 * (n % 8), 4 + 24 * (n / 8), 40, 20);
    }
    static CGUIStatic* StaticOf(CGUIDialog* d, int id, const char16_t* text) {
        CGUIStatic* s = nullptr;
        EXPECT_TRUE(d->AddStatic(id, 0, 300, nullptr, 0, true, &s));
        if (s) s->SetText(text);
        return s;
    }
    static CGUIIMEEditBox* EditOf(CGUIDialog* d, int id, const char16_t* text) {
        CGUIIMEEditBox* e = nullptr;
        EXPECT_TRUE(d->AddIMEEditBox(id, u"", 40, 400, 0, 320, 100, 16, true, &e));
        if (e) e->SetText(text);
        return e;
    }
    static CGUIListBoxMCol* ListOf(CGUIDialog* d, int id) {
        CGUIListBoxMCol* l = nullptr;
        EXPECT_TRUE(d->AddListBoxMCol(id, 0, 400, 200, 20, 10, &l));
        return l;
    }
    // Clicks the control of a shown dialog by id; a box left from before is put away first, as
    // the player would, so that it does not cover the window.
    void Tap(CGUIDialog* d, int id) {
        if (g_MessageBoxDialog.IsVisible()) ResetMessageBox();
        ClickOn(d->FindControl(id));
    }
    // Clicks an answer button of the box shown now.
    void Yes(int id) { ClickOn(BoxButton(id)); }
    static void Hold(int page, int slot, int32_t item, int16_t count = 1) {
        g_MyInfoState.m_aInven[page - 1][slot].nItemID = item;
        g_MyInfoState.m_aInven[page - 1][slot].sCount = count;
    }
    static void FillPage(int page, int32_t item) {
        for (int s = 0; s < MyInfoState::kInvenSlots; ++s) Hold(page, s, item);
    }
    static void Put64(Bytes& b, size_t at, int64_t v) {
        for (int i = 0; i < 8; ++i) b[at + i] = uint8_t(uint64_t(v) >> (8 * i));
    }
    static int32_t Int(const Bytes& b, size_t at) {
        return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
    }
    static void PutText(Bytes& b, size_t at, const std::string& s) { std::memcpy(b.data() + at, s.data(), s.size()); }
    // An empty request of an id and length, sequence 0.
    static Bytes Blank(uint16_t id, uint16_t length) {
        Bytes b = Header(id, length, 0);
        b.resize(length, 0);
        return b;
    }
    // The box shows the kind with exactly the text.
    static bool Refused(const std::u16string& text) {
        return MessageBoxShows(31102) && MessageBoxText() == text;
    }

    CSystemMsg m_savedLines;
};

}  // namespace fixture
