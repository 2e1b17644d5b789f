#pragma once
// The inventory window, the storage, shop and trade windows and the input box built as the game
// builds them, on the stage of the NPC tests with the field connection at the loopback field
// server; clicks go through the dispatcher and requests are read at the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "support/MessageBoxProbe.h"
#include "support/NpcTalkStage.h"
#include "support/ScopedTextTables.h"
#include "ui/CommonUI.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"

namespace fixture {

using Bytes = std::vector<uint8_t>;

class ItemButtons : public NpcTalkStage {
protected:
    using Bytes = fixture::Bytes;
    void SetUp() override {
        NpcTalkStage::SetUp();
        Start();
        BuildCharacterDialogs();
        BuildPartyTradeDialogs();
        BuildInputBox();
        ResetMessageBox();
        g_HeldItem.Reset();
        g_MyInfoState.m_bLoaded = true;
    }
    void TearDown() override {
        g_HeldItem.Reset();
        RemoveInputBox();
        DestroyGameDialogs();
        ResetMessageBox();
        NpcTalkStage::TearDown();
    }

    // The input box of the shared interface: caption, edit box, OK and Cancel.
    static void BuildInputBox() {
        CGUIDialog& d = g_InputBoxDialog2;
        d.RemoveAllControls();
        d.m_nID = 33000;
        d.SetCallback(OnGUIEvent);
        d.SetSize(260, 100);
        d.AddStatic(33001, 34, 27, nullptr, 0, true);
        d.AddIMEEditBox(33002, nullptr, 4, 36, 22, 40, 62, 13, true);
        d.AddButton(33003, 107, 59, nullptr, 0, true);
        d.AddButton(33004, 149, 59, nullptr, 0, true);
        d.UpdateRects();
        g_GUIManager.m_Dialogs.Add(&d);
    }
    static void RemoveInputBox() {
        CGUIDialog& d = g_InputBoxDialog2;
        for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
            if (g_GUIManager.m_Dialogs[i] == &d) g_GUIManager.m_Dialogs.Remove(i);
        d.RemoveAllControls();
        d.SetVisible(false);
    }
    // The box opened for a purpose with the text typed, then its OK clicked.
    static void Answer(int purpose, const std::u16string& typed) {
        CGUIDialog& d = g_InputBoxDialog2;
        d.SetVisible(true);
        d.GetButton(33003)->m_nKeptValue = purpose;
        CGUIIMEEditBox* edit = d.GetIMEEditBox(33002);
        edit->Clear();
        edit->m_Buffer.SetText(typed.c_str(), static_cast<int>(typed.size()));
        Click(d.GetButton(33003));
    }

    static void Click(CGUIControl* c) {
        ASSERT_NE(c, nullptr);
        OnGUIEvent(EVENT_BUTTON_CLICKED, c->m_nID, c);
    }
    // A click on a control of a built dialog.
    static void ClickIn(int dialog, int id) {
        CGUIDialog* d = FindGameDialog(dialog);
        ASSERT_NE(d, nullptr);
        Click(d->FindControl(id));
    }
    static void CheckRadio(int dialog, int id) {
        CGUIDialog* d = FindGameDialog(dialog);
        ASSERT_NE(d, nullptr);
        CGUIRadioButton* r = d->GetRadioButton(id);
        ASSERT_NE(r, nullptr);
        r->SetCheckedInternal(true, true, false);
    }
    static void UncheckAll(int dialog, int first, int count) {
        CGUIDialog* d = FindGameDialog(dialog);
        for (int i = 0; i < count && d; ++i)
            if (CGUIRadioButton* r = d->GetRadioButton(first + i)) r->SetCheckedInternal(false, false, false);
    }
    static bool Shown(int dialog, int id) {
        CGUIDialog* d = FindGameDialog(dialog);
        CGUIControl* c = d ? d->FindControl(id) : nullptr;
        return c && c->GetVisible();
    }

    // Every request since the last call.
    std::vector<Bytes> Flush() { return RequestsSinceLast(); }
    // The requests of one id among them.
    std::vector<Bytes> Of(uint16_t id) {
        std::vector<Bytes> out;
        for (const Bytes& b : Flush())
            if (Id(b) == id) out.push_back(b);
        return out;
    }
    static uint16_t Id(const Bytes& b) { return static_cast<uint16_t>(b[2] | b[3] << 8); }
    static int16_t Short(const Bytes& b, size_t at) { return static_cast<int16_t>(b[at] | b[at + 1] << 8); }
    static int32_t Int(const Bytes& b, size_t at) {
        return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
    }
    static int64_t Int64(const Bytes& b, size_t at) {
        return static_cast<int64_t>(static_cast<uint32_t>(Int(b, at)) | static_cast<uint64_t>(static_cast<uint32_t>(Int(b, at + 4))) << 32);
    }
    // The newest system line and its colour and life.
    static std::u16string NewestLine() { return Line(0); }
    static uint32_t NewestColour() {
        const int i = Slot(0);
        return static_cast<uint32_t>(g_SystemMsg.m_anRed[i]) << 16 | g_SystemMsg.m_anGreen[i] << 8 | g_SystemMsg.m_anBlue[i];
    }
    static int NewestLife() { return g_SystemMsg.m_anLife[Slot(0)]; }

};

}  // namespace fixture
