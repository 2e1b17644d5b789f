/*
 * Passes each quest record to g_MyInfoState first and refreshes buttons, tracked quests and
 * windows afterwards, so that they follow the new data.
 */
#include "protocol/QuestHandlers.h"

#include "game/MyInfoState.h"
#include "net/PacketRecords.h"
#include "gui/CGUIDialog.h"
#include "ui/GameDialogs.h"
#include "ui/handlers/quests/QuestWindowEvents.h"

void OnQuestList(const PKT_QUEST_LIST& r) {
    g_MyInfoState.SetQuest(r);
    g_MyInfoState.RefreshQuestItemButtons();
    RefillQuestWindowsAfterList();
}

void OnQuestUpdate(const PKT_QUEST_UPDATE& r) {
    g_MyInfoState.UpdateQuest(r);
    g_MyInfoState.RefreshTrackedQuests();
    const int16_t questId = r.Get<int16_t>(24);
    // Looked up after UpdateQuest, so the state tested is the one left by this message. With find,
    // a quest that is not in the data is skipped and not added.
    const auto it = g_MyInfoState.m_QuestData.find(questId);
    // Quests above 1800 in progress are carried by the quest item, whose window follows them.
    if (questId > 1800 && it != g_MyInfoState.m_QuestData.end() && it->second.state == 1)
        g_MyInfoState.UpdateUseItemQuestData();
}

void OnQuestItemWindow(const PKT_QUEST_634&) {
    g_MyInfoState.UpdateUseItemQuestData();
    g_Dialog16024.SetVisible(true);
    g_Dialog16024.UpdateRects();
    g_MyInfoState.RefreshQuestItemButtons();
}

void OnPlayerLocation(const PKT_SC_700& r) { g_MyInfoState.ShowPlayerLocation(r); }
