#include "features/CCoupleUI.h"
#include "features/CKBQuiz.h"
#include "features/duel/CDuelMatch.h"
#include "features/oxquiz/COXQuiz.h"
#include "features/CChaosServerWar.h"
#include "features/CChaosWar.h"
#include "features/CGiftPocket.h"
#include "features/CLottery.h"
#include "features/CSeanceAlbum.h"
#include "features/yut/CYutNori.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "protocol/FieldMessageTable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "features/PropertySoulMessages.h"
#include "game/SkillMessages.h"
#include "gui/MessageBox.h"
#include "tables/StringTbl.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CGembleSystem.h"
#include "protocol/CarryGameMessages.h"
#include "protocol/CashShopMessages.h"
#include "protocol/CharacterView.h"
#include "protocol/ChatMessages.h"
#include "protocol/ConsignmentShopMessages.h"
#include "protocol/EventWarMessages.h"
#include "protocol/FeaturePanelMessages.h"
#include "protocol/FieldHandlers.h"
#include "protocol/GatheringMessages.h"
#include "protocol/GroundItemMessages.h"
#include "protocol/ItemPageHandlers.h"
#include "protocol/ItemProcessHandlers.h"
#include "protocol/ItemResults.h"
#include "protocol/LineSwitch.h"
#include "protocol/ListWindowMessages.h"
#include "protocol/LocalStateHandlers.h"
#include "protocol/LookLevelForm.h"
#include "protocol/MonsterMessages.h"
#include "protocol/NoticeResults.h"
#include "protocol/OmokMessages.h"
#include "protocol/PartyMessages.h"
#include "protocol/PartyTable.h"
#include "protocol/PeerMessages.h"
#include "protocol/PersonalShopMessages.h"
#include "protocol/PetMessages.h"
#include "protocol/PlayerDetailMessages.h"
#include "protocol/PlayerEntry.h"
#include "protocol/PlayerRecordHandlers.h"
#include "protocol/PlayerStateEffects.h"
#include "protocol/PlayerStateNotices.h"
#include "protocol/PlayerValueHandlers.h"
#include "protocol/PlayerValueMessages.h"
#include "protocol/QuestHandlers.h"
#include "protocol/QuickSlotLayout.h"
#include "protocol/RequestResults.h"
#include "protocol/SeasonalEventMessages.h"
#include "protocol/ServerTexts.h"
#include "protocol/ShortMessages.h"
#include "protocol/SmallFeatureHandlers.h"
#include "protocol/StageApplierMessages.h"
#include "protocol/TimedEffectMessages.h"
#include "protocol/TradeMessages.h"
#include "protocol/WarpAnswer.h"
#include "protocol/WarpReply.h"
#include "protocol/WidgetMessages.h"
#include "features/CDivination.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/fatewar/CFateWar.h"
#include "features/CTraGrEvent.h"
#include "features/CADRaidRanking.h"
#include "features/CWedding.h"
#include "features/CWhisperOfMonster.h"
#include "stage/MyStage.h"
#include "stage/MyStageMethods.h"
#include "stage/PlayerAppearanceRules.h"
#include "ui/handlers/session/CharacterSelectReturn.h"

namespace {

constexpr int kFirstId = 17, kLastId = 2100;
constexpr uint32_t kRecordBytes = 0x10000;

constexpr FieldMessageRow Ignored(uint16_t id) {
    return {id, FieldRowKind::Ignored, 0, 0, nullptr, 0, -1, 0, 0, 0, nullptr};
}

// A row of the id of its table record, without ranged fields or a list.
template <typename Record, void (*F)(const Record&)>
constexpr FieldMessageRow Handled(uint16_t minLength) {
    return {Record::kId, FieldRowKind::Handled, minLength, Record::kSize, nullptr, 0, -1, 0, 0, 0, FieldHandler<Record, F>};
}

// A message the stage applies itself: the stage's row gives the lengths, the stage checks the
// fields.
template <int Id>
void StageMessage(const void* record) {
    g_MyStage.ApplyFieldMessage(Id, static_cast<const uint8_t*>(record), FindStageMessageRow(Id)->size);
}
template <int Id>
constexpr FieldMessageRow StageRow() {
    return {Id, FieldRowKind::Handled, FindStageMessageRow(Id)->minLength, FindStageMessageRow(Id)->size, nullptr, 0, -1,
            0, 0, 0, StageMessage<Id>};
}

// The stage's feature panels take the message as it arrived and read nothing past it: the
// dispatcher notes the length received before it calls them.
int g_nPanelReceived = 0;
template <void (MyStage::*F)(const uint8_t*, int), uint32_t Size>
void StagePanel(const void* record) {
    const int received = g_nPanelReceived < static_cast<int>(Size) ? g_nPanelReceived : static_cast<int>(Size);
    (g_MyStage.*F)(static_cast<const uint8_t*>(record), received);
}
template <uint16_t Id, void (MyStage::*F)(const uint8_t*, int), uint32_t Size>
constexpr FieldMessageRow StagePanelRow() {
    return {Id, FieldRowKind::Handled, 12, Size, nullptr, 0, -1, 0, 0, 0, StagePanel<F, Size>};
}
// A message whose handler is a stage method taking its record.
template <typename Record, void (MyStage::*F)(const Record&)>
void StageCall(const Record& r) {
    (g_MyStage.*F)(r);
}
// A message whose stage method takes the record's bytes (the row gives its size).
template <void (MyStage::*F)(const uint8_t*)>
void StageRecord(const uint8_t* record, int) {
    (g_MyStage.*F)(record);
}
void StageRecipeSelection(const void*) { g_MyStage.RefreshRecipeSelection(); }
void OnLookBought(const PKT_SC_951& r) {
    if (r.Get<int32_t>(12) != 1) return;
    ShowMessageBox(GetStringText(1074619), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
    g_MyStage.RefreshAppearanceList();
}
void StageCharSelectReturn(const void*) { ReturnToCharacterSelect(); }
void OnStageNotice(const PKT_STAGE_NOTICE& r) { g_MyStage.ApplyStageNotice(r); }
void OnCountdownNotice(const PKT_BOSS_GAUGE& r) { g_MyStage.ApplyCountdownNotice(r); }
void NamedNoticeMessage(const void* record) { OnNamedNotice(static_cast<const uint8_t*>(record)); }
void Dialog15300Message(const void* record) { OnDialog15300Record(static_cast<const uint8_t*>(record)); }
void Dialog36000Message(const void* record) { OnDialog36000Record(static_cast<const uint8_t*>(record)); }
void CharacterViewMessage(const void* record) { OnCharacterView(static_cast<const uint8_t*>(record)); }
void MarkValuesMessage(const void* record) {
    const int received = g_nPanelReceived < static_cast<int>(kMarkValueBytes) ? g_nPanelReceived
                                                                               : static_cast<int>(kMarkValueBytes);
    ApplyMarkValues(static_cast<const uint8_t*>(record), received);
}

// A message whose record is kept by size only: the bytes as received, zeros behind them.
template <uint16_t Id, uint32_t Size, void (*F)(const void*)>
constexpr FieldMessageRow SizedRow(uint16_t minLength) {
    return {Id, FieldRowKind::Handled, minLength, Size, nullptr, 0, -1, 0, 0, 0, F};
}
// An answer that shows the text of its code and nothing else.
template <typename Record>
constexpr FieldMessageRow ResultTextRow(uint16_t minLength) {
    return {Record::kId, FieldRowKind::Handled, minLength, Record::kSize, nullptr, 0, -1, 0, 0, 0, OnResultText};
}
// The search list reads only the entries that arrived whole.
void SearchListReceived(const void* record) {
    const int received = g_nPanelReceived < 16 + 200 * 252 ? g_nPanelReceived : 16 + 200 * 252;
    OnSearchList(static_cast<const uint8_t*>(record), received);
}

// A catalogue block of the cash shop, replaced whole.
template <int Id>
void CashCatalogueMessage(const void* record) {
    OnCashCatalogue(Id, static_cast<const uint8_t*>(record));
}
template <uint16_t Id, uint32_t Size>
constexpr FieldMessageRow CashCatalogueRow() {
    return {Id,      FieldRowKind::Handled, static_cast<uint16_t>(Size), Size, nullptr, 0, -1, 0, 0, 0,
            CashCatalogueMessage<Id>, false, true};
}
// The shop's fixed records: read whole, so a shorter or longer message is dropped.
constexpr FieldMessageRow ExactRow(FieldMessageRow row) {
    row.minLength = static_cast<uint16_t>(row.recordSize);
    row.exactLength = true;
    return row;
}
// A record handed to one operation of a feature: the whole record, what did not arrive read 0.
template <uint32_t Size, void (*F)(const uint8_t*, int)>
void HandOffMessage(const void* record) {
    F(static_cast<const uint8_t*>(record), static_cast<int>(Size));
}
template <uint16_t Id, uint32_t Size, void (*F)(const uint8_t*, int)>
constexpr FieldMessageRow HandOff(uint16_t minLength = 12) {
    return {Id, FieldRowKind::Handled, minLength, Size, nullptr, 0, -1, 0, 0, 0, HandOffMessage<Size, F>};
}
// The same only while the feature's object exists; before, the message is ignored.
template <uint32_t Size, void (*F)(const uint8_t*, int), bool (*Exists)()>
void HandOffIfMessage(const void* record) {
    if (Exists()) F(static_cast<const uint8_t*>(record), static_cast<int>(Size));
}
template <uint16_t Id, uint32_t Size, void (*F)(const uint8_t*, int), bool (*Exists)()>
constexpr FieldMessageRow HandOffIf(uint16_t minLength = 12) {
    return {Id, FieldRowKind::Handled, minLength, Size, nullptr, 0, -1, 0, 0, 0, HandOffIfMessage<Size, F, Exists>};
}
// The packet itself as received (at most the record), only while the object exists.
template <uint32_t Size, void (*F)(const uint8_t*, int), bool (*Exists)()>
void AsReceivedMessage(const void* record) {
    const int received = g_nPanelReceived < static_cast<int>(Size) ? g_nPanelReceived : static_cast<int>(Size);
    if (Exists()) F(static_cast<const uint8_t*>(record), received);
}
template <uint16_t Id, uint32_t Size, void (*F)(const uint8_t*, int), bool (*Exists)()>
constexpr FieldMessageRow AsReceived(uint16_t minLength = 12) {
    return {Id, FieldRowKind::Handled, minLength, Size, nullptr, 0, -1, 0, 0, 0, AsReceivedMessage<Size, F, Exists>};
}
bool VLKeeperExists() { return g_pVLKeeper != nullptr; }
template <void (CVLKeeper::*M)(const uint8_t*)>
void VLKeeperOp(const uint8_t* record, int) {
    if (g_pVLKeeper) (g_pVLKeeper->*M)(record);
}
bool RaidRankDialogExists() { return g_pADRaidRanking != nullptr; }
template <void (CWhisperOfMonster::*F)(const uint8_t*, int)>
void WhisperOp(const uint8_t* record, int size) {
    (g_WhisperOfMonster.*F)(record, size);
}
template <void (CYutNori::*F)(const uint8_t*, int)>
void YutOp(const uint8_t* record, int size) {
    (g_YutNori.*F)(record, size);
}
template <void (CFateWar::*F)(const uint8_t*, int)>
void FateWarOp(const uint8_t* record, int size) {
    (g_FateWar.*F)(record, size);
}
template <void (CCoupleUI::*F)(const uint8_t*, int)>
void CoupleOp(const uint8_t* record, int size) {
    (g_CoupleUI.*F)(record, size);
}
bool CoupleUIExists() { return true; }
template <void (CSeanceAlbum::*F)(const uint8_t*, int)>
void AlbumOp(const uint8_t* record, int size) {
    (g_SeanceAlbum.*F)(record, size);
}
template <void (MyStage::*F)(const uint8_t*, int)>
void StageOp(const uint8_t* record, int size) {
    (g_MyStage.*F)(record, size);
}
// The messages with a counted list of entries from offset 16 (count at 12): more than the
// record holds (200) or than arrived drops the message.
template <uint16_t Id, uint32_t Size, uint16_t EntrySize, void (*F)(const uint8_t*, int)>
constexpr FieldMessageRow CountedHandOff() {
    return {Id, FieldRowKind::Handled, 16, Size, nullptr, 0, 12, 16, EntrySize, 200, HandOffMessage<Size, F>};
}

// The UDP-type messages the server relays over the field connection: each is applied as a
// datagram the server sent, only while the local player exists, and never relayed again.
constexpr uint32_t kRelayedBytes = CUdpClient::kServerMaxBytes;
void RelayedUdpMessage(const void* record) {
    SkipFieldRelay();
    if (!g_pMyPlayer) return;
    const int length = g_nPanelReceived < static_cast<int>(kRelayedBytes) ? g_nPanelReceived : static_cast<int>(kRelayedBytes);
    g_UdpClient.Dispatch(record, length, g_UdpClient.m_ServerAddr, g_FieldServer.ServerAddress());
}
constexpr FieldMessageRow RelayedUdp(uint16_t id) {
    return {id, FieldRowKind::Handled, 12, kRelayedBytes, nullptr, 0, -1, 0, 0, 0, RelayedUdpMessage};
}

constexpr FieldRange kQuestUpdateRanges[] = {{26, 1, 0, 2}, {27, 1, 0, 127}};
// The two enemy lists hold 60 names each.
constexpr FieldRange kWarNameRanges[] = {{16, 4, 0, 60}, {20, 4, 0, 60}};
// The torch's inventory place: a page and a slot of it.
constexpr FieldRange kTorchRanges[] = {{24, 1, 0, 5}, {25, 1, 0, 71}};

// The players on the map: a count of 0-200 (more drops the message), kept to what arrived.
constexpr FieldRange kPlayerListRanges[] = {{12, 4, 0, 200}};
// The players' details and the players' property flags: a count above the record's 200 entries
// drops the message; a smaller one is kept to what arrived.
constexpr FieldRange kPlayerDetailRanges[] = {{12, 4, INT32_MIN, 200}};

// The ground items and the monsters of a map: a list of more than 200 items or 50 monsters
// drops the message.
constexpr FieldRange kGroundItemListRanges[] = {{12, 4, 0, 200}};
constexpr FieldRange kMonsterListRanges[] = {{12, 4, 0, 50}};

// Message 20's server index is read from the character select, not the packet: its fields
// are all meaningful as they come.
constexpr FieldMessageRow kRows[] = {
    {20, FieldRowKind::Handled, PKT_FIELD_WELCOME::kSize, PKT_FIELD_WELCOME::kSize, nullptr, 0, -1, 0, 0, 0,
     FieldHandler<PKT_FIELD_WELCOME, OnConnectionStart>},
    // Ids the server sends that this client only passes on to the relay.
    Ignored(22), Ignored(131), Ignored(172), Ignored(173), Ignored(176), Ignored(177), Ignored(178), Ignored(180),
    Ignored(181), Ignored(222), Ignored(265), Ignored(290), Ignored(357), Ignored(469), Ignored(470), Ignored(477),
    Ignored(480), Ignored(503), Ignored(600), Ignored(601), Ignored(614), Ignored(705), Ignored(706), Ignored(812),
    Ignored(813), Ignored(834), Ignored(1825), Ignored(1826), Ignored(1901),
    {464, FieldRowKind::Silent, 0, 0, nullptr, 0, -1, 0, 0, 0, nullptr},
    // The messages the stage applies itself.
    StageRow<411>(), StageRow<419>(), StageRow<468>(), StageRow<482>(), StageRow<485>(), StageRow<537>(),
    StageRow<542>(), StageRow<556>(), StageRow<687>(), StageRow<688>(), StageRow<796>(),
    StageRow<797>(), StageRow<862>(), StageRow<948>(), StageRow<1011>(), StageRow<2030>(),
    // The feature panels' lists, history, ranking and tag gauge, and the crafting selection.
    StagePanelRow<792, &MyStage::FillHistoryList, 168>(),
    StagePanelRow<793, &MyStage::FillRankingList, 120>(), StagePanelRow<867, &MyStage::ApplyTagState, 20>(),
    {765, FieldRowKind::Handled, 12, 12, nullptr, 0, -1, 0, 0, 0, StageRecipeSelection},
    // The item pages and the guild war's enemy names. A page message is read whole: every
    // column of its slots is copied.
    Handled<PKT_SC_100, OnAllItemPages>(PKT_SC_100::kSize),
    Handled<PKT_SC_102, OnItemPage1>(PKT_SC_102::kSize),
    Handled<PKT_SC_103, OnItemPage2>(PKT_SC_103::kSize),
    Handled<PKT_SC_104, OnItemPage3>(PKT_SC_104::kSize),
    Handled<PKT_SC_105, OnItemPage4>(PKT_SC_105::kSize),
    Handled<PKT_SC_106, OnItemPage5>(PKT_SC_106::kSize),
    {PKT_304::kId, FieldRowKind::Handled, 24, PKT_304::kSize, kWarNameRanges, 2, -1, 0, 0, 0,
     FieldHandler<PKT_304, OnGuildWarNames>},
    // The local player state's messages: the minimum is the bytes each handler reads.
    Handled<PKT_SC_110, OnAmmoSelection>(14),
    Handled<PKT_SC_641, OnInvenExtension>(18),
    Handled<PKT_SC_685, OnAnswer685>(13),
    Handled<PKT_SC_730, OnSlotAnswer730>(14),
    Handled<PKT_SC_741, OnSlotAnswer741>(14),
    Handled<PKT_OPTION_DATA, OnOptionData>(113),
    Handled<PKT_SC_968, OnPreviewItems>(40),
    Handled<PKT_SC_971, OnValues971>(24),
    Handled<PKT_SC_979, OnRefusal979>(13),
    Handled<PKT_SC_982, OnItem4Records>(152),
    // The learned skills: the list is read whole, the others up to their last field.
    Handled<PKT_SKILL_LIST, OnLearnedSkills>(PKT_SKILL_LIST::kSize),
    Handled<PKT_SC_117, OnSkillLevelMessage>(18),
    Handled<PKT_SEANCE_ALBUM_578, OnCardSkillMessage>(28),
    Handled<PKT_SC_610, OnSkillLists78Message>(114),
    Handled<PKT_SC_695, OnMarkedSkillValueMessage>(16),
    Handled<PKT_SC_696, OnSkillEffect696Message>(22),
    Handled<PKT_SC_728, OnSkillEffectEndMessage>(16),
    Handled<PKT_SC_910, OnSkillMarksMessage>(24),
    // The quick-slot layout.
    {kQuickSlotLayoutId, FieldRowKind::Handled, kQuickSlotLayoutRead, kQuickSlotLayoutBytes, nullptr, 0, -1, 0, 0, 0,
     OnQuickSlotLayout},
    // The processing window's result: its code and the two values behind it.
    Handled<PKT_SC_733, OnProcessResult>(32),
    // The item-processing services' answers: each reads its record up to its last field.
    Handled<PKT_SC_410, OnProcessResult410>(16),
    Handled<PKT_SC_466, OnProcessResult466>(22),
    Handled<PKT_SC_492, OnProcessRefused>(14),
    Handled<PKT_SC_569, OnProcessResult569>(24),
    Handled<PKT_SC_571, OnProcessResult571>(24),
    // The item results, the storage, fishing and collecting: each reads up to its last field
    // it always reads; a storage page is read whole.
    Handled<PKT_SC_135, OnItemReceived>(20),
    Handled<PKT_SC_170, OnStoragePage>(PKT_SC_170::kSize),
    Handled<PKT_SC_171, OnStorageMoney>(20),
    Handled<PKT_FISHING_225, OnFishing>(21),
    Handled<PKT_SC_306, OnCollecting>(20),
    Handled<PKT_SC_308, OnItemResult308>(16),
    Handled<PKT_SC_310, OnUpgradeResult>(20),
    Handled<PKT_SC_313, OnItemResult313>(16),
    Handled<PKT_SC_318, OnCombinationResult>(16),
    Handled<PKT_SC_330, OnItemWorkClosed>(16),
    Handled<PKT_SC_355, OnCodeDialogReply>(16),
    // The player-state values the dispatcher applies or completes itself.
    Handled<PKT_SC_639, OnLongBuff>(16),
    Handled<PKT_624, OnRewardRecord>(16),
    Handled<PKT_SC_694, OnSkillToggle>(18),
    Handled<PKT_SC_731, OnValue64>(20),
    Handled<PKT_SC_738, OnTextPanel>(40),
    Handled<PKT_SC_782, OnSkillCooldown>(20),
    Handled<PKT_SC_909, OnValueBlock909>(PKT_SC_909::kSize),
    // The quests: the list reads its whole state block; an update's state is 0-2 and its
    // count of NPCs met not negative.
    Handled<PKT_QUEST_LIST, OnQuestList>(PKT_QUEST_LIST::kSize),
    {PKT_QUEST_UPDATE::kId, FieldRowKind::Handled, PKT_QUEST_UPDATE::kSize, PKT_QUEST_UPDATE::kSize, kQuestUpdateRanges,
     2, -1, 0, 0, 0, FieldHandler<PKT_QUEST_UPDATE, OnQuestUpdate>},
    Handled<PKT_QUEST_634, OnQuestItemWindow>(12),
    Handled<PKT_SC_700, OnPlayerLocation>(PKT_SC_700::kSize),
    // The player's own small features.
    Handled<PKT_RIDE_PET_TOGGLE, OnRidePetToggle>(16),
    Handled<PKT_COMMITSHOP_LIST_UPDATE, OnConsignmentList>(1932),
    // The player records the stage turns into characters: the player information is read
    // whole, the equipment change up to its keep flag.
    Handled<PKT_PLAYER_EQUIP, OnPlayerEquip>(189),
    {PKT_SC_545::kId, FieldRowKind::Handled, 16, PKT_SC_545::kSize, kPlayerDetailRanges, 1, 12, 16, 156, 200,
     FieldHandler<PKT_SC_545, OnPlayerStates>, true},
    Handled<PKT_PET_263, OnPetValue>(20),
    // The pet messages: each reads its record whole.
    Handled<PKT_PET_258, OnPetRename>(44),
    Handled<PKT_PET_259, OnPetGrowth>(20),
    Handled<PKT_PET_261, OnPetDown>(16),
    Handled<PKT_PET_262, OnPetCondition>(16),
    Handled<PKT_PET_264, OnPetDown2>(16),
    Handled<PKT_SC_445, OnDollValue>(20),
    // The local player's values, timed items, equipment, map spots and the level-up event.
    Handled<PKT_SC_90, OnAttackValues>(32),
    Handled<PKT_SC_96, OnStatistics>(90),
    Handled<PKT_TORCHLIGHT_END, OnTorchOut>(14),
    Handled<PKT_SC_136, OnStateReset136>(12),
    Handled<PKT_SC_611, OnVlmValues>(37),
    Handled<PKT_BUFF_636, OnMapSpot>(24),
    Handled<PKT_SC_723, OnPvpPoint>(16),
    Handled<PKT_SC_794, OnMarkedItemSlot>(20),
    Handled<PKT_SC_904, OnValue904>(13),
    Handled<PKT_SC_976, OnLevelUpEvent>(22),
    Handled<PKT_BUFF_82, OnTimedItem<PKT_BUFF_82>>(24),
    Handled<PKT_BUFF_83, OnTimedItem<PKT_BUFF_83>>(28),
    Handled<PKT_BUFF_84, OnTimedItem<PKT_BUFF_84>>(20),
    Handled<PKT_BUFF_85, OnTimedItem<PKT_BUFF_85>>(20),
    Handled<PKT_BUFF_86, OnTimedItem<PKT_BUFF_86>>(20),
    Handled<PKT_BUFF_87, OnTimedItem<PKT_BUFF_87>>(28),
    Handled<PKT_BUFF_88, OnTimedItem<PKT_BUFF_88>>(28),
    Handled<PKT_BUFF_89, OnTimedItem<PKT_BUFF_89>>(24),
    Handled<PKT_BUFF_507, OnTimedItem<PKT_BUFF_507>>(26),
    Handled<PKT_BUFF_508, OnTimedItem<PKT_BUFF_508>>(26),
    Handled<PKT_BUFF_619, OnTimedItem<PKT_BUFF_619>>(24),
    Handled<PKT_BUFF_620, OnTimedItem<PKT_BUFF_620>>(24),
    Handled<PKT_BUFF_645, OnTimed645>(24),
    Handled<PKT_BUFF_647, OnTimed647>(40),
    Handled<PKT_BUFF_665, OnTimedItem<PKT_BUFF_665>>(32),
    Handled<PKT_BUFF_711, OnTimedItem<PKT_BUFF_711>>(46),
    Handled<PKT_BUFF_712, OnTimedItem<PKT_BUFF_712>>(24),
    Handled<PKT_BUFF_713, OnTimedItem<PKT_BUFF_713>>(24),
    Handled<PKT_BUFF_750, OnTimedItem<PKT_BUFF_750>>(20),
    Handled<PKT_SC_777, OnTimedItem<PKT_SC_777>>(20),
    Handled<PKT_SC_843, OnTimedItem<PKT_SC_843>>(20),
    Handled<PKT_SC_920, OnTimedItem<PKT_SC_920>>(20),
    Handled<PKT_SC_975, OnTimedItem<PKT_SC_975>>(20),
    Handled<PKT_SC_1828, OnTimedItem<PKT_SC_1828>>(20),
    Handled<PKT_SC_1829, OnTimedItem<PKT_SC_1829>>(20),
    Handled<PKT_SC_1841, OnTimedItem<PKT_SC_1841>>(20),
    Handled<PKT_SC_1842, OnTimedItem<PKT_SC_1842>>(20),
    // The player values whose handlers show, send or play something besides the store. The
    // experience and the money need their values; the pets' values and the bonus behind them
    // read 0 when a shorter message leaves them out.
    Handled<PKT_SC_80, OnCharacterBlock>(216),
    Handled<PKT_MY_HP_SP, OnHitAndSpellPoints>(24),
    Handled<PKT_SC_91, OnExperience>(24),
    Handled<PKT_SC_94, OnPointsChange>(16),
    Handled<PKT_SC_101, OnEquipment>(PKT_SC_101::kSize),
    Handled<PKT_SC_107, OnMoney>(20),
    {PKT_TORCHLIGHT_START::kId, FieldRowKind::Handled, 26, PKT_TORCHLIGHT_START::kSize, kTorchRanges, 2, -1, 0, 0, 0,
     FieldHandler<PKT_TORCHLIGHT_START, OnEffectItemUsed>},
    // Entering the world: the warp answer, the player information (read whole) and the peer table.
    Handled<PKT_SC_28, OnWarpAnswer>(20),
    Handled<PKT_PLAYER_INFO, OnPlayerInfo>(PKT_PLAYER_INFO::kSize),
    {PKT_PLAYER_LIST::kId, FieldRowKind::Handled, 16, PKT_PLAYER_LIST::kSize, kPlayerListRanges, 1, 12, 16, 268, 200,
     FieldHandler<PKT_PLAYER_LIST, OnPlayerList>, true},
    Handled<PKT_PEER_LEAVE, OnPeerLeave>(16),
    Handled<PKT_SC_31, OnPlayerLeaveMap>(16),
    Handled<PKT_SC_32, OnPeerReachable>(16),
    Handled<PKT_SC_37, OnPeerPort>(18),
    Handled<PKT_PLAYER_DEATH, OnPlayerDeath>(24),
    // Ground items and monsters: each reads its record up to its last field.
    {PKT_SC_79::kId, FieldRowKind::Handled, 16, PKT_SC_79::kSize, kGroundItemListRanges, 1, -1, 0, 0, 0,
     FieldHandler<PKT_SC_79, OnGroundItemListMessage>},
    Handled<PKT_SC_74, OnItemDropMessage>(128),
    Handled<PKT_SC_78, OnItemAppearMessage>(28),
    Handled<PKT_SC_75, OnItemTakenMessage>(20),
    Handled<PKT_ITEM_PICKED, OnItemPickupMessage>(29),
    {PKT_MONSTER_ALL_CREATE::kId, FieldRowKind::Handled, 16, PKT_MONSTER_ALL_CREATE::kSize, kMonsterListRanges, 1, -1,
     0, 0, 0, FieldHandler<PKT_MONSTER_ALL_CREATE, OnMonsterAllCreateMessage>},
    Handled<PKT_MONSTER_REGEN, OnMonsterRegenMessage>(50),
    Handled<PKT_MONSTER_HP_DOWN, OnMonsterHpDownMessage>(20),
    Handled<PKT_MONSTER_ACTION, OnMonsterHitMessage>(PKT_MONSTER_ACTION::kSize),
    // The effects of a player's skill state.
    Handled<PKT_SC_381, OnSkillStateEffect>(24),
    Handled<PKT_SC_401, OnOneShotEffect>(16),
    Handled<PKT_MSG_367, OnAuraState>(15),
    Handled<PKT_MSG_380, OnStanceAura>(20),
    Handled<PKT_SC_383, OnKiteForm>(15),
    Handled<PKT_MSG_391, OnShadowState>(20),
    Handled<PKT_MSG_399, OnSkillState10110>(17),
    Handled<PKT_MSG_400, OnGuardState>(17),
    Handled<PKT_MSG_402, OnAuraPair>(17),
    Handled<PKT_MSG_403, OnSkillFlag31402>(17),
    Handled<PKT_MSG_404, OnSkillFlag32402>(17),
    Handled<PKT_MSG_478, OnToggleEnd>(21),
    // A player's level-up, stance and transformation.
    Handled<PKT_SC_93, OnLevelUpMessage>(17),
    Handled<PKT_SC_97, OnStanceMessage>(20),
    Handled<PKT_WHISPER_OF_MONSTER_99, OnTransformMessage>(17),
    // A player switching character lines.
    Handled<PKT_SC_609, OnLineSwitch>(24),
    // The server texts, the error box and the short notices: each reads its record up to its
    // last field; a server text's own text is the rest of the packet.
    Handled<PKT_SC_2000, ShowServerText>(24),
    Handled<PKT_SC_2100, ShowErrorCode>(16),
    Handled<PKT_SC_966, SendPositionReport>(12),
    ExactRow(HandOff<758, 40, OnDailyMissions>()),
    Handled<PKT_SC_745, SetPeerValue745>(17),
    Handled<PKT_SC_764, ShowTwoValueLine>(20),
    Handled<PKT_SC_939, SetSixValues>(36),
    Handled<PKT_SC_984, OnRewardResult>(13),
    Handled<PKT_SC_1837, SetCompanionValue>(20),
    Handled<PKT_SC_2010, OnJobChange>(12),
    Handled<PKT_SC_2020, OnSelectionCleared>(12),
    Handled<PKT_SC_2040, OnHelperResult>(16),
    Handled<PKT_SC_2060, OnDivinationResult>(24),
    // The party: the lists are read whole, the invitation's name only when its index is negative.
    Handled<PKT_PARTY_INVITE, OnPartyInvite>(16),
    Handled<PKT_156, OnPartyAnswer>(16),
    Handled<PKT_PARTY_LIST, OnPartyList>(PKT_PARTY_LIST::kSize),
    Handled<PKT_PARTY_LIST_158, OnPartyList158>(PKT_PARTY_LIST_158::kSize),
    Handled<PKT_160, OnPartyEnded>(12),
    Handled<PKT_161, OnPartyMemberStatus>(32),
    Handled<PKT_PARTY_REMOVED, OnPartyRemoved>(12),
    // Trade and duel: each reads its record up to its last field; the contents on the table
    // are read whole.
    Handled<PKT_146, OnTradeQuestion>(16),
    Handled<PKT_147, OnTradeAnswer>(20),
    Handled<PKT_148, OnTradeConfirmed>(12),
    Handled<PKT_149, OnTradeReady>(12),
    Handled<PKT_150, OnTradeCancelled>(12),
    Handled<PKT_TRADE_FAILED, OnTradeFailed>(12),
    Handled<PKT_TRADE_DONE, OnTradeCompleted>(12),
    Handled<PKT_SC_154, OnTradeContents>(PKT_SC_154::kSize),
    Handled<PKT_164, OnDuelQuestion>(16),
    Handled<PKT_165, OnDuelAnswer>(20),
    Handled<PKT_PET_MODE, OnDuelStart>(24),
    Handled<PKT_SC_167, OnDuelEnd>(24),
    // The warp reply reads its whole target.
    Handled<PKT_SC_134, OnWarpReply>(24),
    // The personal shop: the opening reads its title, a sale and a visited shop their entries.
    Handled<PKT_SC_206, OnPShopSetUp>(16),
    Handled<PKT_SC_208, OnPShopOpened>(PKT_SC_208::kSize),
    Handled<PKT_SHOP_CLOSE_REQ, OnPShopClosed>(16),
    Handled<PKT_SHOP_SALE, OnPShopSale>(PKT_SHOP_SALE::kSize),
    Handled<PKT_SHOP_VISITED, OnPShopVisited>(PKT_SHOP_VISITED::kSize),
    Ignored(214),
    // Stalls and consignment shops: each reads its record up to its last field.
    Handled<PKT_SC_394, OnStallMode>(20),
    Handled<PKT_395, OnStallOpened>(84),
    Handled<PKT_COMMITSHOP_OPEN_ACK, OnConsignmentOpened>(20),
    Handled<PKT_COMMITSHOP_SELLSTART_ACK, OnConsignmentPlaced>(92),
    Handled<PKT_COMMITSHOP_END, OnConsignmentClosed>(20),
    Handled<PKT_COMMITSHOP_SELL_INFO_ACK, OnConsignmentSale>(1960),
    Handled<PKT_COMMITSHOP_INFO_ACK, OnConsignmentVisited>(1976),
    Handled<PKT_COMMITSHOP_BUY_ACK, OnConsignmentBought>(12),
    // The cash shop: its records are kept whole, each result reads its code and value.
    ExactRow(SizedRow<230, 5056, OnCashShopState>(5056)),
    ExactRow(SizedRow<242, 16, OnCashBalance>(16)),
    ExactRow(SizedRow<243, 20, OnCashBalanceAmount>(20)),
    Handled<PKT_SC_232, OnCashPurchaseResult>(16),
    Handled<PKT_SC_234, OnCashGiftResult>(16),
    Handled<PKT_SC_240, OnCashResult240>(16),
    Handled<PKT_SC_245, OnCashResult245>(16),
    Handled<PKT_SC_253, OnCashResult253>(16),
    Handled<PKT_SC_255, OnCashResult255>(20),
    CashCatalogueRow<284, 38412>(), CashCatalogueRow<285, 38412>(), CashCatalogueRow<286, 57612>(),
    CashCatalogueRow<287, 64012>(), CashCatalogueRow<288, 38412>(), CashCatalogueRow<289, 38412>(),
    CashCatalogueRow<291, 9612>(), CashCatalogueRow<292, 58812>(), CashCatalogueRow<293, 58812>(),
    CashCatalogueRow<294, 58812>(), CashCatalogueRow<295, 58812>(), CashCatalogueRow<296, 58812>(),
    CashCatalogueRow<297, 28812>(), CashCatalogueRow<298, 57612>(), CashCatalogueRow<299, 28812>(),
    // The stage's widgets: the raid clock, captions, results and phases, and the chain links.
    Handled<PKT_SC_217, OnPickupResult>(14),
    Handled<PKT_SC_372, OnRaidEntry>(16),
    Handled<PKT_RAID_374, OnRaidCountdown>(16),
    Handled<PKT_RAID_375, OnRaidPhaseA>(16),
    Handled<PKT_RAID_453, OnRaidStart>(36),
    Handled<PKT_RAID_455, OnRaidTime>(20),
    Handled<PKT_RAID_456, OnRaidPhaseB>(20),
    Handled<PKT_SC_592, OnChainLink>(13),
    // The gamble wheel's result and the developers' line of it.
    Handled<PKT_SC_510, OnGambleResult>(18),
    Handled<PKT_SC_512, OnGambleDebugResult>(16),
    // The server's texts: the type byte leads, the texts read 0 past what arrived.
    Handled<PKT_SYSTEM_MESSAGE, OnSystemNotice>(13),
    Handled<PKT_SC_18, OnAnnouncement>(13),
    Handled<PKT_CS_23, OnChat>(40),
    // The player state's notices and values, the shout and the character view: each reads its
    // record up to its last field; the mark values take the whole entries that arrived.
    Handled<PKT_BUFF_ADD, OnBuffAdded>(20),
    Handled<PKT_BUFF_REMOVE, OnBuffRemoved>(16),
    Handled<PKT_JOB_CHANGE, OnServerNotice>(16),
    Handled<PKT_201, OnReturnToCharacterSelect>(16),
    Handled<PKT_CHAT_MESSAGE, OnShout>(288),
    {256, FieldRowKind::Handled, 712, kViewedCharacterBytes, nullptr, 0, -1, 0, 0, 0, CharacterViewMessage},
    Handled<PKT_283, OnOptionRecord>(43),
    Handled<PKT_SC_303, OnButtonAnswer>(14),
    {316, FieldRowKind::Handled, 12, kMarkValueBytes, nullptr, 0, -1, 0, 0, 0, MarkValuesMessage},
    Handled<PKT_SC_358, OnStageCountdown>(24),
    // The short results, values and dialogs: each reads its record up to its last field; the
    // two dialogs' records are kept whole. Message 368's text has no place to be shown.
    Handled<PKT_SC_362, OnResultNotice362>(16),
    Handled<PKT_SC_364, OnDialog40000Notice>(16),
    Ignored(368),
    Handled<PKT_KNOCK_BACK, OnKnockBack>(16),
    Handled<PKT_393, OnTopList>(456),
    Handled<PKT_QUEST_TIMEOUT_FAIL_ACK, OnQuestTimeout>(16),
    Handled<PKT_SC_413, OnValueResult413>(16),
    {414, FieldRowKind::Handled, 32, 32, nullptr, 0, -1, 0, 0, 0, NamedNoticeMessage},
    {416, FieldRowKind::Handled, 256, 256, nullptr, 0, -1, 0, 0, 0, Dialog15300Message},
    Handled<PKT_418, OnPartyItemOption>(16),
    Handled<PKT_SC_448, OnSelectionOpened>(16),
    Handled<PKT_SC_451, OnSelectionClosed>(12),
    Handled<PKT_SC_462, OnSuccessOrFailure>(16),
    Handled<PKT_SC_472, OnItemResult472>(20),
    Handled<PKT_SC_500, OnSpecialItemResult>(16),
    Handled<PKT_SC_518, OnAmountResult>(44),
    {567, FieldRowKind::Handled, 13, 2236, nullptr, 0, -1, 0, 0, 0, Dialog36000Message},
    Handled<PKT_SC_586, OnStageValue586>(16),
    Handled<PKT_SC_590, OnHitPointDrain>(13),
    Handled<PKT_SC_602, OnChatRelay>(535),
    Handled<PKT_SC_604, OnSkillLearnResult>(20),
    // The stage's notices: the notice's type and id lead, its text reads 0 past what arrived.
    Handled<PKT_STAGE_NOTICE, OnStageNotice>(16),
    Handled<PKT_BOSS_GAUGE, OnCountdownNotice>(16),
    // The UDP-type messages the server relays.
    // The answers to the client's requests: each reads its code and the values behind it.
    Handled<PKT_SC_632, OnNameCheckAnswer>(13),
    Handled<PKT_SC_638, OnResult638>(16),
    ResultTextRow<PKT_SC_643>(13),
    Handled<PKT_SC_668, OnServerMoveState>(20),
    ResultTextRow<PKT_SC_671>(13),
    Handled<PKT_SC_678, OnListsCleared>(13),
    ResultTextRow<PKT_SC_681>(13),
    Handled<PKT_SC_709, OnTooltipItemValue>(16),
    Handled<PKT_SC_735, OnServiceItemResult>(16),
    Handled<PKT_SC_739, OnResult739>(20),
    ResultTextRow<PKT_SC_747>(13),
    ResultTextRow<PKT_SC_761>(16),
    Handled<PKT_SC_763, OnRecycleResult>(16),
    ResultTextRow<PKT_SC_768>(13),
    Handled<PKT_SC_770, OnResult770>(20),
    ResultTextRow<PKT_SC_775>(16),
    ResultTextRow<PKT_SC_781>(13),
    Handled<PKT_SC_787, OnResult787>(16),
    ResultTextRow<PKT_SC_808>(16),
    ResultTextRow<PKT_SC_810>(13),
    Handled<PKT_SC_816, OnResult816>(16),
    Handled<PKT_SC_841, OnPeerReachable841>(16),
    ResultTextRow<PKT_SC_906>(13),
    Handled<PKT_SC_918, OnRelaySwitches>(15),
    Handled<PKT_SC_922, OnResult922>(13),
    Handled<PKT_SC_923, OnEventTexts>(32),
    Handled<PKT_SC_926, OnResult926>(16),
    Handled<PKT_SC_927, OnValue927>(16),
    Handled<PKT_SC_1009, OnWarSide1009>(24),
    Handled<PKT_SC_1013, OnResult1013>(20),
    Handled<PKT_SC_1827, OnPlayerCounter>(16),
    // The list windows: a list reads its entries whole, what did not arrive reads empty.
    Handled<PKT_720, OnParcelList>(PKT_720::kSize),
    Handled<PKT_SC_743, OnSetPageSelection>(28),
    Handled<PKT_SC_749, OnPartyResult>(20),
    Handled<PKT_924, OnPartySecondOption>(13),
    Handled<PKT_SC_756, OnItemListWindow>(PKT_SC_756::kSize),
    SizedRow<801, 10104, OnRegistrationList>(24),
    {803, FieldRowKind::Handled, 16, 16 + 200 * 252, nullptr, 0, -1, 0, 0, 0, SearchListReceived},
    Handled<PKT_SC_805, OnSearchPurchase>(24),
    Handled<PKT_SC_806, OnRegistrationTimes>(36),
    Handled<PKT_SC_838, OnRankingValues>(22),
    {840, FieldRowKind::Handled, 12, 972, nullptr, 0, -1, 0, 0, 0, OnRankingList840},
    SizedRow<900, 46416, OnMailList>(16),
    Handled<PKT_SC_903, OnMailResult>(13),
    SizedRow<955, 1620, OnRankingList955>(20),
    SizedRow<974, kGmInfoBytes, OnGmInfo>(12),
    Handled<PKT_SC_980, OnInventoryValues>(76),
    Handled<PKT_SC_1043, OnWindow29516Text>(28),
    // Five-in-a-row's relay (a chat line's text reads 0 past what arrived) and the games played;
    // the carried object's game, the event window's join results, the team match and the server
    // clock: each reads its record up to its last field.
    Handled<PKT_OMOK_MOVE, OnOmokRelay>(24),
    Handled<PKT_SC_397, OnOmokGamesPlayed>(14),
    Handled<PKT_SC_320, OnMiniGameControl>(20),
    Handled<PKT_PET_CATCH_REQ, OnCarryPickedUp>(16),
    Handled<PKT_OBJECT_PLACE, OnCarryDropped>(24),
    Handled<PKT_MONSTER_CATCH_323, OnCarryTaken>(20),
    Handled<PKT_SC_324, OnMiniGameRoundEnd>(12),
    SizedRow<326, 16, OnMiniGameState>(16),
    Handled<PKT_SC_328, OnMiniGameResult>(12),
    Handled<PKT_SC_333, OnEventJoinResult>(16),
    Handled<PKT_TEAM_MATCH_RESET, OnTeamMatchState>(20),
    SizedRow<352, 36, OnServerClock>(28),
    Handled<PKT_SC_360, OnEventPrizeResult>(16),
    // The map event: its mode, banner kind, raw value, time and extra value.
    Handled<PKT_SC_505, OnMapEvent>(28),
    // The feature panels' messages: each record goes to its panel's operation as a whole (what
    // did not arrive reads 0); the dictionary's entry state, the cash event list, the couple
    // entries and the VLKeeper board add their own steps; 548's operation is empty.
    HandOff<365, 1212, OnMonsterCollection>(),
    HandOff<366, 20, OnMonsterEntryState>(16),
    Handled<PKT_SC_450, OnTimeRanking>(12),
    ExactRow(HandOff<460, 372, OnCashEventList>()),
    HandOff<483, 16, StageOp<&MyStage::SetStageModeValue>>(),
    HandOff<493, 16, OnOXQuizState>(),
    HandOff<495, 416, OnOXQuizQuestion>(),
    HandOff<496, 16, OnOXQuizResult>(),
    HandOff<497, 96, OnOXQuizWinners>(),
    // The couple feature; the mark list is taken as it arrived and held to its count there.
    HandOff<523, 36, CoupleOp<&CCoupleUI::OnBindRequestAck>>(),
    HandOff<525, 16, CoupleOp<&CCoupleUI::OnBindResult>>(),
    HandOff<527, 20, CoupleOp<&CCoupleUI::OnDivorceResult>>(),
    HandOff<529, 20, CoupleOp<&CCoupleUI::OnCoupleDateResult>>(),
    HandOff<531, 152, CoupleOp<&CCoupleUI::OnCoupleInfo>>(),
    HandOff<532, 36, CoupleOp<&CCoupleUI::OnCoupleNotice>>(),
    HandOff<534, 20, CoupleOp<&CCoupleUI::OnSelectedCoupleMark>>(),
    HandOff<535, 20, CoupleOp<&CCoupleUI::OnPlayerCoupleMark>>(),
    AsReceived<536, 1616, CoupleOp<&CCoupleUI::OnPlayerCoupleMarks>, CoupleUIExists>(16),
    HandOff<539, 16, CoupleOp<&CCoupleUI::OnLoverInfoFail>>(),
    HandOff<540, 104, CoupleOp<&CCoupleUI::OnLoverInfo>>(),
    Ignored(548),
    HandOff<550, 16, StageOp<&MyStage::ShowResultNotice>>(),
    Handled<PKT_SC_552, OnVLKeeperBoard>(158),
    HandOff<553, 24, StageOp<&MyStage::ApplyVLKeeperTurn>>(),
    HandOffIf<555, 20, VLKeeperOp<&CVLKeeper::OnTrickEffect>, VLKeeperExists>(),
    HandOffIf<558, 652, VLKeeperOp<&CVLKeeper::OnRanking>, VLKeeperExists>(),
    HandOffIf<564, 16, VLKeeperOp<&CVLKeeper::OnRoomSignal>, VLKeeperExists>(),
    HandOffIf<565, 16, VLKeeperOp<&CVLKeeper::OnSideSignal>, VLKeeperExists>(),
    HandOff<577, 16, AlbumOp<&CSeanceAlbum::OnMixResult>>(),
    HandOff<579, 148, AlbumOp<&CSeanceAlbum::OnPage>>(),
    HandOff<580, 44, AlbumOp<&CSeanceAlbum::OnSlots>>(),
    HandOff<582, 36, AlbumOp<&CSeanceAlbum::OnTradeList>>(),
    HandOff<583, 16, AlbumOp<&CSeanceAlbum::OnPageCount>>(),
    HandOff<597, 16, StageOp<&MyStage::ShowResultBox>>(),
    HandOff<598, 20, StageOp<&MyStage::SetEventPair>>(),
    HandOff<606, 20, StageOp<&MyStage::SetEventFlag>>(),
    // The event and war windows: each record to its window's operation, the war states with
    // the quest call's fold, the scores capped, the league's messages only while it is active
    // and the attendance ranking, TraGr event and raid ranking only while their objects exist
    // (the last three passed as received).
    HandOff<771, 16, OnChaosWarState>(16),
    HandOff<772, 152, OnChaosWarInfo>(),
    HandOff<773, 44, OnChaosWarResult>(),
    HandOff<776, 32, OnChaosWarScores>(29),
    HandOff<778, 16, OnChaosWarGain>(),
    HandOff<783, 16, OnChaosServerWarState>(16),
    HandOff<784, 160, OnChaosServerWarInfo>(),
    HandOff<785, 116, OnChaosServerWarResult>(),
    HandOff<788, 56, OnChaosServerWarScores>(53),
    HandOff<789, 16, OnChaosServerWarGain>(),
    HandOff<818, 36, OnDungeonState>(16),
    HandOff<819, 32, OnDungeonValues>(32),
    HandOff<821, 964, OnDungeonEnterRanking>(),
    HandOff<822, 968, OnDungeonEndRanking>(),
    HandOff<845, 1680, OnDungeonClearRecords>(),
    HandOff<826, 16, OnKBQuizPhase>(16),
    HandOff<828, 272, OnKBQuizQuestion>(16),
    HandOff<830, 132, OnKBQuizRoundRanking>(),
    HandOff<831, 232, OnKBQuizFinalRanking>(),
    HandOffIf<857, 16, OnAttackApplicationResult, ChaosWarRankDialogExists>(),
    HandOffIf<859, 16, OnAttackDonationResult, ChaosWarRankDialogExists>(),
    HandOffIf<861, 812, OnAttackRanking, ChaosWarRankDialogExists>(),
    HandOff<913, 84, OnLotteryDrawInfo>(),
    HandOff<916, 40, OnLotteryDrawResult>(),
    HandOff<931, 16, OnGtEventState>(),
    HandOff<933, 16, OnGtEventJoinResult>(),
    HandOff<934, 100, OnGtEventMatchUp>(),
    HandOff<935, 64, OnGtEventResult>(),
    HandOff<937, 10572, OnGtEventRanking>(),
    HandOff<938, 32, OnGtEventScore>(),
    HandOff<940, 16, OnGtEventRemainingTime>(),
    HandOff<1817, 16, OnLeagueResult>(),
    HandOff<1818, 20, OnLeagueState>(16),
    HandOff<1819, 16, OnLeagueMatchState>(),
    HandOff<1820, 212, OnLeagueMatch>(),
    HandOff<1821, 24, OnLeagueTeamValues>(),
    AsReceived<1831, 16, OnTraGrStateMessage, TraGrEventExists>(),
    AsReceived<1833, 16, OnTraGrJoinMessage, TraGrEventExists>(),
    AsReceived<1835, 16, OnTraGrItemMessage, TraGrEventExists>(),
    AsReceived<1836, 16, OnTraGrTimeMessage, TraGrEventExists>(),
    AsReceived<1838, 44, OnTraGrResultValuesMessage, TraGrEventExists>(),
    AsReceived<1839, 16, OnTraGrCounterMessage, TraGrEventExists>(),
    AsReceived<1840, 28, OnTraGrResultMessage, TraGrEventExists>(),
    AsReceived<1844, 4864, OnRaidRanking, RaidRankDialogExists>(),
    AsReceived<1845, 544, OnRaidRankingResult, RaidRankDialogExists>(),
    // The seasonal events and mini-games: the FateWar's state, result and scores and the
    // punishment are routed here; the others go to their feature's operation.
    Handled<PKT_FATEWAR_STATE, OnFateWarState>(17),
    Handled<PKT_SC_1007, OnFateWarKill>(28),
    Handled<PKT_SC_1006, OnFateWarScores>(172),
    Handled<PKT_SC_1026, OnPunishment>(17),
    HandOff<649, 16, CWedding::OnResultMsg>(16),
    HandOff<651, 16, CWedding::OnMsg651>(),
    HandOff<653, 56, CWedding::OnCardMsg>(),
    HandOff<657, 2604, CWedding::OnMoneyListMsg>(),
    HandOff<659, 16, CWedding::OnCeremonyMsg>(),
    HandOff<663, 20, CWedding::OnDateMsg>(),
    Handled<PKT_SC_666, OnEnchantPanelClosed>(12),
    HandOff<667, 160, CWedding::OnCoupleMsg>(),
    Handled<PKT_PVP_669, OnDuelState>(28),
    HandOff<673, 6156, OnDuelRankingList>(),
    Handled<PKT_SC_674, OnDuelOpponent>(68),
    Handled<PKT_SC_676, OnDuelResult>(64),
    HandOff<699, 48, YutOp<&CYutNori::OnThrowAnswer>>(),
    HandOff<953, 20, YutOp<&CYutNori::OnPrizeMsg>>(),
    Handled<PKT_SC_951, OnLookBought>(16),
    HandOff<710, 16, OnGiftPocketResult>(),
    HandOff<1014, 136, FateWarOp<&CFateWar::OnRankingMsg>>(),
    HandOff<1015, 20, FateWarOp<&CFateWar::OnMyScoreMsg>>(),
    HandOff<1016, 20, WhisperOp<&CWhisperOfMonster::OnStateMsg>>(),
    HandOff<1017, 20, WhisperOp<&CWhisperOfMonster::OnFinalScoreMsg>>(),
    HandOff<1018, 20, WhisperOp<&CWhisperOfMonster::OnBonusScoreMsg>>(),
    HandOff<1019, 140, WhisperOp<&CWhisperOfMonster::OnRankingMsg>>(),
    HandOff<1020, 748, WhisperOp<&CWhisperOfMonster::OnResultMsg>>(),
    HandOff<1023, 20, WhisperOp<&CWhisperOfMonster::OnJoinAnswerMsg>>(),
    HandOff<1025, 24, WhisperOp<&CWhisperOfMonster::OnGuardianMsg>>(),
    // Item properties: the two process results, a player's flags and the list of players'.
    Handled<PKT_SC_487, OnPropertyCombineResult>(13),
    Handled<PKT_SC_489, OnPropertyExtractResult>(13),
    Handled<PKT_PLAYER_PROPERTY, OnPlayerPropertyMessage>(20),
    {PKT_PLAYER_PROPERTY_LIST::kId, FieldRowKind::Handled, 16, PKT_PLAYER_PROPERTY_LIST::kSize, kPlayerDetailRanges, 1,
     12, 16, 12, 200, FieldHandler<PKT_PLAYER_PROPERTY_LIST, OnPlayerPropertyListMessage>, true},
    // The souls: the list, an equip or removal, the equipped soul's experience; the taehwa link
    // values.
    Handled<PKT_SC_613, OnSoulListMessage>(125),
    Handled<PKT_SC_616, OnSoulEquipMessage>(22),
    Handled<PKT_SC_618, OnSoulExpMessage>(20),
    Handled<PKT_TAEHWA_LINK_VALUES, OnTaehwaLinkValues>(32),
    // The stage's appliers: each reads its record up to its last field (the VLKeeper state's
    // text and the wedding preview's names read 0 past what arrived).
    Handled<PKT_SC_691, OnHoldStateMessage>(25),
    Handled<PKT_SC_595, OnAvatarChangeResultMessage>(16),
    Handled<PKT_WEDDING_650, OnWeddingPreviewMessage>(160),
    Handled<PKT_SC_547, OnVLKeeperStateMessage>(28),
    Handled<PKT_SC_736, OnServerNoticeMessage>(16),
    Handled<PKT_SC_930, OnPlayerMarkMessage>(20),
    Handled<PKT_MSG_588, OnItemGroupListMessage>(PKT_MSG_588::kSize),
    Handled<PKT_QUEST_KILL_COUNT, OnQuestKillCountMessage>(16),
    // The stage routines these reach do nothing.
    Ignored(944), Ignored(946),
    // A player's visible states and the stage's timed state and match answer: each reads its
    // record up to its last field.
    Handled<PKT_MSG_701, StageCall<PKT_MSG_701, &MyStage::SetPlayerStateFlags>>(24),
    Handled<PKT_MSG_702, StageCall<PKT_MSG_702, &MyStage::SetSkillGauge>>(24),
    Handled<PKT_SC_779, StageCall<PKT_SC_779, &MyStage::SetAuraState1>>(17),
    Handled<PKT_MSG_842, StageCall<PKT_MSG_842, &MyStage::SetAuraState2>>(17),
    Handled<PKT_MSG_959, StageCall<PKT_MSG_959, &MyStage::SetAuraState3>>(17),
    Handled<PKT_MSG_958, StageCall<PKT_MSG_958, &MyStage::SetGuardValue>>(20),
    Handled<PKT_MSG_835, StageCall<PKT_MSG_835, &MyStage::SetStanceMark>>(24),
    Handled<PKT_SC_1044, StageCall<PKT_SC_1044, &MyStage::SyncPlayerPosition>>(28),
    Handled<PKT_SC_911, StageCall<PKT_SC_911, &MyStage::SetDisplayValue>>(20),
    Handled<PKT_SC_1851, StageCall<PKT_SC_1851, &MyStage::SetShieldValue>>(20),
    Handled<PKT_SC_717, StageCall<PKT_SC_717, &MyStage::StartTimedState>>(16),
    Handled<PKT_SC_718, StageCall<PKT_SC_718, &MyStage::SetMatchAnswer>>(13),
    // A picked item's group and an instantly picked item: each reads its record up to its last
    // field.
    Handled<PKT_SC_726, StageCall<PKT_SC_726, &MyStage::ApplyPickupGroup>>(20),
    Handled<PKT_SC_725, StageCall<PKT_SC_725, &MyStage::ApplyInstantItemPickup>>(29),
    // The server sends the player back to the character select.
    {790, FieldRowKind::Handled, 12, 12, nullptr, 0, -1, 0, 0, 0, StageCharSelectReturn},
    // The item window's and the refining window's results.
    Handled<PKT_SC_961, StageCall<PKT_SC_961, &MyStage::SetItemWindowResult>>(20),
    Handled<PKT_SC_964, StageCall<PKT_SC_964, &MyStage::SetWindow71687Result>>(22),
    // The integrated event window's day-count reward, list and value pages, whole.
    HandOff<941, 28, StageRecord<&MyStage::ApplyDayRewardState>>(28),
    HandOff<957, 1472, StageRecord<&MyStage::ApplyEventListPage>>(1472),
    HandOff<852, 20, StageRecord<&MyStage::ApplyEventValuePage>>(20),
    // The title list, whole.
    HandOff<928, 1016, StageRecord<&MyStage::ApplyTitleList>>(1016),
    // Monster values, a second-pool pet going down, an announcement with its effect and a class
    // change: each reads its record up to its last field.
    Handled<PKT_SC_405, OnMonsterValues>(28),
    Handled<PKT_PET_436, OnSecondPetGrowth>(20),
    Handled<PKT_PET_446, OnSecondPetDown>(16),
    Handled<PKT_SC_457, OnAnnouncementEffect>(28),
    Handled<PKT_SC_607, OnClassChange>(20),
    // A player's balloon: the stage reads the whole record.
    Handled<PKT_SC_544, StageCall<PKT_SC_544, &MyStage::SetPlayerBalloon>>(52),
    RelayedUdp(39), RelayedUdp(41), RelayedUdp(42), RelayedUdp(43), RelayedUdp(44), RelayedUdp(45), RelayedUdp(46),
    RelayedUdp(47), RelayedUdp(49), RelayedUdp(221), RelayedUdp(266), RelayedUdp(267), RelayedUdp(268),
    RelayedUdp(269), RelayedUdp(270), RelayedUdp(271), RelayedUdp(272), RelayedUdp(273), RelayedUdp(274),
    RelayedUdp(275), RelayedUdp(276), RelayedUdp(277), RelayedUdp(278), RelayedUdp(279), RelayedUdp(280),
    RelayedUdp(384), RelayedUdp(385), RelayedUdp(386), RelayedUdp(387), RelayedUdp(388), RelayedUdp(389),
    RelayedUdp(390), RelayedUdp(437), RelayedUdp(438), RelayedUdp(439), RelayedUdp(440), RelayedUdp(441),
    RelayedUdp(442), RelayedUdp(443), RelayedUdp(444), RelayedUdp(559), RelayedUdp(560), RelayedUdp(561),
    RelayedUdp(562), RelayedUdp(563), RelayedUdp(703), RelayedUdp(727), RelayedUdp(744), RelayedUdp(811),
};
constexpr size_t kRowCount = sizeof kRows / sizeof kRows[0];

constexpr bool RowsAreSound() {
    for (size_t i = 0; i < kRowCount; ++i) {
        const FieldMessageRow& r = kRows[i];
        if (r.id < kFirstId || r.id > kLastId) return false;
        for (size_t j = i + 1; j < kRowCount; ++j)
            if (kRows[j].id == r.id) return false;
        if (r.kind == FieldRowKind::Handled && (r.recordSize < 12 || r.minLength < 12)) return false;
        if (r.recordSize > kRecordBytes) return false;
        if (r.minLength > r.recordSize) return false;
        for (uint8_t k = 0; k < r.rangeCount; ++k) {
            const FieldRange& f = r.ranges[k];
            if (f.width != 1 && f.width != 2 && f.width != 4) return false;
            if (f.offset < 12 || f.offset + f.width > r.recordSize || f.lo > f.hi) return false;
        }
        if (r.countOffset >= 0 &&
            (r.countOffset + 4 > static_cast<int>(r.recordSize) ||
             r.entryOffset + static_cast<uint32_t>(r.entrySize) * r.maxEntries > r.recordSize || r.entrySize == 0))
            return false;
    }
    return true;
}
static_assert(RowsAreSound(), "field rows: ids unique in 17..2100, fields inside their records");
static_assert(sizeof(PKT_FIELD_WELCOME) == 40);

// The id -> row index of the whole id range, built once.
struct RowIndex {
    int16_t at[kLastId + 1];
    RowIndex() {
        for (int16_t& v : at) v = -1;
        for (size_t i = 0; i < kRowCount; ++i) at[kRows[i].id] = static_cast<int16_t>(i);
    }
};
const RowIndex& Index() {
    static const RowIndex index;
    return index;
}

// One record buffer for every message: the largest field record (the player list).
alignas(8) uint8_t g_abRecord[kRecordBytes];
int g_nRefusals = 0;
bool g_bSkipRelay = false;

int32_t ReadSigned(const uint8_t* p, uint8_t width) {
    switch (width) {
        case 1: return static_cast<int8_t>(p[0]);
        case 2: {
            int16_t v;
            std::memcpy(&v, p, 2);
            return v;
        }
        default: {
            int32_t v;
            std::memcpy(&v, p, 4);
            return v;
        }
    }
}

void Relay(const uint8_t* packet, int received) {
    if (!g_pMyPlayer) return;
    if (g_bUdpOverTcp && (g_nTheme == 10 || g_nTheme == 15) && g_nStage >= 21 && g_nStage <= 26)
        g_UdpClient.Dispatch(packet, received, g_UdpClient.m_ServerAddr, g_FieldServer.ServerAddress());
    if (g_bPvpRelay && g_MyStage.IsPvPAllowed(nullptr))
        g_UdpClient.Dispatch(packet, received, g_UdpClient.m_ServerAddr, g_FieldServer.ServerAddress());
}

void UnknownId(int id) {
    if (g_nAccountGrade != 1 && g_nAccountGrade != 2) return;
    std::u16string text = u"Unknown Packet. PID = ";
    for (char c : std::to_string(id)) text.push_back(static_cast<char16_t>(c));
    ShowMessageBox(text, 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

}  // namespace

const FieldMessageRow* FindFieldRow(int id) {
    if (id < kFirstId || id > kLastId) return nullptr;
    const int16_t i = Index().at[id];
    return i < 0 ? nullptr : &kRows[i];
}

const FieldMessageRow* FieldRows(size_t* count) {
    if (count) *count = kRowCount;
    return kRows;
}

int FieldDecodeRefusals() { return g_nRefusals; }

bool DecodeFieldRecord(const FieldMessageRow& row, const uint8_t* packet, int received, uint8_t* out) {
    if (!packet || !out || row.recordSize == 0) return false;
    if (received < row.minLength) {
        g_Log.Write("field message %u of %d bytes dropped: expected at least %u", row.id, received, row.minLength);
        ++g_nRefusals;
        return false;
    }
    if (row.exactLength && static_cast<uint32_t>(received) != row.recordSize) {
        g_Log.Write("field message %u of %d bytes dropped: expected exactly %u", row.id, received, row.recordSize);
        ++g_nRefusals;
        return false;
    }
    const size_t take = static_cast<size_t>(received) < row.recordSize ? static_cast<size_t>(received) : row.recordSize;
    if (!ReadRecord(row.id, packet, take, out, row.recordSize)) {
        // A row without a table record: the bytes as received, zeros behind them.
        std::memset(out, 0, row.recordSize);
        std::memcpy(out, packet, take);
    }
    for (uint8_t k = 0; k < row.rangeCount; ++k) {
        const FieldRange& f = row.ranges[k];
        const int32_t v = ReadSigned(out + f.offset, f.width);
        if (v < f.lo || v > f.hi) {
            g_Log.Write("field message %u of %d bytes dropped: field at %u is %d, expected %d..%d", row.id, received,
                        f.offset, v, f.lo, f.hi);
            ++g_nRefusals;
            return false;
        }
    }
    if (row.countOffset >= 0) {
        const int32_t n = ReadSigned(out + row.countOffset, 4);
        const int64_t room = received > row.entryOffset ? (received - row.entryOffset) / row.entrySize : 0;
        if (row.boundCount) {
            const int64_t keep = std::max<int64_t>(0, std::min<int64_t>({n, row.maxEntries, room}));
            if (keep != n) {
                g_Log.Write("field message %u of %d bytes: %d entries, %lld kept", row.id, received, n,
                            static_cast<long long>(keep));
                const int32_t kept = static_cast<int32_t>(keep);
                std::memcpy(out + row.countOffset, &kept, 4);
            }
        } else if (n < 0 || n > row.maxEntries || n > room) {
            g_Log.Write("field message %u of %d bytes dropped: %d entries, expected 0..%lld", row.id, received, n,
                        static_cast<long long>(room < row.maxEntries ? room : row.maxEntries));
            ++g_nRefusals;
            return false;
        }
    }
    return true;
}

void SkipFieldRelay() { g_bSkipRelay = true; }

void HandleFieldPacket(int id, const uint8_t* packet, int received) {
    if (!packet || received <= 0) return;
    const FieldMessageRow* row = FindFieldRow(id);
    if (!row) {
        UnknownId(id);
        Relay(packet, received);
        return;
    }
    switch (row->kind) {
        case FieldRowKind::Silent: return;
        case FieldRowKind::Ignored: Relay(packet, received); return;
        case FieldRowKind::Handled: break;
    }
    if (!DecodeFieldRecord(*row, packet, received, g_abRecord)) return;
    g_bSkipRelay = false;
    g_nPanelReceived = received;
    row->handler(g_abRecord);
    if (g_bSkipRelay) {
        g_bSkipRelay = false;
        return;
    }
    Relay(packet, received);
}
