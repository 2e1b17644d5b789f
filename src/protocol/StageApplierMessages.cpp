/*
 * Links the message handlers to the stage: each one hands its record to a single g_MyStage method
 * and keeps no state of its own. Most pass the raw record bytes, so the applier reads the fields
 * itself; the server notice is unpacked here first.
 */
#include "protocol/StageApplierMessages.h"

#include <cstdint>

#include "net/PacketRecords.h"
#include "stage/MyStage.h"

void OnHoldStateMessage(const PKT_SC_691& r) { g_MyStage.ApplyHoldState(r.Data()); }
void OnAvatarChangeResultMessage(const PKT_SC_595& r) { g_MyStage.ApplyAvatarChangeResult(r.Data()); }
void OnWeddingPreviewMessage(const PKT_WEDDING_650& r) { g_MyStage.ShowWeddingPreview(r.Data()); }
void OnVLKeeperStateMessage(const PKT_SC_547& r) { g_MyStage.ApplyVLKeeperState(r.Data()); }

// The int at 12 split: its low 16 bits hold the kind byte, its high 16 bits the group.
void OnServerNoticeMessage(const PKT_SC_736& r) {
    const uint32_t v = r.Get<uint32_t>(12);
    // For example 0x00030105 gives kind 5 and group 3: bits 8 to 15 are dropped, and a group of
    // 0x8000 or more turns negative.
    g_MyStage.ShowServerNotice(static_cast<int>(v & 0xFF), static_cast<int16_t>(v >> 16));
}

void OnPlayerMarkMessage(const PKT_SC_930& r) { g_MyStage.ApplyPlayerMark(r.Data()); }

void OnItemGroupListMessage(const PKT_MSG_588& r) { g_MyStage.ApplyItemGroupList(r.Data()); }
void OnQuestKillCountMessage(const PKT_QUEST_KILL_COUNT& r) { g_MyStage.ShowQuestKillProgress(r.Data()); }
