#include "protocol/SeasonalEventMessages.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CEventCeremonyPanel.h"
#include "features/CChaosWar.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/fatewar/CFateWar.h"
#include "features/FeatureCallsPending.h"
#include "features/CNoticeBox.h"
#include "features/FeaturesPending.h"
#include "features/GuiFeaturesPending.h"
#include "features/MyPlayerFeaturesPending.h"
#include "features/CWedding.h"
#include "features/CWhisperOfMonster.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "net/GameHeader.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldWideText.h"
#include "scenes/MyCharSelect.h"
#include "core/ScreenSize.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/GuiUtilities.h"

int FateWarFieldIndex(int theme, int stage) {
    return (theme == 10 || theme == 15) && stage >= 21 && stage <= 28 ? stage - 21 : -1;
}

void SetFateWarBonusPending(int32_t seconds) {
    uint8_t record[16] = {};
    WriteGameHeader(record, kGameMagic, 1007, sizeof record, 0);
    const int32_t s = seconds < 0 ? 0 : seconds;
    std::memcpy(record + 12, &s, 4);
    g_MyInfoState.ApplyTimedItem(1007, record, sizeof record);
}

void OnFateWarState(const PKT_FATEWAR_STATE& r) { g_FateWar.OnStateMsg(r.Data(), PKT_FATEWAR_STATE::kSize); }
void OnFateWarKill(const PKT_SC_1007& r) { g_FateWar.OnResultMsg(r.Data(), PKT_SC_1007::kSize); }
void OnFateWarScores(const PKT_SC_1006& r) { g_FateWar.OnScoreMsg(r.Data(), PKT_SC_1006::kSize); }

void OnPunishment(const PKT_SC_1026& r) {
    const int32_t player = r.Get<int32_t>(12);
    const int8_t kind = r.Get<int8_t>(16);
    if (IsWhisperOfMonsterField(g_nTheme, g_nStage)) {
        g_WhisperOfMonster.OnPunishTargetMsg(r.Data(), PKT_SC_1026::kSize);
    } else if (CChaosWar::IsWarMap(g_nTheme, g_nStage)) {
        g_ChaosWar.SetPunished(kind, player);
    } else if (CChaosServerWar::IsWarMap(g_nTheme, g_nStage)) {
        g_ChaosServerWar.SetPunished(kind, player);
    } else {
        g_FateWar.OnPunishTargetMsg(static_cast<uint8_t>(kind), player);
    }
}

void OnEnchantPanelClosed(const PKT_SC_666&) {
    CItemEnchantPanel::Reset();
    g_EventCeremonyPanel.Hide();
    g_EventCeremonyPanel.ResetState();
}

void OnDuelState(const PKT_PVP_669& r) {
    const uint8_t state = r.Get<uint8_t>(12);
    if (state != 1 && state != 3) return;
    CPvpDuel::s_anDuellists[0] = r.Get<int32_t>(20);
    CPvpDuel::s_anDuellists[1] = r.Get<int32_t>(24);
    if (state == 1) {
        CloseTopDialog();
        const int64_t ticks = static_cast<int64_t>(r.Get<int32_t>(16)) * 40;
        const int32_t held = ticks > INT32_MAX ? INT32_MAX : ticks < INT32_MIN ? INT32_MIN : static_cast<int32_t>(ticks);
        CPvpDuel::s_anCountdowns[0] = CPvpDuel::s_anCountdowns[1] = held;
        return;
    }
    CPvpDuel::Start(r.Data(), PKT_PVP_669::kSize);
}

void OnDuelOpponent(const PKT_SC_674& r) {
    CPvpDuel::s_aszNames[0] = FieldWideText(r.Data(), 13, 23);
    CPvpDuel::s_aszNames[1] = FieldWideText(r.Data(), 40, 20);
    CPvpDuel::s_bShown = 1;
    CPvpDuel::s_nValue = r.Get<int32_t>(64);
    if (r.Get<uint8_t>(12)) {
        CPvpDuel::s_anTimers[0] = 160;
        return;
    }
    CPvpDuel::s_anTimers[1] = 360;
    CPvpDuel::SetOpponent(r.Data(), PKT_SC_674::kSize);
}

void OnDuelResult(const PKT_SC_676& r) {
    const int8_t state = r.Get<int8_t>(12);
    if (state == 3 || state == 4) CPvpDuel::s_anTimers[2] = 160;
    if (state == 1 || state == 2) CPvpDuel::s_anTimers[3] = 160;
    CPvpDuel::s_nState = state;
    CPvpDuel::SetResult(r.Data(), PKT_SC_676::kSize);
}
