// Typed input reaches a limited edit box from the player and from the input method: any run of
// character bytes, key-downs, compositions with attributes, results and candidate lists goes
// through the box's gate and key handler into the IME support (the login and drop-count boxes
// through their dialogs' own key handlers, the messenger's chat line through its Enter rule), and the box is drawn after the
// steps the input marks and after its last. The buffer's caret and selection must stay inside
// its text after every step.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSeeds.h"
#include "app/ScreenGeometry.h"
#include "app/ServiceSelect.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/ChatFlood.h"
#include "gui/CGUIManager.h"
#include "gui/CIMEInput.h"
#include "media/FillSprite.h"
#include "media/device/MediaFile.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "platform/Clock.h"
#include "platform/Ime.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"
#include "support/SpriteWriter.h"
#include "ui/EditBoxEnterRules.h"

namespace {

struct Scene {
    Scene() {
        g_nCodePage = 949;
        // The input method has a context while the main window exists.
        plat::win::UseHeadless();
        plat::win::RegisterClass("VdFuzzEdit", plat::win::DefProc, 0);
        plat::win::CreateWindow("VdFuzzEdit", "edit", 0x10000000u, 0, 0, 320, 240, 0, 949);
        dev.Create(nullptr, 320, 240, true);
        dev.SetScreenTransform(320, 240);
        g_pD3DDevice = &dev;
        fonts = new jFontManager(&dev);
        static fixture::FixtureDir dir("fuzzedit");
        dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16));
        // The font goes by a short name, loaded once from its folder: every box picks its slot's
        // font by name on each draw, and comparing a whole fixture path there took a sixth of
        // every input.
        const std::filesystem::path home = std::filesystem::current_path();
        std::filesystem::current_path(dir.Path());
        for (int i = 0; i < kFontSlots; ++i) std::snprintf(g_aBitmapFontPath[i], kFontNameBytes, "%s", "f.fnt");
        fonts->SelectFont("f.fnt");
        std::filesystem::current_path(home);
        g_pFontManager = fonts;
        fixture::FrameRecord r;
        r.hasImage = true;
        r.image = fixture::Image16(1, 2, 2, std::vector<uint16_t>(4, 0xFFFF));
        MediaFile file(fixture::WriteSprite("fill", "fill", {r}), u"fill.spr");
        g_sprFill.Read(file, true);
        dialog = new CGUIDialog(40000);
        dialog->SetSize(300, 100);
        dialog->SetLocation(10, 100);
        dialog->SetVisible(true);
        // A byte-limited box, a narrow width-limited one, and a wrapping one.
        dialog->AddIMEEditBox(40001, nullptr, 12, 108, 10, 10, 120, 16, true, &boxes[0]);
        dialog->AddIMEEditBox(40002, nullptr, 100, 36, 10, 30, 60, 16, true, &boxes[1]);
        dialog->AddIMEEditBox(40003, nullptr, 200, 1800, 10, 50, 80, 40, true, &boxes[2]);
        boxes[2]->m_bMultiLine = true;
        boxes[2]->m_cLineStep = 15;
        // The boxes whose dialog gives them a key handler of their own: the login's account box
        // and the drop-count box.
        login = new CGUIDialog(30000);
        login->SetSize(300, 100);
        login->SetVisible(true);
        login->AddIMEEditBox(30001, nullptr, 24, 160, 10, 10, 160, 16, true, &own[0]);
        dropCount = new CGUIDialog(33000);
        dropCount->SetSize(200, 60);
        dropCount->SetVisible(true);
        dropCount->AddIMEEditBox(33001, nullptr, 8, 60, 10, 10, 60, 16, true, &own[1]);
        // The messenger's chat line, whose Enter sends the line (or runs its command) by the
        // game's Enter rules, with the messenger's list for the flood notices; on the virtual
        // clock, so that the flood gate decides the same way on every run of an input.
        plat::clock::UseVirtualClock(true, 10000);
        RegisterEditBoxEnterRules();
        messenger = new CGUIDialog(71542);
        messenger->SetSize(300, 200);
        messenger->SetVisible(true);
        messenger->AddListBox(71545, 10, 10, 280, 120, nullptr, 0);
        messenger->AddIMEEditBox(71548, nullptr, 400, 1200, 10, 150, 280, 16, true, &own[2]);
        messengerList = static_cast<CGUIListBox*>(messenger->GetControl(71545, GUI_CONTROL_LISTBOX));
        if (!messengerList) std::abort();
        g_GUIManager.m_Dialogs.Add(messenger);
    }
    jD3DDevice dev;
    jFontManager* fonts = nullptr;
    CGUIDialog* dialog = nullptr;
    CGUIIMEEditBox* boxes[3] = {};
    CGUIDialog* login = nullptr;
    CGUIDialog* dropCount = nullptr;
    CGUIDialog* messenger = nullptr;
    CGUIIMEEditBox* own[3] = {};
    CGUIListBox* messengerList = nullptr;
};

Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

struct Reader {
    const uint8_t* p;
    size_t n;
    bool More() const { return n > 0; }
    uint8_t Byte() {
        if (!n) return 0;
        --n;
        return *p++;
    }
    std::u16string Wide(size_t count) {
        std::u16string s;
        for (size_t i = 0; i < count && n >= 2; ++i) {
            s.push_back(static_cast<char16_t>(p[0] | (p[1] << 8)));
            p += 2;
            n -= 2;
        }
        return s;
    }
};

void Check(const CGUITextBuffer& b) {
    const int len = b.GetLength();
    if (b.GetCaret() < 0 || b.GetCaret() > len || b.GetSelStart() < 0 || b.GetSelStart() > len) std::abort();
}

}  // namespace

VD_FUZZ_PLAIN_SCHEDULE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scene& s = TheScene();
    plat::ime::ResetForTest();
    for (CGUIIMEEditBox* b : {s.boxes[0], s.boxes[1], s.boxes[2], s.own[0], s.own[1], s.own[2]}) {
        b->m_Buffer.Clear();
        b->m_nFirstVisible = 0;
    }
    // The messenger's lines and its flood gate start empty too: on the fixed clock every Enter
    // of an earlier input had counted as a fast line, so after a few inputs each Enter added a
    // mute notice, the list filled to its hundred lines, and drawing them took a third of every
    // input that drew the messenger, more the longer the run.
    s.messengerList->RemoveAllItems();
    g_MessengerFlood = ChatFloodState{};
    Reader in{data, size};
    // The first byte picks the box; the top sixteen values pick the login, drop-count and
    // messenger chat boxes.
    const uint8_t pick = in.Byte();
    CGUIIMEEditBox* box = pick >= 0xF0 ? s.own[pick % 3] : s.boxes[pick % 3];
    CGUIDialog* const owners[3] = {s.login, s.dropCount, s.messenger};
    CGUIDialog* dialog = pick >= 0xF0 ? owners[pick % 3] : s.dialog;
    dialog->RequestFocus(box);
    const plat::win::Wnd wnd = plat::win::MainWindow();
    while (in.More()) {
        const uint8_t op = in.Byte();
        switch (op % 8) {
        case 0: box->MsgProc(plat::WM_CHAR, in.Byte(), 0); break;
        case 1: {
            const uintptr_t vk = in.Byte();
            box->HandleKeyboard(plat::WM_KEYDOWN, vk, 1);
            box->MsgProc(plat::WM_KEYDOWN, vk, 1);
            break;
        }
        case 2: {
            const std::u16string text = in.Wide(in.Byte() % 24);
            std::vector<uint8_t> attrs;
            for (size_t i = 0; i < text.size() + in.Byte() % 3; ++i) attrs.push_back(in.Byte() % 4);
            plat::ime::InjectComposition(text, attrs);
            break;
        }
        case 3: plat::ime::InjectResult(in.Wide(in.Byte() % 24)); break;
        case 4: {
            std::vector<uint8_t> bytes;
            for (size_t i = in.Byte(); i > 0 && in.More(); --i) bytes.push_back(in.Byte());
            plat::ime::InjectCandidateBytes(bytes);
            break;
        }
        case 5: plat::ime::InjectEndComposition(); break;
        case 6: box->UpdateScroll(in.Byte()); break;
        default: box->m_nFirstVisible = in.Byte() % 40; break;
        }
        // What the injections posted reaches the box as the window procedure hands it on.
        plat::win::Msg m;
        while (plat::win::PeekMessage(m, true))
            if (m.msg == plat::WM_IME_COMPOSITION || m.msg == plat::WM_IME_NOTIFY || m.msg == plat::WM_CHAR)
                box->MsgProc(m.msg, m.wp, m.lp);
            else if (m.msg == plat::WM_IME_STARTCOMPOSITION || m.msg == plat::WM_IME_ENDCOMPOSITION)
                g_IMEInput.MsgProc(wnd, m.msg, m.wp, m.lp);
        Check(box->m_Buffer);
        // Drawing is most of a step's cost: a step draws when its op byte has the top bit set
        // (the op itself is its low bits), so any state can be drawn without every state paying.
        if ((op & 0x80) || !in.More()) {
            s.dev.BeginScene();
            dialog->OnRender();
            s.dev.EndScene();
        }
    }
    dialog->OnFocusOut();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Letters into the first box, a composition of two syllables with a converted clause, a
    // result, a key-down Left and Backspace, and a short candidate list.
    out->push_back({0, 0, 'a', 0, 'b', 2, 2, 0x00, 0xAC, 0x98, 0xB0, 1, 1, 1, 3, 2, 0x00, 0xAC, 0x01, 0xAC,
                    1, 37, 0, 8, 4, 8, 1, 2, 3, 4, 5, 6, 7, 8});
    // The same steps with both letters and the composition drawn as they happen.
    std::vector<uint8_t> drawn = out->back();
    for (size_t op : {1, 3, 5}) drawn[op] |= 0x80;
    out->push_back({2, 0, 'x', 0, 'y', 0, 'z', 0, '\n', 0, 'w', 6, 65, 7, 3, 1, 36, 1, 35});
    std::vector<uint8_t> many = {1};
    for (int i = 0; i < 40; ++i) many.insert(many.end(), {0, static_cast<uint8_t>('0' + i % 10)});
    out->push_back(many);
    out->push_back(drawn);
    // The first seed's steps into the login's account box and into the drop-count box, with
    // digits, Enter and Escape for the latter.
    std::vector<uint8_t> login = out->front();
    login[0] = 0xF0;
    out->push_back(login);
    out->push_back({0xF1, 0, '1', 0, '2', 0, 'x', 0, '9', 1, 13, 1, 27, 1, 8});
    // A line and a command into the messenger's chat line, each sent with Enter.
    out->push_back({0xF2, 0, 'h', 0, 'i', 1, 13, 0, '/', 0, 'w', 0, ' ', 0, 'a', 1, 13});
}
