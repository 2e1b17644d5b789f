// The faction war and YangYak presentation on arbitrary bytes; the first byte picks a section:
// the YangYak event levels of message 687 with the presentation's steps and event texts, and
// the icon's level and text indices for any level, theme and stage.
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/MapNumbers.h"
#include "features/yangyak/CYangYakDirection.h"
#include "features/yangyak/CYangYakIcon.h"
#include "media/device/jSprite.h"
#include "objects/jObject.h"
#include "stage/MyStage.h"
#include "support/SolidSprite.h"

namespace {

int32_t YangYakFuzzInt(const uint8_t* p) {
    int32_t v = 0;
    std::memcpy(&v, p, 4);
    return v;
}

jSprite* YangYakFuzzSprite(int frames, int w, int h) {
    std::vector<fixture::SolidFrame> f(static_cast<size_t>(frames), {w, h, 0x406080});
    return fixture::MakeSolidSprite(f).release();
}

// Bytes 1-4: the levels and flags of message 687; byte 5: the map; then steps and texts.
void FuzzYangYakLevels(const uint8_t* data, size_t size) {
    if (size < 6) return;
    CYangYakDirection& y = g_MyStage.m_YangYakDirector;
    y.Release();
    y.Reset();
    // With its sprites every piece runs; frame sizes from the input, 0 included.
    y.m_pDirectionSprite = YangYakFuzzSprite(9, data[5] % 64, 20);
    y.m_pMessageSprite = YangYakFuzzSprite(12, 30, 30);
    y.m_pIllustSprite = YangYakFuzzSprite(1 + data[5] % 4, data[5], 40);
    y.m_pNameSprite = YangYakFuzzSprite(5, 20, 10);
    y.m_pPlateSprite = YangYakFuzzSprite(2, 30, 10);
    y.m_pTitle = new jObject;
    g_nTheme = data[5] & 1 ? 105 : 42, g_nStage = data[5] >> 3;
    uint8_t record[16] = {};
    std::memcpy(record + 12, data + 1, 4);
    g_MyStage.ApplyCastleState(record);
    int steps = 0;
    for (size_t at = 6; at < size;) {
        const uint8_t op = data[at++];
        if (op < 0xF0) {
            // A run of steps, 4,000 at most per input: the story's whole chain is some 1,900.
            for (int i = 0; i < op * 8 && steps < 4000; ++i, ++steps) y.Update();
        } else if (op == 0xF0) {
            // An event text of message 217: its units from the input, any length.
            std::vector<char16_t> text;
            while (at + 1 < size && (data[at] | data[at + 1]) != 0 && text.size() < 600) {
                text.push_back(static_cast<char16_t>(data[at] | data[at + 1] << 8));
                at += 2;
            }
            text.push_back(0);
            y.SetSeq2Text(text.data());
        } else if (op == 0xF1 && at + 6 <= size) {
            y.StartMessage(static_cast<int8_t>(data[at]), static_cast<int8_t>(data[at + 1]), data[at + 2],
                           static_cast<int8_t>(data[at + 3]), data[at + 4], u"fuzz", data[at + 5] & 1);
            at += 6;
        } else if (op == 0xF2 && at + 4 <= size) {
            y.StartDirection(YangYakFuzzInt(data + at));
            at += 4;
        } else {
            y.StartTitle();
        }
        if (y.m_szMsg[CYangYakDirection::kMsgChars - 1] != 0 || y.m_szSeq2Text[CYangYakDirection::kSeq2Chars - 1] != 0)
            __builtin_trap();
    }
    y.Render();
    y.Release();
    y.Reset();
    for (uint8_t& b : g_MyStage.m_aCastleState) b = 0;
    g_nTheme = g_nStage = 0;
}

// Bytes 1-9: level, theme and stage; the indices stay those of the text table or unset.
void FuzzYangYakIconTexts(const uint8_t* data, size_t size) {
    if (size < 10) return;
    g_MyStage.m_aCastleState[2] = data[9];
    int first = -1, second = -1;
    CYangYakIcon::GetTextIds(data[1], YangYakFuzzInt(data + 2), YangYakFuzzInt(data + 6) & 0xFF, &first, &second);
    if (first < -1 || first > 30 || second < -1 || second > 27) __builtin_trap();
    const int level = CYangYakIcon::ResolveLevel(data[1]);
    if (level < 0 || level > 3) __builtin_trap();
    g_MyStage.m_aCastleState[2] = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    switch (data[0] % 2) {
    case 0: FuzzYangYakLevels(data, size); break;
    case 1: FuzzYangYakIconTexts(data, size); break;
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Level 1: the title and the timed story, run through its whole chain.
    std::vector<uint8_t> story = {0, 1, 0, 0, 0, 100};
    for (int i = 0; i < 10; ++i) story.push_back(230);
    out->push_back(story);
    // Level 3 with an event text and a message of the right layout.
    out->push_back({0, 3, 1, 2, 1, 60, 0xF0, 'a', 0, 'b', 0, 0, 0, 50, 0xF1, 2, 4, 9, 1, 255, 1, 40});
    out->push_back({0, 0, 0, 3, 0, 7, 0xF2, 8, 0, 0, 0, 200, 200, 200, 200, 200});
    // The icon: level 3 in a dungeon, level 0 with the second byte 3, level 1 on theme 42.
    out->push_back({1, 3, 0x4E, 0x04, 0, 0, 2, 0, 0, 0, 0});
    out->push_back({1, 0, 0x4E, 0x04, 0, 0, 1, 0, 0, 0, 3});
    out->push_back({1, 1, 42, 0, 0, 0, 4, 0, 0, 0, 0});
}
