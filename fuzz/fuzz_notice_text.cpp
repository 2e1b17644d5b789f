// The notice box's text on arbitrary input: FormatNoticeText with number-sign pieces over
// string-table patterns of every kind of directive, then the notice through the box, its chat
// copy and its scroll until the box has risen again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "features/CNoticeBox.h"
#include "gui/CGUIListBox.h"
#include "support/ChatWindowHolder.h"
#include "support/NoticeBoxArt.h"
#include "support/ScopedTextTables.h"

namespace {

// Holds the string tables and the chat window that the notice code looks up while it formats and
// copies a text. Pattern 3 ends in a lone percent sign, and pattern 4 is 1500 characters before
// its argument is added.
struct Scene {
    fixture::ScopedTextTables texts{{{1, "%s"},
                                     {2, "%s met %s at %s"},
                                     {3, "%d %n %x %ls %S %%s %"},
                                     {4, std::string(1500, 'p') + "%s"},
                                     {1063056, "The war ends"}},
                                    {}};
    fixture::ChatWindowHolder chat;
};
// Built on the first call and not deleted, so the tables outlive each input.
Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TheScene();
    std::u16string text;
    // Two bytes make one character, low byte first. An odd last byte is left out of the text, yet
    // it still selects the 800 width below.
    for (size_t i = 0; i + 1 < size && text.size() < 6000; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    const std::u16string shown = FormatNoticeText(text);
    if (shown.size() > static_cast<size_t>(kNoticeChars)) std::abort();
    fixture::ResetNoticeBox(true);
    if (!g_NoticeBox.Start(size % 2 ? 800 : 1024, 1)) return 0;
    g_NoticeBox.AddNotice(text);
    // The formatted result goes in as a second notice, so expanded text passes through the box
    // too.
    g_NoticeBox.AddNotice(shown);
    // The bound turns a scroll that does not finish into an abort instead of a hang.
    for (int i = 0; i < 30000 && g_NoticeBox.IsActive(); ++i) g_NoticeBox.Update();
    if (g_NoticeBox.IsActive()) std::abort();
    // The chat log outlives the input, so its copies are removed before the next one.
    if (CGUIListBox* log = CChatWindow::Log()) log->RemoveAllItems();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    for (const std::u16string& t : {std::u16string(u"#1063056"), std::u16string(u"#2#Ann#Bo#noon"),
                                    std::u16string(u"#3#a#b"), std::u16string(u"#4#x"), std::u16string(u"#1#a#b#c#d"),
                                    std::u16string(u"A plain notice"), std::u16string(300, u'w')}) {
        std::vector<uint8_t> b;
        for (char16_t c : t) b.push_back(static_cast<uint8_t>(c & 0xFF)), b.push_back(static_cast<uint8_t>(c >> 8));
        out->push_back(b);
    }
}
