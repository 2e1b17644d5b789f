// The war's field-server messages: state, scores, result, ranking, own score; and the
// announcement flag that may open the join window.
#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "features/CNoticeBox.h"
#include "features/fatewar/CFateWar.h"
#include "features/fatewar/FateWarPlayer.h"
#include "gui/CGUIDialog.h"
#include "game/MyInfoState.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "net/GameHeader.h"
#include "platform/ByteReader.h"
#include "scenes/MyCharSelect.h"
#include "stage/Encyclopedia.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {

// A dialog that is missing or already hidden is left alone, so SetVisible(false) reaches only one
// that is up.
void FateWarHideDialog(int id) {
    if (CGUIDialog* d = FindGameDialog(id); d && d->IsVisible()) d->SetVisible(false);
}

bool FateWarJoinShown() {
    const CGUIDialog* d = FindGameDialog(CFateWar::kJoinDialog);
    return d && d->IsVisible();
}

// Indexes 5 and 15 both count as war channels, but OnStateMsg and SetAnnounceFlag test for 5 alone
// before they open the join window.
bool OnWarChannel() {
    const int c = g_MyCharSelect.GetChannelIndex();
    return c == 5 || c == 15;
}

// A countdown line in the scrolling notice box, the box opened across the screen when down.
void FateWarNotice(int textId, int number) {
    // If the box is down and Start fails, the notice is dropped, not kept for later.
    if (!g_NoticeBox.IsActive() && !g_NoticeBox.Start(GetScreenWidth(), 1)) return;
    const char16_t* pattern = GetStringText(textId);
    g_NoticeBox.AddNotice(FormatFilled(pattern ? pattern : u"", {int64_t{number}}));
    g_NoticeBox.m_dwTextColor = 0xFFFFFF14u;
}

// The winners' reward is the player state's timed item of message 1007, whose own record holds
// the seconds at byte 12 (the result message carries them at byte 24).
void FateWarGrantReward(int32_t seconds) {
    // Twelve header bytes plus the four of the seconds make up the 16; a longer payload needs a
    // larger array.
    uint8_t record[16] = {};
    WriteGameHeader(record, kGameMagic, 1007, sizeof record, 0);
    std::memcpy(record + 12, &seconds, sizeof seconds);
    g_MyInfoState.ApplyTimedItem(1007, record, sizeof record);
}

// True means the record is too short and the caller must return before reading a field; the drop
// is logged with both sizes.
bool FateWarShort(const char* what, int size, int need) {
    if (size >= need) return false;
    g_Log.Write("FateWar %s of %d bytes, %d needed: dropped", what, size, need);
    return true;
}

}  // namespace

void CFateWar::OnStateMsg(const uint8_t* record, int size) {
    if (FateWarShort("state", size, kStateLength)) return;
    const int32_t state = vd::ValueAt<int32_t>(record, size, 12);
    const int8_t side = vd::ValueAt<int8_t>(record, size, 16);
    // Handed over before the switch, because the branches below lead to code that tests m_nState,
    // such as SetAnnounceFlag and FillJoinWindow.
    SetState(state);
    switch (state) {
    case 0: SetAnnounceFlag(0); break;
    case 1:
        if (OnWarChannel()) FateWarHideDialog(18044);
        FateWarHideDialog(18053);
        if (g_MyCharSelect.GetChannelIndex() == 5 && !fatewar::OnRaidMap() && fatewar::FactionCell() != -1) {
            // m_bArmed is set by state 3 on a war channel and cleared by state 9. Until it is set,
            // state 1 starts the timer that UpdateDelayedOpen runs down; afterwards it starts the
            // briefing instead.
            if (!m_bArmed) {
                m_bDelayedOpen = 1;
                m_nDelayedOpenTimer = kDelayedOpenSteps;
                // Kept because UpdateDelayedOpen fills the window for the announced side, not for
                // the player's current team.
                m_nAnnouncedTeam = side;
            } else {
                StartBriefing();
            }
        }
        g_MyStage.PlayStageBGM(g_nTheme, g_nStage);
        break;
    case 2: FateWarHideDialog(kJoinDialog); break;
    case 3:
        FateWarHideDialog(kJoinDialog);
        if (OnWarChannel()) {
            m_bArmed = 1;
            m_nBanner = 0;
            m_nBannerTimer = kBannerSteps;
            SetAnnounceFlag(1);
        } else {
            FateWarHideDialog(18053);
        }
        break;
    case 9:
        FateWarHideDialog(kJoinDialog);
        m_bArmed = 0;
        // On the war map itself no banner is raised; everything else in this state is done there
        // too.
        if (!IsFateWarMap(g_nTheme, g_nStage)) {
            m_nBanner = 1;
            m_nBannerTimer = kBannerSteps;
        }
        g_MyStage.PlayStageBGM(g_nTheme, g_nStage);
        SetAnnounceFlag(0);
        break;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        // States 11 to 15 carry the count in the number itself: 13 gives 3. Only the two ends, 11
        // and 15, also put a line in the notice box.
        ShowJoinCountdown(state - 10);
        if (state == 11) FateWarNotice(1063054, 1);
        if (state == 15) FateWarNotice(1063056, 5);
        break;
    default: break;
    }
}

// Any flag but 1, or being on theme 77, sets the announcement step back to 0. Flag 1 opens the
// join window only if the step already stands at 3 and every other condition holds. An excluded
// map returns first, so there the step keeps its value.
void CFateWar::SetAnnounceFlag(uint8_t flag) {
    if (IsExcludedMap(g_nTheme, g_nStage)) return;
    if (flag != 1 || g_bOnTheme77) {
        m_nAnnounceStep = 0;
        return;
    }
    if (m_nState == 1 && g_MyCharSelect.GetChannelIndex() == 5 && !fatewar::OnRaidMap() &&
        fatewar::FactionCell() != -1 && m_nAnnounceStep == 3 && !FateWarJoinShown() && !m_bBandFull && !m_bBriefing)
        OpenJoinWindow();
}

void CFateWar::OnScoreMsg(const uint8_t* record, int size) {
    if (FateWarShort("score", size, 76)) return;
    // On the wire the sides alternate by area, then by band; kept side by side.
    for (int k = 0; k < 4; ++k) {
        // Sixteen values fill bytes 12 to 75, hence the minimum of 76. For k = 1 the offsets 20,
        // 24, 52 and 56 go to scores 1, 5, 9 and 13.
        const int32_t wire[4] = {vd::ValueAt<int32_t>(record, size, 12 + 8 * k),
                                 vd::ValueAt<int32_t>(record, size, 16 + 8 * k),
                                 vd::ValueAt<int32_t>(record, size, 44 + 8 * k),
                                 vd::ValueAt<int32_t>(record, size, 48 + 8 * k)};
        const int at[4] = {k, 4 + k, 8 + k, 12 + k};
        // Only the top is capped; a negative score is stored as it came.
        for (int i = 0; i < 4; ++i) m_Score[at[i]] = wire[i] > 99999 ? 99999 : wire[i];
    }
}

void CFateWar::OnResultMsg(const uint8_t* record, int size) {
    if (FateWarShort("result", size, kResultLength)) return;
    const int32_t winner = vd::ValueAt<int32_t>(record, size, 16);
    int32_t seconds = vd::ValueAt<int32_t>(record, size, 24);
    if (seconds < 0) seconds = 0;
    // State 2 suppresses both the window and the banner, but the reward below is still granted.
    if (m_nState != 2) {
        if (IsFateWarMap(g_nTheme, g_nStage)) {
            if (fatewar::Me()) ShowResultWindow(record, size);
        } else if (winner == 0 || winner == 1) {
            m_nBanner = winner == 0 ? 2 : 3;
            m_nBannerTimer = kBannerSteps;
        }
    }
    // MyTeam gives -1 when there is no player, so without the Me() test a winner of -1 would match
    // it.
    if (fatewar::Me() && fatewar::MyTeam() == winner) FateWarGrantReward(seconds);
}

void CFateWar::OnRankingMsg(const uint8_t* record, int size) {
    // The names start at byte 12 and the scores at 112, which leaves room for five names of 20
    // bytes; five scores then end where the remaining seconds begin, at 132.
    if (FateWarShort("ranking", size, kRankingLength)) return;
    m_nRemainSec = vd::ValueAt<int32_t>(record, size, 132);
    for (int i = 0; i < kRanks; ++i) {
        m_RankScore[i] = vd::ValueAt<int32_t>(record, size, 112 + 4 * i);
        // The name's 20 bytes only, whether or not the server ended them.
        char narrow[kNameChars + 1] = {};
        std::memcpy(narrow, record + 12 + kNameChars * i, kNameChars);
        // Cleared first because the fallback copy below brings no terminator of its own.
        std::memset(m_RankName[i], 0, sizeof m_RankName[i]);
        if (narrow[0]) {
            AnsiToWide(m_RankName[i], narrow, g_nCodePage, kNameChars + 1);
        } else if (const char16_t* t = GetStringText(1063084)) {
            const size_t n = std::char_traits<char16_t>::length(t);
            std::memcpy(m_RankName[i], t, (n < kNameChars ? n : kNameChars) * sizeof(char16_t));
        }
    }
}

void CFateWar::OnMyScoreMsg(const uint8_t* record, int size) {
    if (FateWarShort("own score", size, kMyScoreLength)) return;
    m_nMyGain = vd::ValueAt<int32_t>(record, size, 12);
    m_nMyTotal = vd::ValueAt<int32_t>(record, size, 16);
    // Each message restarts the popup's full run, even while an earlier one is still counting.
    m_nGainPopup = kGainPopupSteps;
}
