/*
 * Handles three entries that share a pattern: test the player's state, show the first refusal that
 * applies, and otherwise send a request or open a dialog. The join entry turns level and faction
 * into a theme and stage for its request. The character option entry leaves its choice in globals
 * (style kind, item number and item slot) before showing the dialog. The couple entry only runs
 * its checks and hands over to g_CoupleUI.
 */
#include "ui/handlers/travel/FeatureEntries.h"

#include <string>

#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CCoupleUI.h"
#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/MessengerGuild.h"
#include "protocol/FieldStates.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"
#include "ui/GuiUtilities.h"
#include "ui/ItemUseState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/features/StyleChange.h"
#include "ui/handlers/travel/TravelKit.h"

// Set when a character option dialog opens, from the clicked control and the player's m_cSex:
// control 37809 with value 2 gives 9110012.
int32_t g_nCharOptionItem = 0;

namespace {

constexpr int kFateWarJoinRequest = 1008;

bool TenOrFifteenBetween(int first, int last) {
    return (g_nTheme == 10 || g_nTheme == 15) && g_nStage >= first && g_nStage <= last;
}

struct FateField {
    int lo, hi, theme, stageA, stageB;
};
// Level bounds are inclusive and the rows do not overlap, so at most one matches and the search
// needs no break.
constexpr FateField kFateFields[] = {
    {40, 80, 10, 21, 22}, {81, 109, 10, 25, 26}, {110, 150, 15, 21, 22}, {151, 194, 15, 25, 26}};

// Returns the text number of the first refusal that applies, or 0 when there is none. The order
// matters: when several states hold at once, the earlier test decides which text the player sees.
int CharOptionRefusal() {
    if (!MyInfoState::IsListedMap()) return 1042016;
    if (g_MyInfoState.m_nGuildWarState == 1 || g_MyInfoState.m_nGuildWarState == 2) return 1061021;
    if (TenOrFifteenBetween(21, 28)) return 1063018;
    if (TenOrFifteenBetween(41, 46)) return 1065197;
    if (CChaosServerWar::IsWarMap(g_nTheme, g_nStage) || CChaosServerWar::IsWarLobby(g_nTheme, g_nStage)) return 1065207;
    if (g_nCastleWarState >= 2) return 1060025;
    if (g_bFeatureBusy) return 1065054;
    if (g_MyInfoState.m_abyModeFlag[0] == 2 || g_nSecondTradeState == 2) return 1040003;
    if (g_abPlayerBusy[0]) return 1042024;
    if (g_abEventBusy[0]) return 1120015;
    if (g_abEventBusy[1]) return 1120045;
    return 0;
}

}  // namespace

void OnFateWarJoin() {
    if (travel::InChatRoom()) return RefuseBox(1050933);
    if (g_MessageBoxDialog.IsVisible() && g_nMessageBoxKind == 70606) return;
    const int state = g_FateWar.GetState();
    // Does not return: the notice is shown and, as these states are not 1, the message box with
    // the join count follows.
    if (state == 0 || state == 3 || (state >= 11 && state <= 15)) WhiteNotice(1063015, 1000);
    const bool excluded = g_nTheme == 23 && (g_nStage == 16 || g_nStage == 17);
    const MyInfoState& me = g_MyInfoState;
    if (state == 1 && g_MyCharSelect.GetChannelIndex() == 5 && !excluded && me.m_cFaction != -1) {
        // Group B needs both the stored faction and the player object's faction to be 1; a missing
        // player object gives group A.
        const bool groupB = me.m_cFaction == 1 && g_pMyPlayer && g_pMyPlayer->m_nFaction == 1;
        int theme = 0, stage = 0;
        // A level 85 player in group B matches the row 81 to 109 and is sent theme 10, stage 26;
        // in group A the stage is 25.
        for (const FateField& f : kFateFields)
            if (me.m_byLevel >= f.lo && me.m_byLevel <= f.hi) theme = f.theme, stage = groupB ? f.stageB : f.stageA;
        SendFieldRequest(kFateWarJoinRequest, {{12, 4, theme}, {16, 4, stage}});
        return;
    }
    // Reached whenever the join request was not sent. A missing text falls back to an empty
    // pattern instead of passing null to the formatter.
    const char16_t* pattern = GetStringText(1063014);
    ShowMessageBox(FormatFilled(pattern ? pattern : u"", {int64_t{g_FateWar.GetJoinCount()}}), 31102, 1, 0, 0, 0, 0, 8.0f,
                   53.0f, -1);
}

void OnCharacterOptionOpen(int controlId) {
    // Closed before the refusals are tested, so the top dialog goes away even when the option is
    // then refused.
    CloseTopDialog();
    if (const int refusal = CharOptionRefusal()) return RefuseBox(refusal);
    g_MyStage.m_LookPreview.nStyleIndex = 0;
    const int kind = g_MyInfoState.m_cSex;
    CGUIDialog* dialog = nullptr;
    if (controlId == 37809) {
        g_nStyleKind = 8;
        if (kind == 1) g_nCharOptionItem = 9110011;
        if (kind == 2) g_nCharOptionItem = 9110012;
        dialog = &g_Dialog37801;
    } else if (controlId == 37800) {
        g_nStyleKind = 7;
        if (kind == 1) g_nCharOptionItem = 9010011;
        if (kind == 2) g_nCharOptionItem = 9010012;
        dialog = &g_Dialog37792;
    } else {
        return;
    }
    // The style dialog's start sends the coupon's slot that the item question kept.
    const int cell = g_ItemUseRemembered.nCell;
    // 255 stands for no slot, so only cells 0 to 254 are kept. Without the range test a cell of
    // 300 would wrap to 44 in eight bits and name a different slot.
    g_nStyleItemSlot = cell >= 0 && cell < 255 ? static_cast<uint8_t>(cell) : 255;
    dialog->SetVisible(true);
    dialog->UpdateRects();
}

void OnCoupleRequest() {
    constexpr int kGreen[3] = {50, 255, 50};
    auto green = [&](int text) { NoticeLine(text, kGreen[0], kGreen[1], kGreen[2], 1600); };
    const jObject_MyPlayer* me = g_pMyPlayer;
    // The first state that applies ends the call with its own line. The checks on the player
    // object are skipped when there is none, while the global states are still tested.
    if (g_MyInfoState.m_abyModeFlag[0] == 2) return green(1040007);
    if (g_abPlayerBusy[0] || g_abPlayerBusy[1]) return green(1042022);
    if (me && me->m_cBlockState != 0) return green(1065053);
    if (g_MyInfoState.m_nGuildWarState == 1) return RedNotice(1061015, 1000);
    if (g_MyInfoState.m_nGuildWarState == 2) return RedNotice(1061032, 1000);
    // The player's state counter, which the couple ring's use refuses on with the same line in
    // the same place of the same chain; the couple's own status would refuse every couple.
    if (me && me->m_nStateCounter > 0) return RedNotice(1022017, 1000);
    if (g_nCastleWarState >= 2) return RedNotice(1060039, 1000);
    g_CoupleUI.ShowDivorce();
}
