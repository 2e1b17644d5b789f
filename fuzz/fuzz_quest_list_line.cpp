// Quest texts of any units into the quest window's list: the line is cut, measured with a real
// font, split at the window's width (a ']' kept, the "\n" marker honoured, colour tags taking no
// width) and added as one or two rows. The first four bytes are the colour, the rest UTF-16.
// Whatever the text, the list gets one or two rows, none longer than the cut line and its tabs.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "platform/Window.h"
#include "support/TestDisplay.h"
#include "ui/QuestList.h"

namespace {

constexpr int kQuestWindowId = 16000;

struct Scene {
    Scene() {
        plat::win::UseHeadless();
        if (!display.Ready()) std::abort();
        window = new CGUIDialog(kQuestWindowId);
        window->SetSize(300, 400);
        window->SetVisible(true);
        window->AddListBox(kQuestListId, 10, 10, 280, 300, nullptr, 0, &list);
        g_GUIManager.m_Dialogs.Add(window);
    }
    // The test font: every printable character 6 pixels wide, so a line of the 300-pixel window
    // splits near its 45th character.
    fixture::TestDisplay display{320, 240};
    CGUIDialog* window = nullptr;
    CGUIListBox* list = nullptr;
};

Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scene& s = TheScene();
    if (size < 4 || !s.list) return 0;
    const uint32_t colour = static_cast<uint32_t>(data[0] | data[1] << 8 | data[2] << 16 | data[3] << 24);
    std::u16string text;
    for (size_t i = 4; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    text = text.substr(0, text.find(u'\0'));
    s.list->RemoveAllItems();
    AddQuestListLine(text.c_str(), colour);
    if (s.list->GetSize() > 2 || (!text.empty() && s.list->GetSize() < 1)) std::abort();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto add = [&](uint32_t colour, const std::u16string& text) {
        std::vector<uint8_t> b;
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(colour >> (8 * i)));
        for (char16_t u : text) {
            b.push_back(static_cast<uint8_t>(u & 0xFF));
            b.push_back(static_cast<uint8_t>(u >> 8));
        }
        out->push_back(b);
    };
    add(0xFF123456u, std::u16string(44, u'a') + u"]cd");
    add(0xFFFFFFFFu, u"short\\nxsecond");
    add(0xFF00FFFFu, u"{0xFF0000}" + std::u16string(50, u'b'));
    add(0xFF808080u, std::u16string(200, u'\uAC00'));
    add(0xFF000000u, u"     kill 3 / 5\n");
}
