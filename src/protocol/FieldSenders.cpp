// The field requests that apply the client's own rules before they leave: item use and the
// item-slot requests refuse barred, locked or cooling items, the warp request refuses targets
// the current state forbids, the skill action adds the player's place, the pick-up sends the
// position answer first and the death report the pending event's request.
#include "protocol/FieldSenders.h"

#include <cmath>
#include <cstring>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/Truncate.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "features/CChaosServerWar.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "platform/Clock.h"
#include "protocol/FieldStates.h"
#include "protocol/MessengerStates.h"
#include "protocol/ItemCooldownList.h"
#include "stage/MyStage.h"
#include "stage/MyStageCountdowns.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/BuffItemCheck.h"
#include "ui/ChatLine.h"
#include "world/jProject.h"

int g_nPendingItemKind = 0, g_nPendingItemSlot = 0;
int g_WarpTheme = 0, g_WarpStage = 0, g_WarpX = 0, g_WarpY = 0;
int g_DelayedWarpTheme = 0, g_DelayedWarpStage = 0, g_DelayedWarpX = 0, g_DelayedWarpY = 0;
uint8_t g_bPendingEvent = 0;
int g_nLastSkillActionKind = 0, g_nLastSkillActionIndex = 0;

namespace {

constexpr int kSlots = 72;
constexpr int kNoticeKind = 31102;
constexpr int kLockQuestionKind = 37525;

uint8_t Byte(const void* r, int offset) { return static_cast<const uint8_t*>(r)[offset]; }
int16_t Short(const void* r, int offset) {
    int16_t v;
    std::memcpy(&v, static_cast<const uint8_t*>(r) + offset, 2);
    return v;
}

void NoticeFieldSenders(int textId) { ShowMessageBox(GetStringText(textId), kNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }

// The item at (page, slot): page 0 the equipment, 1-5 the inventory. Any other place reads as
// an empty record, so a page the client has no pages for (the used-up ammunition's 255) goes
// out without item rules.
_ITEM_INFO ItemAt(int page, int slot) {
    _ITEM_INFO item;
    g_MyInfoState.GetItem(&item, static_cast<unsigned>(page), static_cast<unsigned>(slot));
    return item;
}

// True when the item is barred from use (and the notice was shown).
bool Disused(int page, int slot) {
    const _ITEM_INFO item = ItemAt(page, slot);
    if (!g_pDisuseTbl || !g_pDisuseTbl->IsDisused(item.nItemID)) return false;
    NoticeFieldSenders(1010139);
    return true;
}

// True when the item is locked: the action is kept pending and the lock question is asked.
bool Locked(int page, int slot, int pendingKind) {
    const _ITEM_INFO item = ItemAt(page, slot);
    if (item.byFlag == 0) return false;
    g_nPendingItemKind = pendingKind;
    g_nPendingItemSlot = slot;
    ShowMessageBox(GetStringText(item.sState5 == 1 ? 1073014 : 1073013), kLockQuestionKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                   -1);
    return true;
}

// The item kinds usable on the server-war maps.
bool UsableOnWarMap(int kind) {
    for (int k : {0, 1, 2, 3, 5, 6, 11, 12, 13, 21, 22, 23, 24, 29, 35, 36, 39, 41})
        if (kind == k) return true;
    return false;
}

// A coordinate rounded to tenths as the server expects it.
float Tenths(double v) { return static_cast<float>(std::floor((v + 0.05) * 10.0) / 10.0); }


}  // namespace

// Request 967: the local player's place and its pet's (0 without one).
void SendPositionReport() {
    if (!g_pMyPlayer) return;
    uint8_t r[32] = {};
    WriteGameHeader(r, kGameMagic, 967, sizeof r, g_PacketSeq);
    const float x = Tenths(g_pMyPlayer->GetX()), y = Tenths(g_pMyPlayer->GetY());
    float petX = 0.0f, petY = 0.0f;
    if (g_pProject && g_ItemManager.FindItem9210000(g_MyInfoState.m_aEquip[10].nItemID)) {
        for (int i = 0; i < jProject::kPets; ++i) {
            jObject_PET* pet = g_pProject->GetPet(i);
            if (!pet || !pet->m_bActive || pet->m_nOwnerId != g_nMyPlayerIndex) continue;
            petX = static_cast<float>(pet->GetX());
            petY = static_cast<float>(pet->GetY());
        }
    }
    std::memcpy(r + 12, &x, 4);
    std::memcpy(r + 16, &y, 4);
    std::memcpy(r + 20, &petX, 4);
    std::memcpy(r + 24, &petY, 4);
    g_FieldServer.Send(r, sizeof r);
}

void CFieldServer::SendReq219(const void* r) { SendFixed(r, 20); }
void CFieldServer::SendReq417(const void* r) { SendFixed(r, 16); }
void CFieldServer::SendReq458(const void* r) { SendFixed(r, 16); }

void SendItemUse(int page, int slot) {
    PKT_ITEM_USE r;
    r.Init();
    r.Set<uint8_t>(12, static_cast<uint8_t>(page));
    r.Set<uint8_t>(13, static_cast<uint8_t>(slot));
    g_FieldServer.SendItemUseReq(r.Data());
}

void CFieldServer::SendItemUseReq(const void* record) {
    if (!record || g_bInventoryBusy) return;
    const int page = Byte(record, 12), slot = Byte(record, 13);
    // The slot is checked before any item is read.
    if (slot >= kSlots) return;
    if (!CanUseBuffItem(slot)) return;
    if (Disused(page, slot)) return;
    const int32_t page3Item = ItemAt(3, slot).nItemID;
    if (g_nItemRestriction > 0 && page3Item >= 8871611 && page3Item <= 8871671) {
        NoticeFieldSenders(1074484);
        return;
    }
    if (g_nInvenCurrentPage == 3 && Locked(3, slot, 3)) return;
    if (g_nInvenCurrentPage == 4 && Locked(4, slot, 4)) return;
    const int32_t itemId = ItemAt(page, slot).nItemID;
    if (CChaosServerWar::IsWarMap(g_nTheme, g_nStage) || CChaosServerWar::IsWarLobby(g_nTheme, g_nStage)) {
        const ItemRec8800000* rec = g_ItemManager.FindItem8800000(itemId);
        // The record's kind, the field after its sex byte (as the tooltip reads it).
        if (!UsableOnWarMap(rec ? static_cast<int32_t>(rec->d1) : -1)) {
            g_SystemMsg.AddMsg(GetStringText(1065207), 255, 0, 0, 1000);
            return;
        }
    }
    if (itemId == 8843012 && g_pMyPlayer && (g_pMyPlayer->GetModeValue() == 1 || g_pMyPlayer->GetModeValue() == 2)) {
        g_SystemMsg.AddMsg(GetStringText(1020043), 255, 0, 0, 1000);
        return;
    }
    const int duration = GetItemCooldownTime(itemId), group = GetItemCooldownGroup(itemId);
    if (duration > 0 && group > 0 && group <= 10) {
        if (g_adwCooldownStart[group - 1] != 0) return;
        // A start time of 0 reads as idle: a clock of 0 counts as 1.
        const uint32_t now = plat::clock::Ms();
        g_adwCooldownStart[group - 1] = now != 0 ? now : 1;
        g_anCooldownLength[group - 1] = duration;
    }
    SendFixed(record, PKT_ITEM_USE::kSize);
}

void CFieldServer::SendReq281(const void* record) {
    if (!record) return;
    const int page = g_nInvenCurrentPage, slot = Byte(record, 12);
    if (slot >= kSlots) return;
    if (Disused(page, slot)) return;
    if (Locked(page, slot, 5)) return;
    SendFixed(record, 16);
}

void CFieldServer::SendReq220(const void* record) {
    if (!record) return;
    const int page = Byte(record, 12), slot = Byte(record, 13);
    if (slot >= kSlots) return;
    if (Disused(page, slot)) return;
    if (Locked(3, slot, 3)) return;
    SendFixed(record, 880);
}

void CFieldServer::SendReq250(const void* record) {
    if (!record) return;
    const int slot = Byte(record, 12);
    if (slot >= kSlots) return;
    // The text field holds 200 bytes from 13: without a terminator inside it is too long.
    const char* text = reinterpret_cast<const char*>(record) + 13;
    if (strnlen(text, 200) > 199) return;
    if (Locked(3, slot, 3)) return;
    SendFixed(record, 216);
}

void CFieldServer::SendReq112(const void* record) {
    if (!record || g_bInventoryBusy) return;
    const int page = Byte(record, 16), slot = Byte(record, 17);
    // The slot is checked before any item is read.
    if (slot >= kSlots) return;
    if (Disused(page, slot)) return;
    if (Locked(3, slot, 3)) return;
    SendFixed(record, 20);
}

namespace {

// The team battle maps, which a warp during a team battle may not enter from elsewhere.
bool FieldSendersIsTeamBattleMap(int theme, int stage) {
    switch (theme) {
        case 1: return (stage >= 41 && stage <= 43) || (stage >= 50 && stage <= 52) || stage == 90;
        case 10: return stage >= 60 && stage <= 63;
        case 12: return stage == 2;
        case 16: return stage == 40;
        default: return false;
    }
}

}  // namespace

void CFieldServer::SendWarpReq(const void* record) {
    g_WarpTheme = g_WarpStage = g_WarpX = g_WarpY = -1;
    if (!record) return;
    const int theme = Short(record, 12), stage = Short(record, 14);
    if ((g_nTeamBattleState == 1 || g_nTeamBattleState == 2) && g_nTheme != 77) {
        if (!FieldSendersIsTeamBattleMap(g_nTheme, g_nStage) && FieldSendersIsTeamBattleMap(theme, stage)) {
            g_SystemMsg.AddMsg(GetStringText(1061078), 255, 50, 50, 1000);
            return;
        }
        if (theme == 77) {
            g_SystemMsg.AddMsg(GetStringText(1061079), 255, 50, 50, 1000);
            return;
        }
    } else if (g_MyInfoState.IsBusy()) {
        g_SystemMsg.AddMsg(GetStringText(1100038), 255, 50, 50, 1600);
        return;
    }
    const uint8_t entry = g_byEntryClass;
    const bool barredClass = (entry >= 1 && entry <= 4) || (entry >= 9 && entry <= 16);
    if (((theme == 10 && stage >= 60 && stage <= 68) || theme == 1101) && barredClass) {
        NoticeFieldSenders(1020037);
        return;
    }
    SendFixed(record, PKT_WARP_REQ::kSize);
    if ((theme == 10 || theme == 15) && stage >= 21 && stage <= 23) g_nStageArena = -1;
    if (theme == 77 && !g_MyStage.m_bCashShopMap) SendReq228(-1);
}

void CFieldServer::SendReq118(uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e, uint8_t f) {
    uint8_t r[32] = {};
    WriteGameHeader(r, kGameMagic, 118, sizeof r, g_PacketSeq);
    const uint8_t args[6] = {a, b, c, d, e, f};
    std::memcpy(r + 12, args, sizeof args);
    int32_t state = -1;
    int16_t x = -1, y = -1;
    uint8_t direction = 0;
    if (!g_MyStage.m_bStageHold) {
        if (!g_pMyPlayer) return;
        state = g_pMyPlayer->m_nSpellState;
        x = TruncToInt16(Tenths(g_pMyPlayer->GetX()));
        y = TruncToInt16(Tenths(g_pMyPlayer->GetY()));
        direction = static_cast<uint8_t>(g_pMyPlayer->GetDirection());
    }
    std::memcpy(r + 20, &state, 4);
    std::memcpy(r + 24, &x, 2);
    std::memcpy(r + 26, &y, 2);
    r[28] = direction;
    if (!g_bDirectServerMode || g_bSkillUseSend) SendPacket(r, sizeof r);
    g_nLastSkillActionKind = a;
    g_nLastSkillActionIndex = b;
}

void CFieldServer::SendReq76(const PKT_ITEM_PICKUP_REQ& record) {
    SendPositionReport();
    SendFixed(record.Data(), PKT_ITEM_PICKUP_REQ::kSize);
}

void CFieldServer::SendReq71(const void* record) {
    if (!record) return;
    if (g_bPendingEvent) {
        uint8_t head[12];
        WriteGameHeader(head, kGameMagic, 677, sizeof head, 0);
        Send(head, sizeof head);
        g_bPendingEvent = 0;
    }
    SendFixed(record, 12);
}
