/*
 * Passes field messages of the seasonal events and the duel to the global object of each feature.
 * Most handlers hand over the raw record with its fixed size and leave the decoding to that
 * object. The punishment handler instead chooses its receiver from the current theme and stage.
 */
#include "protocol/SeasonalEventMessages.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CEventCeremonyPanel.h"
#include "features/CChaosWar.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/fatewar/CFateWar.h"
#include "features/CNoticeBox.h"
#include "features/CWedding.h"
#include "features/CWhisperOfMonster.h"
#include "features/duel/CDuelMatch.h"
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
    // Stage 21 gives 0 and stage 28 gives 7, so theme 10 with stage 24 gives 3. Test for -1 before
    // using the result as an index.
    return (theme == 10 || theme == 15) && stage >= 21 && stage <= 28 ? stage - 21 : -1;
}

void OnFateWarState(const PKT_FATEWAR_STATE& r) { g_FateWar.OnStateMsg(r.Data(), PKT_FATEWAR_STATE::kSize); }
void OnFateWarKill(const PKT_SC_1007& r) { g_FateWar.OnResultMsg(r.Data(), PKT_SC_1007::kSize); }
void OnFateWarScores(const PKT_SC_1006& r) { g_FateWar.OnScoreMsg(r.Data(), PKT_SC_1006::kSize); }

void OnPunishment(const PKT_SC_1026& r) {
    const int32_t player = r.Get<int32_t>(12);
    const int8_t kind = r.Get<int8_t>(16);
    // The first map test that matches wins, and the FateWar takes the message on all other maps.
    // Whisper of Monster gets the whole record, the others only the kind and player read above.
    if (IsWhisperOfMonsterField(g_nTheme, g_nStage)) {
        g_WhisperOfMonster.OnPunishTargetMsg(r.Data(), PKT_SC_1026::kSize);
    } else if (CChaosWar::IsWarMap(g_nTheme, g_nStage)) {
        g_ChaosWar.SetPunished(kind, player);
    } else if (CChaosServerWar::IsWarMap(g_nTheme, g_nStage)) {
        g_ChaosServerWar.SetPunished(kind, player);
    } else {
        // The signed kind becomes a byte here, so -1 would arrive as 255.
        g_FateWar.OnPunishTargetMsg(static_cast<uint8_t>(kind), player);
    }
}

void OnEnchantPanelClosed(const PKT_SC_666&) {
    // The item-enchant panel is the event ceremony panel of dialog 49218.
    g_EventCeremonyPanel.Hide();
    g_EventCeremonyPanel.ResetState();
}

void OnDuelState(const PKT_PVP_669& r) { g_DuelMatch.OnCountdownMsg(r.Data(), PKT_PVP_669::kSize); }

void OnDuelOpponent(const PKT_SC_674& r) { g_DuelMatch.OnAnnounceMsg(r.Data(), PKT_SC_674::kSize); }

void OnDuelResult(const PKT_SC_676& r) { g_DuelMatch.OnResultMsg(r.Data(), PKT_SC_676::kSize); }
