// The interface layout file read at a change of resolution and on the option data message:
// the file of a full save (every key, the tab sections) read, parsed and applied. The target:
// at most 1 ms a load.
#include <benchmark/benchmark.h>

#include <string>

#include "support/ScopedCwd.h"
#include "ui/events/windows/UISetting.h"

namespace {

std::string FullFile() {
    std::string t = "[GameInfo]\r\nPosX=10\r\nPosY=500\r\n[ChatShow]\r\nIsChecked=1\r\n[ChatSize]\r\n";
    for (const char* key : {"DialogHeight", "ChatListboxHeight", "SystemListboxHeight", "PartyListboxHeight",
                            "WhisperListboxHeight", "AlliListboxHeight", "GuildListboxHeight", "StaticChatYPosition",
                            "ChatTargetBtnYPosition", "ChatTargetStaticYPosition", "ChatYPosition",
                            "ChatShowYPosition", "ChatListBoxSize", "WindowMode"})
        t += std::string(key) + "=44\r\n";
    const char* names[6] = {"All", "Guild", "Party", "Whisper", "Alli", "Mentor"};
    for (const char* section : names) {
        t += std::string("[") + section + "]\r\n";
        for (const char* key : names) t += std::string(key) + "=1\r\n";
    }
    return t + "[UIVersion]\r\nVersion=1.1\r\n";
}

void BM_LoadGameUISetting(benchmark::State& state) {
    fixture::ScopedCwd cwd("uisetting-bench");
    cwd.Dir().Write("UserData/GameUISetting.ini", FullFile());
    for (auto _ : state) benchmark::DoNotOptimize(LoadGameUISetting());
}
BENCHMARK(BM_LoadGameUISetting)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
