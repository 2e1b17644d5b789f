// TODO(ui): replaced by the handlers that give these operations.
#include "ui/GuiHandlers2Pending.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <string>

#include "core/MapNumbers.h"
#include "core/CLog.h"
#include "core/ItemRef.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "platform/CodePage.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "protocol/FieldSenders.h"
#include "protocol/MessengerRecords.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"
#include "ui/CommonUI.h"
#include "ui/CGUIListControl.h"
#include "ui/ChatLine.h"
#include "ui/GameChecks.h"
#include "ui/InvenGridState.h"
#include "ui/events/LeavingSequences.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "ui/NpcDialog.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "tables/TblClasses.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/windows/QuestButtons.h"
#include "ui/InterfaceHelpers.h"
#include "ui/events/SharedHandlerOps.h"
#include "ui/events/WarpAnswers.h"
#include "ui/events/WarpPoints.h"
#include "ui/events/features/StyleChange.h"
#include "ui/ItemUseState.h"
#include "core/TextUtil.h"
#include "gui/CGUIComboBox.h"
#include "protocol/MessengerCommunity.h"
#include "ui/events/community/ChatRoomButtons.h"
#include "ui/events/community/MemberSearch.h"
#include "ui/events/features/GuildBenefits.h"



// These three records start from the defaults in their declarations, and the code here doesn't
// write to them, so a reader gets those defaults until other code sets a field.
GenderChangeChecksPending g_GenderChangeChecksPending;
GuildWarChecksPending g_GuildWarChecksPending;
GuildJoinChecksPending g_GuildJoinChecksPending;

// TODO(ui): the NPC dialog buttons' later windows.
NpcButtonCallsPending g_NpcButtonCallsPending;
// Zero-filled, so neither flag bars the warp until one is set.
uint8_t g_abMessengerWarpFlag[2] = {};
// The array's indexes run from 0 to 5 while the counters are numbered 1 to 6, so a counter's
// number can't serve as its index: 6 would read past the end.
int32_t g_anActivityCounter[6] = {};

// Writes nothing to the output, so the caller must give it a starting value and finds the same
// value there afterwards.
void GetIndunTicketItem(int32_t, int32_t&) {}
// Gives the no-match answer whatever the key, so callers take their path for a missing entry.
int32_t InstanceListValue(int32_t) { return -1; }
void HideItemEnchantResultPanel() { ++g_NpcButtonCallsPending.nEnchantResultHidden; }



UpgradeServicePending g_UpgradeServicePending;
// Each start has its own counter, which keeps the two service modes apart; no slot or cost is
// looked at here.
void StartUpgradeServiceFirst() { ++g_UpgradeServicePending.nFirstStarts; }
void StartUpgradeServiceSecond() { ++g_UpgradeServicePending.nSecondStarts; }
InvenButtonStatePending g_InvenButtonStatePending;
GiftBoxPanelPending g_GiftBoxPanelPending;

// --- the NPC service buttons' and the player menu's operations ---






bool CanOpenMiniGameRoom() { return true; }
int g_nNpcTargetClearsPending = 0;
// Counts the call and leaves the stage's target as it is.
void ClearNpcTarget() { ++g_nNpcTargetClearsPending; }

ItemHandlersStatePending g_ItemHandlersStatePending;
