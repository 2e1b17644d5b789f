// The chat and the stage's notices: a chat line of another player through its drops, filter,
// masking and format; 100 lines into the saved chat log (the file kept open); the dungeon HUD
// of a frame with a dungeon-text notice, the result banner off and the clock running.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/PlayerIndex.h"
#include "core/WordFilter.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "net/PacketRecords.h"
#include "protocol/ChatLog.h"
#include "protocol/ChatMessages.h"
#include "stage/MyStage.h"
#include "support/ScopedCwd.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"

namespace {

// Each of the three benchmarks prepares the state its path reads, repeats that path in the timed
// loop and cleans up afterwards. The chat benchmark passes one prepared record to OnChat again and
// again, the log benchmark appends inside a scratch folder, and the HUD benchmark draws a stage
// filled by hand with a text row, sprites and a notice.
PKT_CS_23 ChatRecord(const std::string& text) {
    PKT_CS_23 r;
    r.Init();
    r.Set<int32_t>(12, 21);
    r.Set<int32_t>(16, 1);  // a kind that no window of this bench shows
    std::memcpy(r.Data() + 20, "Talker", 6);
    // Neither a terminator nor a length is written, and nothing checks the size: the text must fit
    // in the record from byte 40 on.
    std::memcpy(r.Data() + 40, text.data(), text.size());
    return r;
}

void BM_ChatLineWithFilterAndMasking(benchmark::State& state) {
    ClearFilterWords();
    const char* words[] = {"darn", "heck", "blast", "drat", "rats", "fudge", "shoot", "crud"};
    for (int i = 0; i < 8; ++i) SetChatFilterWord(i, words[i]);
    // The list is built once the words are set, and again after they are cleared, so that none of
    // them stays behind for later code.
    BuildChatFilterList();
    g_nMyPlayerIndex = 7;
    // The text holds three of the eight words (darn, blast, drat) and a run of eight digits.
    const PKT_CS_23 r = ChatRecord("well darn it, meet at 12345678 near the blast gate, drat!");
    for (auto _ : state) OnChat(r);
    ClearFilterWords();
    BuildChatFilterList();
    g_nMyPlayerIndex = -1;
}
BENCHMARK(BM_ChatLineWithFilterAndMasking);

void BM_HundredSavedChatLines(benchmark::State& state) {
    fixture::ScopedCwd cwd("chatbench");
    std::filesystem::create_directories(cwd.Path() / "UserData");
    const std::u16string line = u"Talker : a line of chat as the save log keeps it, 100% of it";
    for (auto _ : state) {
        // One iteration is 100 appends, so the reported time is for the hundred and not for a
        // line.
        for (int i = 0; i < 100; ++i) g_ChatSaveLog.Append(u"Bencher", line);
    }
    // Closed here because the scratch folder's guard ends with this function.
    g_ChatSaveLog.Close();
}
BENCHMARK(BM_HundredSavedChatLines)->Unit(benchmark::kMicrosecond);

void BM_DrawDungeonHud(benchmark::State& state) {
    fixture::TestDisplay display{1024, 768};
    auto stage = std::make_unique<MyStage>();
    InDunEntry row;
    row.nId = 7;
    const std::u16string text = u"The gate opens when every guardian of the hall has fallen. Hurry, adventurer.";
    std::copy(text.begin(), text.end(), row.szText);
    row.nDuration = 100;
    row.wLayout = -1, row.wPortrait = 0, row.wNamePlate = 0, row.wFrame = 0;
    stage->m_vecDungeonText = {row};
    auto portrait = fixture::MakeSolidSprite({{120, 160, 0x806040}});
    auto plate = fixture::MakeSolidSprite({{100, 24, 0x404080}});
    auto frame = fixture::MakeSolidSprite({{300, 184, 0x202020}});
    // The stage only borrows these three sprites, whose owners are the locals above. The two below
    // are released into the stage instead.
    stage->m_apSprNotice[MyStage::kNoticePortraits] = portrait.get();
    stage->m_apSprNotice[MyStage::kNoticePlates] = plate.get();
    stage->m_apSprNotice[MyStage::kNoticeFrames] = frame.get();
    stage->m_apSprInDun[2] = fixture::MakeSolidSprite({{120, 40, 0x404040}}).release();
    stage->m_apSprInDun[3] = fixture::MakeSolidSprite(std::vector<fixture::SolidFrame>(10, {8, 8, 0xFFFFFF})).release();
    PKT_STAGE_NOTICE notice;
    notice.Init();
    notice.Set<int16_t>(12, 1);
    // The 7 matches the nId of the row above, which ties the notice to that text.
    notice.Set<int16_t>(14, 7);
    stage->ApplyStageNotice(notice);
    // No update step of the stage runs here, so the alpha is set by hand once the notice is
    // applied.
    stage->m_nStageNoticeAlpha = 255;
    stage->m_DungeonHud.nTimeLimit = 40 * 290;
    for (auto _ : state) {
        stage->DrawDungeonHud();
        if (g_pFontManager) g_pFontManager->Flush();
    }
    // The locals that own these sprites were declared after the stage and are destroyed before it,
    // so its pointers are cleared first.
    for (jSprite*& s : stage->m_apSprNotice) s = nullptr;
    stage->ReleaseInDunSprites();
}
BENCHMARK(BM_DrawDungeonHud)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
