#include "protocol/SeasonalEventMessages.h"

#include <cstring>

#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CEventCeremonyPanel.h"
#include "features/CChaosWar.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/FateWarPending.h"
#include "features/FeatureCallsPending.h"
#include "features/CNoticeBox.h"
#include "features/FeaturesPending.h"
#include "features/MyPlayerFeaturesPending.h"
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

namespace seasonal {

constexpr int kResultTimer = 200;

void HideIfOpen(int id) {
    if (CGUIDialog* d = FindGameDialog(id); d && d->IsVisible()) d->SetVisible(false);
}

// The war notice box: the text goes in when the box is up or can be opened across the screen.
void WarNotice(int textId) {
    if (!g_NoticeBox.IsActive() && !g_NoticeBox.Start(GetScreenWidth(), 1)) return;
    const char16_t* t = GetStringText(textId);
    g_NoticeBox.AddNotice(t ? t : u"");
    g_NoticeBox.m_dwTextColor = 0xFFFFFF14u;
}

void SetFateWarState(int state) {
    g_FateWar.SetState(state);
    g_nFateWarState = state;
}

}  // namespace seasonal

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

void OnFateWarState(const PKT_FATEWAR_STATE& r) {
    const int32_t state = r.Get<int32_t>(12);
    const int channel = g_MyCharSelect.GetChannelIndex();
    const bool factionChannel = channel == 5 || channel == 15;
    seasonal::SetFateWarState(state);
    switch (state) {
        case 0:
            g_FateWar.SetDisplay(0);
            g_FateWar.SetWarFlag(0);
            break;
        case 1: {
            if (factionChannel)
                if (CGUIDialog* d = FindGameDialog(18044)) d->SetVisible(false);
            seasonal::HideIfOpen(18053);
            const bool raidMap = g_nTheme == 23 && (g_nStage == 16 || g_nStage == 17);
            if (channel == 5 && !raidMap && g_pMyPlayer && g_pMyPlayer->m_byFaction != 0xFF) {
                if (g_FateWar.m_bWarRunning) {
                    g_FateWar.RestartDisplay();
                } else {
                    g_FateWar.StartBanner(r.Get<int8_t>(16));
                }
            }
            g_MyStage.PlayStageBGM(g_nTheme, g_nStage);
            break;
        }
        case 2: seasonal::HideIfOpen(70635); break;
        case 3:
            seasonal::HideIfOpen(70635);
            if (factionChannel) {
                g_FateWar.m_bWarRunning = 1;
                g_FateWar.SetResultState(0, seasonal::kResultTimer);
                g_FateWar.SetDisplay(1);
            } else {
                seasonal::HideIfOpen(18053);
            }
            break;
        case 9:
            seasonal::HideIfOpen(70635);
            g_FateWar.m_bWarRunning = 0;
            if (FateWarFieldIndex(g_nTheme, g_nStage) < 0) g_FateWar.SetResultState(1, seasonal::kResultTimer);
            g_MyStage.PlayStageBGM(g_nTheme, g_nStage);
            g_FateWar.SetDisplay(0);
            break;
        case 11:
            g_FateWar.SetNoticeStep(1);
            seasonal::WarNotice(1063054);
            break;
        case 12:
        case 13:
        case 14: g_FateWar.SetNoticeStep(state - 10); break;
        case 15:
            g_FateWar.SetNoticeStep(5);
            seasonal::WarNotice(1063056);
            break;
        default: break;
    }
}

void OnFateWarKill(const PKT_SC_1007& r) {
    const int32_t side = r.Get<int32_t>(16);
    g_FateWar.SetWarFlag(1);
    g_FateWar.SetSide(side);
    if (g_FateWar.GetState() != 2) {
        if (FateWarFieldIndex(g_nTheme, g_nStage) >= 0) {
            if (g_pMyPlayer) g_FateWar.ShowKill(r.Data(), PKT_SC_1007::kSize);
        } else if (side == 0 || side == 1) {
            g_FateWar.SetResultState(side == 0 ? 2 : 3, seasonal::kResultTimer);
        }
    }
    if (g_pMyPlayer && g_pMyPlayer->m_chWarSide == side) SetFateWarBonusPending(r.Get<int32_t>(24));
}

void OnFateWarScores(const PKT_SC_1006& r) {
    int32_t scores[16];
    for (int i = 0; i < 16; ++i) scores[i] = r.Get<int32_t>(12 + 4 * i);
    g_FateWar.SetScores(scores);
    g_FateWar.SetRoundInfo(r.Data(), PKT_SC_1006::kSize);
    const int k = FateWarFieldIndex(g_nTheme, g_nStage);
    if (k < 0) return;
    g_FateWar.m_nRoundValue = r.Get<int32_t>(76 + 4 * k);
    g_FateWar.m_anRoundPair[0] = r.Get<int32_t>(108 + 8 * k);
    g_FateWar.m_anRoundPair[1] = r.Get<int32_t>(112 + 8 * k);
}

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
        g_FateWar.ShowPunish(r.Data(), PKT_SC_1026::kSize);
    }
}

void OnEnchantPanelClosed(const PKT_SC_666&) {
    CItemEnchantPanel::Reset();
    g_EventCeremonyPanel.Hide();
    g_EventCeremonyPanel.ResetState();
}

void OnDuelState(const PKT_PVP_669& r) { g_DuelMatch.OnCountdownMsg(r.Data(), PKT_PVP_669::kSize); }

void OnDuelOpponent(const PKT_SC_674& r) { g_DuelMatch.OnAnnounceMsg(r.Data(), PKT_SC_674::kSize); }

void OnDuelResult(const PKT_SC_676& r) { g_DuelMatch.OnResultMsg(r.Data(), PKT_SC_676::kSize); }
