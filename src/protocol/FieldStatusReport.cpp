// Request 21, the status report of the upkeep, with the death report it repeats.
#include <cstring>

#include "core/AccountGrade.h"
#include "core/Edition.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldHandlers.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {
constexpr int kInventoryPage = 4;
constexpr int kTextDeathRepeat = 1022063;
constexpr int32_t kRideItem = 9411001;
// Kept across calls: how many status reports were built with the local player's HP at 0 or below
// since the last death report sent here.
int g_nDeathRepeat = 0;

// 1 unless an item of the id range lies on page 4 with its flag byte 38 clear; a later item
// with the flag set clears the result again, the first one with it clear ends the scan.
int ScanPage(int32_t first, int32_t last) {
    // Stays 1 when no item of the range lies on the page, so an empty page holds no flag back.
    int result = 1;
    for (int slot = 0; slot < MyInfoState::kSlots; ++slot) {
        const _ITEM_INFO& item = g_MyInfoState.m_aInven[kInventoryPage - 1][slot];
        if (item.nItemID < first || item.nItemID > last) continue;
        if (item.byFlag == 0) return 1;
        result = 0;
    }
    return result;
}
}  // namespace

void SendStatusReport() {
    PKT_ALIVE_REQ r;
    r.Init();
    int checkA = 1, checkB = 1;
    // The page is scanned once per arming. In the other reports both checks stay 1 and restrict
    // nothing.
    if (g_FieldServer.IsInventoryCheckArmed()) {
        checkA = ScanPage(8950500, 8950599);
        checkB = ScanPage(8950101, 8950106);
        g_FieldServer.ClearInventoryCheck();
    }
    bool flagA, flagB;
    // On theme 77 the two entry bytes of the stage decide alone; a scan made above is disarmed but
    // has no effect on the flags.
    if (g_nTheme == 77) {
        flagA = g_MyStage.m_abTheme77Entry[0] != 0;
        flagB = g_MyStage.m_abTheme77Entry[1] != 0;
    } else {
        const int32_t statusA = g_pMyPlayer ? g_pMyPlayer->m_nStatusValueA : 0;
        const uint8_t statusB = g_pMyPlayer ? g_pMyPlayer->m_byStatusValueB : 0;
        flagA = statusA > 0 && checkA == 1;
        // The scan can only hold back the status value: the ride item at equip index 12, or cost
        // mode 2, sets this flag even when checkB is 0.
        flagB = (statusB > 0 && checkB == 1) || g_MyInfoState.m_aEquip[12].nItemID == kRideItem ||
                g_MyStage.m_byStageCostMode == 2;
    }
    // The flags combine like bits, A worth 1 and B worth 2, so both together give 3.
    const int32_t state = flagA && flagB ? 3 : flagA ? 1 : flagB ? 2 : 0;
    r.Set<int32_t>(12, state);
    r.Set<int32_t>(16, g_nClientVersion);
    r.Set<uint8_t>(220, g_MyStage.m_byStageModeA == 1 ? 1 : 0);
    r.Set<int32_t>(224, (g_nMyPlayerIndex == 0 && g_pMyPlayer && g_pMyPlayer->m_nServerId == 0) ? 1 : 0);
    r.Set<int32_t>(228, g_MyStage.m_byStageModeB == 1 ? 1 : 0);
    r.Set<int32_t>(248, g_MyStage.m_byStageCostMode);
    r.Set<uint8_t>(252, g_MyInfoState.m_byStatusMarker != 0 ? 1 : 0);
    // The order of the tests matters, as the count may rise only with a player present and HP at 0
    // or below. While HP stays there, one report just counts; the next sends the 12-byte message
    // 71 ahead of itself and restarts the count.
    if (g_pMyPlayer && g_MyInfoState.m_nHP <= 0 && ++g_nDeathRepeat >= 2) {
        uint8_t death[12];
        WriteGameHeader(death, kGameMagic, 71, 12, g_PacketSeq);
        g_FieldServer.Send(death, sizeof death);
        g_nDeathRepeat = 0;
        if (g_nAccountGrade == 1 || g_nAccountGrade == 2)
            ShowMessageBox(GetStringText(kTextDeathRepeat), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
    }
    r.Set<int16_t>(254, static_cast<int16_t>(g_nAccountGrade));
    g_FieldServer.Send(r.Data(), PKT_ALIVE_REQ::kSize);
}
