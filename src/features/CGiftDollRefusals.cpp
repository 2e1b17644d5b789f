// The refusal tests run before a gift window opens, in their order: the first that holds
// refuses with its text (most in the refusal box, the event map with a red system line).
#include <string>

#include "core/MapNumbers.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CDivination.h"
#include "features/CGiftDoll.h"
#include "features/CInfinityDungeon.h"
#include "features/CKBQuiz.h"
#include "features/CTeamMatch.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/oxquiz/COXQuiz.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "protocol/CGembleSystem.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CWindowMode.h"
#include "ui/events/AnswerKit.h"

namespace {

// A dialog that cannot be found counts as not shown and so does not refuse.
bool GiftDollShown(int id) {
    const CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible();
}

// Whether the item-process window is shown, looked up once per run of the tests (nine of them
// ask it, and nothing changes while they run).
bool s_bWorkShown = false;
// Relies on s_bWorkShown, which CanOpenGiftWindow sets before the tests run. With that window
// hidden the answer is false whatever mode is still recorded as open.
bool Work(int mode) { return s_bWorkShown && IsWindowModeOpen(mode); }
// Holds when the theme matches and the stage is either of the two: Map(23, 16, 17) is true for
// theme 23 on stage 16 or 17.
bool Map(int theme, int a, int b) { return g_nTheme == theme && (g_nStage == a || g_nStage == b); }
const GiftWindowStates& S() { return g_GiftWindowStates; }

// One row of the table: a test without captures, so that it converts to a plain function pointer,
// and the text to show when it holds. A positive text is a string id, and a negative one selects a
// special form of message.
struct Refusal {
    bool (*holds)();
    int text;  // 0: no text
};
// Negative, so that they cannot collide with a string id or with the silent 0.
enum : int { kSystemLine = -1, kGambleText = -2 };

// The order decides which text the player sees: with both activity bytes set, only 1120010
// appears. The nPlayerCounter row has text 0 and refuses silently. The anGuiPair row needs both
// ids set, so {5, -1} does not refuse.
constexpr Refusal kRefusals[] = {
    {[] { return S().byActivityA > 0; }, 1120010},
    {[] { return S().byActivityB > 0; }, 1120041},
    {[] { return g_nTheme == 102; }, kSystemLine},
    {[] { return Map(100, 41, 42); }, 1100102},
    {[] { return S().nPlayerCounter > 0; }, 0},
    {[] { return Map(23, 16, 17); }, 1064040},
    {[] { return Map(35, 2, 3); }, 1064042},
    {[] { return CChaosWar::IsWarMap(g_nTheme, g_nStage); }, 1065197},
    {[] { return CChaosServerWar::IsWarMap(g_nTheme, g_nStage) || CChaosServerWar::IsWarLobby(g_nTheme, g_nStage); },
     1065207},
    {[] { return CInfinityDungeon::IsDungeonMap(); }, 1074285},
    {[] { return CTeamMatch::IsMatchMap(0); }, 1063038},
    {[] { return g_MyInfoState.m_nGuildWarState == 1 || g_MyInfoState.m_nGuildWarState == 2; }, 1061057},
    {[] { return S().nSkillState >= 2; }, 1060029},
    {[] { return S().bObjectUpdateFlag != 0; }, 1065034},
    {[] { return S().nCashShopState == 2 || S().nGuiEventState == 2; }, 1040007},
    {[] { return S().byInvenState >= 1; }, 1042013},
    {[] { return S().nInvenState >= 1; }, 1090037},
    {[] { return S().anGuiPair[0] != -1 && S().anGuiPair[1] != -1; }, 1030032},
    {[] { return S().nLocalFlagCell == 1; }, 1020048},
    {[] { return GiftDollShown(27000); }, 1110009},
    {[] { return GiftDollShown(71542); }, 1043014},
    {[] { return GiftDollShown(70385); }, 1080110},
    {[] { return CDivination::IsOpen(); }, 1033005},
    {[] { return GiftDollShown(35400); }, 1051052},
    {[] { return S().abyPlayerStates[0] || S().abyPlayerStates[1] || S().abyPlayerStates[2]; }, 1030058},
    {[] { return S().abyPlayerStates2[0] || S().abyPlayerStates2[1] || S().abyPlayerStates2[2]; }, 1090112},
    {[] { return IsDungeonTheme(0); }, 1100096},
    {[] { return S().nAttachedMarker == 1; }, 1140098},
    {[] { return S().nGuiEventValue >= 1; }, 1022029},
    {[] { return S().byWorldPlayerState != 0; }, 1113089},
    {[] { return Work(500007); }, 1081003},
    {[] { return Work(500008); }, 1070011},
    {[] { return Work(500009) || Work(500061); }, 1080049},
    {[] { return Work(500044); }, 1113085},
    {[] { return Work(500012); }, 1080052},
    {[] { return Work(500013); }, 1082015},
    {[] { return Work(500019); }, 210011},
    {[] { return GiftDollShown(71490) && S().bDialog71490Flag != 0; }, 1043015},
    {[] { return Work(500057); }, 1016097},
    {[] { return g_pGembleSystem && g_pGembleSystem->IsShow(); }, kGambleText},
    {[] { return COXQuiz::IsQuizMap(); }, 1140002},
    {[] { return IsKBQuizMap(); }, 1032249},
    {[] { return IsWhisperOfMonsterField(g_nTheme, g_nStage) || IsWhisperOfMonsterLobby(g_nTheme, g_nStage); },
     1065010},
};
// Adding or removing a row has to change this count as well, or the build stops.
static_assert(sizeof kRefusals / sizeof kRefusals[0] == 43);

// A missing string becomes an empty text, because building a u16string from a null pointer is
// undefined.
std::u16string RefusalText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

}  // namespace

bool CGiftDoll::CanOpenGiftWindow() {
    // Has to come before the loop, since the Work rows read this value and would otherwise use the
    // one left by the previous run.
    s_bWorkShown = GiftDollShown(800000);
    for (const Refusal& r : kRefusals) {
        if (!r.holds()) continue;
        if (r.text == kSystemLine) {
            g_SystemMsg.AddMsg(RefusalText(1065044), 255, 50, 50, 1000);
        } else if (r.text == kGambleText) {
            // The text of 1140301 is inserted into the pattern of 1140083, which is why this row
            // cannot go through RefuseBox with a single id.
            const std::u16string text = FormatSafe(RefusalText(1140083), {RefusalText(1140301)});
            ShowMessageBox(text, 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        } else if (r.text > 0) {
            RefuseBox(r.text);
        }
        // Reached for silent rows too: text 0 matches none of the branches above but still
        // refuses. Returning here keeps later rows from adding a second message.
        return false;
    }
    return true;
}
