#pragma once
// The small feature dialogs clicked through the GUI harness over the loopback field server: the
// game's own dialog objects, which the handlers reach by name, laid out by the test with solid
// sprites where the mouse can reach them, and put back empty afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "../services/ServicesSession.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "support/GameFraming.h"
#include "support/SampleMessenger.h"
#include "support/SolidSprite.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/events/features/GuildBenefits.h"

namespace fixture {

class FeatureWindowSession : public ServicesSession {
protected:
    void TearDown() override {
        DestroyGameDialogs();
        ServicesSession::TearDown();
    }
    // One of the game's dialogs, shown at (x, y) with a plain background and the game's events.
    CGUIDialog& Global(CGUIDialog& d, int id, int x, int y, int w, int h) {
        d.m_nID = id;
        d.m_pBackgroundSprite = Sprite({{w, h, 0x202020}});
        d.SetSize(w, h);
        d.SetLocation(x, y);
        d.SetCallback(GameEvent);
        d.SetVisible(true);
        g_GUIManager.m_Dialogs.Add(&d);
        BuiltGameDialogs().push_back(&d);
        return d;
    }
    // A button at (x, y) of a dialog: frame 0 red, 1 green, 2 blue.
    CGUIButton* At(CGUIDialog& d, int id, int x, int y, int w = 40, int h = 20) { return ButtonOf(&d, id, x, y, w, h); }
    CGUIRadioButton* RadioAt(CGUIDialog& d, int id, int group, int x, int y, bool checked = false) {
        CGUIRadioButton* r = nullptr;
        EXPECT_TRUE(d.AddRadioButton(id, group, x, y, Sprite({{40, 20, 0x808080}, {40, 20, 0xFFFFFF}}), 0, true, checked, &r));
        if (r) r->SetVisible(true);
        d.UpdateRects();
        return r;
    }
    CGUIStatic* StaticAt(CGUIDialog& d, int id, int x, int y, const char16_t* text = u"", jSprite* sprite = nullptr) {
        CGUIStatic* s = nullptr;
        EXPECT_TRUE(d.AddStatic(id, x, y, sprite, 0, true, &s));
        if (s) {
            s->SetText(text);
            s->SetVisible(true);
        }
        return s;
    }
    CGUISlot* SlotAt(CGUIDialog& d, int id, int x, int y) {
        CGUISlot* s = nullptr;
        EXPECT_TRUE(d.AddSlot(id, x, y, 0, 34, 34, true, &s));
        return s;
    }
    // A click on a control of one of the game's dialogs, the box from before put away.
    void TapOn(CGUIDialog& d, int id) {
        if (g_MessageBoxDialog.IsVisible()) ResetMessageBox();
        ClickOn(d.FindControl(id));
    }
    // The guild's record (messenger reply 3113) with its value and its master's name, once the
    // client holds it; the messenger connection started first.
    void GuildRecordArrives(int32_t value, const std::string& master = "") {
        PeerBytes record = MessengerRecord(3113, 332);
        std::memcpy(record.data() + 12, &value, 4);
        std::memcpy(record.data() + 48, master.data(), std::min<size_t>(master.size(), 20));
        ASSERT_TRUE(messenger.SendRecord(record));
        ASSERT_TRUE(PumpMessagesUntil([value] { return GuildPoints() == value; }, 3000));
    }
    // The donation tab's answer (948) with the fame the player may give, once it is drawn.
    void DonatableFameArrives(int32_t fame) {
        PeerBytes body(4);
        std::memcpy(body.data(), &fame, 4);
        ASSERT_TRUE(peer.SendMessage(GamePacket(948, body), true));
        ASSERT_TRUE(PumpMessagesUntil([fame] { return DonatableFame() == fame; }, 3000));
    }
    static bool Shown(CGUIDialog& d, int id) {
        CGUIControl* c = d.FindControl(id);
        return c && c->m_bVisible;
    }
};

}  // namespace fixture
