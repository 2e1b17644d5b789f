// The faction war and YangYak presentation on arbitrary bytes; the first byte picks a section:
// 0: the YangYak event levels of message 687 with the presentation's steps and event texts;
// 1: the icon's level and text indices for any level, theme and stage;
// 2: the faction war's field-server messages (state, scores, result, ranking, own score,
//    punishment), each record as received (short ones too), with the map, channel and player from
//    the input, then its per-step work;
// 3: the war's kill counts of the player list (545) and of player records (id and count triples).
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/FrameCounter.h"
#include "core/MapNumbers.h"
#include "features/fatewar/CFateWar.h"
#include "features/yangyak/CYangYakDirection.h"
#include "features/yangyak/CYangYakIcon.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "net/PacketRecords.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "support/GameFraming.h"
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


constexpr uint16_t kFateWarIds[] = {1005, 1006, 1007, 1014, 1015, 1026};

void FateWarMessagesSection(const uint8_t* data, size_t size) {
    if (size < 6) return;
    static jObject_MyPlayer me;
    CFateWar& f = g_FateWar;
    me.m_byFaction = data[1] % 4 == 3 ? 255 : data[1] % 4;
    me.m_chWarSide = static_cast<int8_t>(data[1] >> 4);
    me.m_byLevel = data[2];
    g_pMyPlayer = data[3] & 1 ? &me : nullptr;
    g_MyCharSelect.SetChannelIndex(data[3] >> 4);
    g_MyInfoState.m_cFaction = static_cast<int8_t>(data[1] % 4) - 1;
    static constexpr int kMaps[][2] = {{10, 21}, {10, 26}, {15, 23}, {15, 28}, {2, 5}, {64, 1}, {1, 96}, {23, 16}};
    g_nTheme = kMaps[data[4] % 8][0], g_nStage = kMaps[data[4] % 8][1];
    size_t off = 5;
    while (off + 2 <= size) {
        const uint16_t id = kFateWarIds[data[off] % 6];
        const size_t n = data[off + 1] < size - off - 2 ? data[off + 1] : size - off - 2;
        off += 2;
        std::vector<uint8_t> record(data + off, data + off + n);
        off += n;
        const int sz = static_cast<int>(record.size());
        switch (id) {
        case 1005: f.OnStateMsg(record.data(), sz); break;
        case 1006: f.OnScoreMsg(record.data(), sz); break;
        case 1007: f.OnResultMsg(record.data(), sz); break;
        case 1014: f.OnRankingMsg(record.data(), sz); break;
        case 1015: f.OnMyScoreMsg(record.data(), sz); break;
        default:
            if (sz >= 17) f.OnPunishTargetMsg(record[16], YangYakFuzzInt(record.data() + 12));
            break;
        }
        for (int step = 0; step < 3; ++step) {
            ++g_nFrameCount;
            f.Update();
            f.UpdateDelayedOpen();
            f.UpdateBanner();
        }
        for (const auto& name : f.m_RankName) {
            size_t k = 0;
            while (k < CFateWar::kNameChars && name[k]) ++k;
            volatile size_t length = k;
            (void)length;
        }
    }
    f.Reset();
    f.m_bBriefing = 0;
    g_pMyPlayer = nullptr;
    g_nTheme = g_nStage = 0;
}

void FateWarKillRecordsSection(const uint8_t* data, size_t size) {
    CFateWar& f = g_FateWar;
    f.SetState(1);
    g_MyCharSelect.SetChannelIndex(5);
    // The player list as received: its count and entries of 156 bytes.
    static PKT_SC_545 list;
    std::memset(list.Data(), 0, PKT_SC_545::kSize);
    const size_t n = size - 1 < PKT_SC_545::kSize - 12 ? size - 1 : PKT_SC_545::kSize - 12;
    std::memcpy(list.Data() + 12, data + 1, n);
    g_MyStage.ApplyPlayerStateList(list, static_cast<int>(12 + n));
    // Record-by-record updates: slot hint, id, count.
    for (size_t off = 1; off + 12 <= size; off += 12)
        f.SetKillCount(YangYakFuzzInt(data + off), YangYakFuzzInt(data + off + 4), YangYakFuzzInt(data + off + 8));
    for (size_t off = 1; off + 4 <= size; off += 4) {
        volatile int count = f.GetKillCount(YangYakFuzzInt(data + off));
        (void)count;
    }
    f.Reset();
    g_MyCharSelect.SetChannelIndex(-1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    switch (data[0] % 4) {
    case 0: FuzzYangYakLevels(data, size); break;
    case 1: FuzzYangYakIconTexts(data, size); break;
    case 2: FateWarMessagesSection(data, size); break;
    case 3: FateWarKillRecordsSection(data, size); break;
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

    auto Body = [](size_t size) { return std::vector<uint8_t>(size - 12, 0); };
    auto Put = [](std::vector<uint8_t>& body, int offset, int32_t v) { std::memcpy(body.data() + offset - 12, &v, 4); };
    // Messages on channel 5 (faction 1, level 75, on a war map): each seed a few records.
    std::vector<uint8_t> messages{2, 0x01 | (1 << 4), 75, 0x51, 0};
    auto Add = [&](int index, const std::vector<uint8_t>& body) {
        const std::vector<uint8_t> record = fixture::GamePacket(kFateWarIds[index], body);
        messages.push_back(static_cast<uint8_t>(index));
        messages.push_back(static_cast<uint8_t>(record.size()));
        messages.insert(messages.end(), record.begin(), record.end());
    };
    auto state = Body(20);
    Put(state, 12, 3);
    Add(0, state);
    Put(state, 12, 1);
    Add(0, state);
    auto score = Body(172);
    Put(score, 12, 123456);
    Put(score, 52, 30);
    Add(1, score);
    auto result = Body(36);
    Put(result, 16, 1);
    Put(result, 24, 60);
    Add(2, result);
    auto ranking = Body(136);
    std::memcpy(ranking.data(), "ABCDEFGHIJKLMNOPQRST", 20);
    Put(ranking, 132, 605);
    Add(3, ranking);
    auto own = Body(20);
    Put(own, 12, 250);
    Add(4, own);
    auto punish = Body(20);
    Put(punish, 12, 31);
    punish[4] = 1;
    Add(5, punish);
    out->push_back(messages);
    // Kill records: a list of two entries, then id and count triples.
    std::vector<uint8_t> kills(1 + 4 + 2 * 156, 0);
    kills[0] = 3;
    const int32_t count = 2, id0 = 71, kills0 = 12, id1 = -1;
    std::memcpy(kills.data() + 1, &count, 4);
    std::memcpy(kills.data() + 5, &id0, 4);
    std::memcpy(kills.data() + 5 + 52, &kills0, 4);
    std::memcpy(kills.data() + 5 + 156, &id1, 4);
    out->push_back(kills);
}
