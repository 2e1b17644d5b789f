// The IME path on arbitrary input: compositions with any units and attributes, results of any
// length, raw candidate lists (every count and offset of any value), WM_CHAR bytes, editing
// keys, game-master pastes of any text into a box with a width limit, and the UTF-8 editing
// and input texts the window layer hands over, all through the message queue. The buffer's caret stays inside its text, a paste never leaves the text wider
// than the limit, and every getter stays inside what it was given.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSeeds.h"
#include "app/ServiceSelect.h"
#include "core/AccountGrade.h"
#include "core/ClientFolder.h"
#include "core/Edition.h"
#include "media/device/BaseSpriteSet.h"
#include "gui/CGUITextBuffer.h"
#include "gui/CIMEInput.h"
#include "gui/MessageBox.h"
#include "media/device/jD3DDevice.h"
#include "media/text/jFontManager.h"
#include "platform/Clipboard.h"
#include "platform/Ime.h"
#include "platform/WinCodes.h"
#include "platform/Window.h"
#include "support/FixtureDir.h"
#include "support/FntWriter.h"

namespace {

namespace ime = plat::ime;

intptr_t Proc(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    g_IMEInput.MsgProc(wnd, msg, wp, lp);
    return 0;
}

struct Scene {
    Scene() {
        plat::win::UseHeadless();
        dev.Create(nullptr, 320, 240, true);
        g_pD3DDevice = &dev;
        fonts = new jFontManager(&dev);
        static fixture::FixtureDir dir("fuzzime");
        const std::string path = dir.Write("f.fnt", fixture::WriteFnt(fixture::MakeTestGlyphs(12, 16), 16)).string();
        fonts->SelectFont(path.c_str());
        // Every font slot names the loaded font, so that the notices measure with it instead
        // of failing to load an unnamed font (and losing the current one) at each notice.
        for (auto& slot : g_aBitmapFontPath) std::snprintf(slot, sizeof slot, "%s", path.c_str());
        g_pFontManager = fonts;
        plat::win::RegisterClass("FuzzIme", Proc, 0);
        wnd = plat::win::CreateWindow("FuzzIme", "ime", 0x10000000u, 0, 0, 100, 100, 0, 949);
        plat::win::SetFocus(wnd);
        g_IMEInput.OnInputLangChange(wnd, 0, ime::kLayoutKorean);
    }
    jD3DDevice dev;
    jFontManager* fonts = nullptr;
    plat::win::Wnd wnd = 0;
};

Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

struct Input {
    const uint8_t* p;
    size_t n;
    uint8_t Byte() {
        if (n == 0) return 0;
        --n;
        return *p++;
    }
    char16_t Unit() { return static_cast<char16_t>(Byte() | (Byte() << 8)); }
    std::u16string Units(size_t count) {
        std::u16string s;
        for (size_t i = 0; i < count && n > 0; ++i) s.push_back(Unit());
        return s;
    }
};

void Drain() {
    plat::win::Msg m;
    while (plat::win::PeekMessage(m, true)) plat::win::Dispatch(m);
}

constexpr int kOwners[] = {1, 15106, 70694, 70695, 70722, 70774, 70778, 71166, 71686, 24011, 33002, 20001};
constexpr int kKeys[] = {plat::VK_LEFT, plat::VK_RIGHT, plat::VK_HOME, plat::VK_END, plat::VK_DELETE,
                         plat::VK_RETURN, plat::VK_SHIFT, plat::VK_CONTROL};

}  // namespace

VD_FUZZ_PLAIN_SCHEDULE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scene& s = TheScene();
    CGUITextBuffer buf;
    buf.m_nOwnerID = 1;
    buf.m_nWidthLimit = 60;
    g_IMEInput.m_pTarget = &buf;
    g_bInsertGuard = false;
    g_nInsertGuardLimit = 0;
    Input in{data, size};
    int steps = 0;
    while (in.n > 0 && ++steps < 200) {
        switch (in.Byte() % 11) {
        case 0: {
            const size_t count = in.Byte() % 16;
            std::u16string text = in.Units(count);
            std::vector<uint8_t> attrs;
            const size_t na = in.Byte() % 20;
            for (size_t i = 0; i < na; ++i) attrs.push_back(in.Byte() % 5);
            ime::InjectComposition(text, attrs);
            break;
        }
        case 1: ime::InjectResult(in.Units(in.Byte() % 24)); break;
        case 2: ime::InjectEndComposition(); break;
        case 3: {
            std::vector<uint8_t> raw(in.Byte() * 2u);
            for (auto& b : raw) b = in.Byte();
            ime::InjectCandidateBytes(raw);
            break;
        }
        case 4: plat::win::Post(s.wnd, plat::WM_CHAR, in.Byte(), 1); break;
        case 5: {
            const int vk = kKeys[in.Byte() % (sizeof kKeys / sizeof kKeys[0])];
            const bool down = in.Byte() & 1;
            plat::win::InjectKey(vk, 0, false, down);
            break;
        }
        case 6:
            buf.m_nOwnerID = kOwners[in.Byte() % (sizeof kOwners / sizeof kOwners[0])];
            g_nInsertGuardLimit = in.Byte() % 16;
            break;
        case 7: {
            g_nAccountGrade = (in.Byte() & 1) ? 1 : 0;
            plat::sys::ClipboardSetText(in.Units(in.Byte() % 40));
            plat::win::Post(s.wnd, plat::WM_CHAR, 22, 1);
            Drain();
            if (g_nAccountGrade == 1 && g_pFontManager->GetTextWidth(buf.m_text.c_str()) > buf.m_nWidthLimit)
                std::abort();
            break;
        }
        case 9: {
            // What the window layer hands over from SDL: UTF-8 of any bytes, any selection.
            const size_t count = in.Byte() % 24;
            std::string utf8;
            for (size_t i = 0; i < count; ++i) utf8.push_back(static_cast<char>(in.Byte()));
            const int start = static_cast<int8_t>(in.Byte());
            const int length = static_cast<int8_t>(in.Byte());
            ime::OnTextEditing(utf8, start, length);
            break;
        }
        case 10: {
            const size_t count = in.Byte() % 24;
            std::string utf8;
            for (size_t i = 0; i < count; ++i) utf8.push_back(static_cast<char>(in.Byte()));
            ime::OnTextInput(utf8);
            break;
        }
        default: {
            ime::Candidates list;
            list.selection = in.Byte();
            list.pageSize = in.Byte();
            const size_t count = in.Byte() % 12;
            for (size_t i = 0; i < count; ++i) list.items.push_back(in.Units(in.Byte() % 6));
            ime::InjectCandidates(list);
            break;
        }
        }
        Drain();
        if (buf.m_nCaret < 0 || buf.m_nCaret > buf.GetLength()) std::abort();
        char16_t out[32];
        const int count = g_IMEInput.GetCandidateCount();
        if (count < 0 || static_cast<size_t>(count) * 4 > g_IMEInput.m_CandidateList.size()) std::abort();
        for (int i = -1; i <= count; ++i)
            if (g_IMEInput.GetCandidate(i, out, 32) >= 32) std::abort();
        g_IMEInput.GetCandidateSelection();
        g_IMEInput.GetCandidatePageStart();
        int a = 0, b = 0;
        g_IMEInput.GetClauseByteRange(a, b);
        if (a < 0 || b < 0) std::abort();
        if (g_IMEInput.GetComposition(out, 32) > 31) std::abort();
    }
    plat::win::InjectKey(plat::VK_SHIFT, 0, false, false);
    plat::win::InjectKey(plat::VK_CONTROL, 0, false, false);
    Drain();
    g_IMEInput.CancelComposition();
    g_IMEInput.m_pTarget = nullptr;
    g_nAccountGrade = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto units = [](std::vector<uint8_t>& v, std::u16string_view s) {
        for (char16_t u : s) {
            v.push_back(static_cast<uint8_t>(u & 0xFF));
            v.push_back(static_cast<uint8_t>(u >> 8));
        }
    };
    {
        // A composition with a clause, its result, then typing and a paste.
        std::vector<uint8_t> v = {0, 2};
        units(v, u"\uAC00\uB098");
        v.insert(v.end(), {2, 0, 1});
        v.insert(v.end(), {1, 2});
        units(v, u"\uAC00\uB098");
        v.insert(v.end(), {4, 'a', 4, '1', 5, 0, 1, 7, 1, 12});
        units(v, u"0123456789abcdefghij\uE812");  // 12 units
        out->push_back(v);
    }
    {
        // A well-formed candidate list given raw, and a digits-only box.
        std::vector<uint8_t> v = {6, 1, 5, 4, 'x', 4, '7'};
        const std::vector<uint8_t> list = ime::BuildCandidateList({0, 0, 9, {u"\u4E00", u"\u4E8C"}});
        v.push_back(3);
        v.push_back(static_cast<uint8_t>(list.size() / 2));
        v.insert(v.end(), list.begin(), list.end());
        v.insert(v.end(), {8, 1, 9, 3, 1, 'a', 1, 'b', 0});
        out->push_back(v);
    }
    {
        // Typed text as SDL gives it: an edit of two syllables with the second selected, its
        // input, then plain ASCII typing.
        std::vector<uint8_t> v = {9, 6};
        for (char c : std::string("\xEA\xB0\x80\xEB\x82\x98")) v.push_back(static_cast<uint8_t>(c));
        v.insert(v.end(), {1, 1, 10, 6});
        for (char c : std::string("\xEA\xB0\x80\xEB\x82\x98")) v.push_back(static_cast<uint8_t>(c));
        v.insert(v.end(), {10, 3, 'a', 'b', 'c'});
        out->push_back(v);
    }
}
