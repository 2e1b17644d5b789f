// TODO(ui): replaced by the handlers that give these operations.
#include "ui/GuiHandlers2Pending.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "tables/TblClasses.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/SavedWarpPointsPending.h"
#include "ui/events/WarpAnswers.h"
#include "ui/events/WarpPoints.h"

void OnComboSelection(int) {}

bool SendFeeWarpTheme1() { return SendFeeWarp({1, 1, 975, 1480, 1000}); }
bool SendFeeWarpTheme10() { return SendFeeWarp({10, 3, 1645, 870, 1500}); }
bool SendFeeWarpTheme16() { return SendFeeWarp({16, 1, 1985, 1080, 1500}); }
bool SendFeeWarpTheme12() { return SendFeeWarp({12, 1, 1040, 745, 3000}); }
bool SendFeeWarpTheme20() { return SendFeeWarp({20, 70, 55, 600, 3000}); }
bool SendFeeWarpTheme15() { return SendFeeWarp({15, 2, 3580, 1035, 5000}); }
bool SendFeeWarpTheme25() { return SendFeeWarp({25, 1, 3510, 1276, 18000}); }
bool SendFeeWarpTheme26() { return SendFeeWarp({26, 13, 1819, 990, 25000}); }
bool SendFeeWarpTheme27() { return SendFeeWarp({27, 1, 2399, 1325, 1200}); }

bool SaveCurrentWarpPoint() {
    SavedWarpPoints& p = g_SavedWarpPoints;
    if (p.nCount < 0 || p.nCount > 2) return false;
    jObject_MyPlayer* me = g_pMyPlayer;
    const int row = p.nCount;
    // One decimal, then the whole part, as the position getters give it.
    const auto cut = [](double v) {
        const double r = std::round(v * 10.0) / 10.0;
        return static_cast<int16_t>(std::clamp(r, -32768.0, 32767.0));
    };
    p.anTheme[row] = static_cast<int16_t>(g_nTheme);
    p.anStage[row] = static_cast<int16_t>(g_nStage);
    p.anX[row] = me ? cut(me->GetX()) : 0;
    p.anY[row] = me ? cut(me->GetY()) : 0;
    std::memset(p.aszName[row], 0, sizeof p.aszName[row]);
    if (const char16_t* name = g_pMapTbl ? g_pMapTbl->GetMapName(g_nTheme, g_nStage) : nullptr)
        for (int i = 0; i < kWarpPointNameChars - 1 && name[i]; ++i) p.aszName[row][i] = name[i];
    ++p.nCount;
    SendWarpPointRecord(1, row, row, LastWarpPointItemSlot());
    g_MyStage.RebuildDialog50301Choices(p.nCount);
    RefuseBox(1010157);
    return true;
}


bool SendLowLevelWarp() {
    if (g_MyInfoState.m_byLevel > 5) {
        RefuseBox(1011012);
        return false;
    }
    SendWarpTo(99, 1, 948, 782, 0, 1);
    return true;
}
