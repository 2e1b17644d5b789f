// The kill progress of the local player's quests: one green line per quest in progress that
// counts the monster kind (its name, count, target and status), and the monster-event counter.
// Message 704 asks for it; a monster's death does the same with the quest list refreshed.
#include <cstdint>
#include <cstring>
#include <string>

#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/QUESTDATA.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "core/EventWatch.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/QuestList.h"

namespace {

std::u16string KillText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

}  // namespace

void MyStage::ShowQuestKillLine(int questId, int have) {
    const std::u16string name = QuestScriptText("getName", questId);
    const int need = QuestScriptInt("getkillMonsterCount", questId);
    // The texts come from the data: formatted only through the checked formatter.
    const std::u16string progress =
        have == need ? KillText(1010135) : FormatSafe(KillText(1032205), {int64_t{need} - int64_t{have}});
    if (name.empty() || have > need) return;
    g_SystemMsg.AddMsg(FormatSafe(u"%s %d / %d (%s)", {name, int64_t{have}, int64_t{need}, progress}), 50, 255, 50,
                       1000);
}

void MyStage::CountQuestKills(int32_t kind, bool refreshList) {
    for (const auto& [questId, quest] : g_MyInfoState.m_QuestData) {
        if (quest.state != 1) continue;
        const auto it = quest.killMonster.find(kind);
        if (it == quest.killMonster.end()) continue;
        ShowQuestKillLine(static_cast<int>(questId), it->second);
        if (refreshList) UpdateQuestList();
    }
    CountEventWatch(g_MonsterWatch, kind);
}

void MyStage::ShowQuestKillProgress(const uint8_t* r) {
    int32_t kind;
    std::memcpy(&kind, r + 12, 4);
    CountQuestKills(kind, false);
}
