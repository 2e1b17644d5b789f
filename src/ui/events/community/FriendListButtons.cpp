/*
 * Runs the friend, party and block-list controls of the messenger window. OnFriendListEvent picks
 * the action by control id; page tabs go to the stage, and other actions send a request or open a
 * question. The friend list has two layouts, filled from two stores: g_CommunityValues for level,
 * time and relation, and g_aFriendPlaces for map and channel. Sorting only changes the key and
 * direction and asks the messenger server again, while the layout button redraws from the stored
 * data. Map names come through an index that checks itself against the world map records.
 */
#include "ui/events/community/FriendListButtons.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "core/MapNumbers.h"
#include "core/TextUtil.h"
#include "features/CWorldMap.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "protocol/CMessengerServer.h"
#include "protocol/CommunityText.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerRecords.h"
#include "protocol/PartyTable.h"
#include "protocol/RequestResults.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/community/CommunityKit.h"
#include "ui/events/community/LetterButtons.h"
#include "ui/events/community/PartyOptions.h"
#include "ui/handlers/travel/FeatureEntries.h"
#include "ui/handlers/messenger/ChatRoomActions.h"
#include "ui/handlers/messenger/FriendActions.h"
#include "ui/handlers/messenger/MessengerPageControls.h"
#include "ui/handlers/messenger/MessengerShortcuts.h"
#include "ui/handlers/messenger/PartyLeader.h"
#include "ui/handlers/messenger/RegionPage.h"

int g_nFriendSortRadioId = 71316;
int g_nFriendListLayout = 1;
FriendPlaceEntry g_aFriendPlaces[kFriendPlaceEntries] = {};

namespace {

constexpr int kFriendWindow = 71300, kFriendList = 71312;
constexpr uint32_t kFriendWhite = 0xFFFFFFFFu, kFriendGrey = 0xFF969696u;
constexpr int kFriendSortKeys = 6;

std::u16string FriendNumber(int64_t n) { return FormatFilled(u"%d", {n}); }

std::u16string FriendText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

// Column 0 is made by AddItem and the other three are set afterwards on the last row. When AddItem
// fails there is no new row, and going on would overwrite the previous friend's texts.
void AddFriendRow(CGUIListControl* list, const std::u16string (&texts)[4], uint32_t colour) {
    if (list->AddItem(texts[0].c_str(), colour, 0, 0) < 0) return;
    const int row = list->GetSize() - 1;
    for (int c = 1; c < 4; ++c) list->SetItemText(row, c, texts[c].c_str());
}

void FillFriendLayout1(CGUIListControl* list) {
    const CommunityValues& v = g_CommunityValues;
    // The count bounds the array walk, so it is held between 0 and kFriendEntries: -1 gives no
    // rows.
    const int count = v.nFriendCount < 0 ? 0 : (v.nFriendCount > kFriendEntries ? kFriendEntries : v.nFriendCount);
    for (int i = 0; i < count; ++i) {
        const FriendEntry& e = v.aFriends[i];
        if (!e.szName[0]) continue;
        static constexpr int kStatus[] = {1021101, 1021102, 1021103};
        // The top bit of the channel byte greys the row: 0x83 is grey, 0x03 is white.
        const uint32_t colour = (static_cast<uint8_t>(e.chChannel) & 0x80) ? kFriendGrey : kFriendWhite;
        AddFriendRow(list,
               {FriendNumber(e.nLevel), CpText(e.szName, sizeof e.szName), FormatTimeText(e.abTime),
                FriendText(e.byRelation < 3 ? kStatus[e.byRelation] : 10178)},
               colour);
    }
}

// This store has no count, so the whole array is walked and entries without a name are skipped.
void FillFriendLayout2(CGUIListControl* list) {
    for (const FriendPlaceEntry& e : g_aFriendPlaces) {
        if (!e.szName[0]) continue;
        const bool offline = (e.byChannel & 0x80) != 0;
        // A level of 0 is left blank. Channels are stored from 0 and shown from 1, so 0 reads as
        // 1; an offline friend gets text 1150097 in place of the number.
        AddFriendRow(list,
               {e.nLevel ? FriendNumber(e.nLevel) : u"", CpText(e.szName, sizeof e.szName), FriendMapName(e.nMapId),
                offline ? FriendText(1150097) : FriendNumber(e.byChannel + 1)},
               offline ? kFriendGrey : kFriendWhite);
    }
}

// The map records by id: built again when the records are not the ones it was made from.
struct MapNameIndex {
    const _WORLDMAP_INFO* pData = nullptr;
    size_t nSize = 0;
    std::unordered_map<int32_t, size_t> byId;

    // The result is the record's own name, not a copy, so it must not be kept across a change of
    // the map records. A missing id gives an empty text, never null.
    const char16_t* Find(int32_t id) {
        const std::vector<_WORLDMAP_INFO>& records = g_WorldMap.m_vRecords;
        // Buffer address and size reveal a reloaded table, but not records rewritten in the same
        // buffer; the id comparison below catches those.
        if (records.data() != pData || records.size() != nSize) Build();
        auto it = byId.find(id);
        if (it != byId.end() && it->second < records.size() && records[it->second].m_nId == id)
            return records[it->second].m_szName;
        // Not where the index says: the records were changed in place, so the index is made
        // again when a scan finds the id (an id without a record costs the scan alone).
        for (const _WORLDMAP_INFO& r : records) {
            if (r.m_nId != id) continue;
            // Build only reads the records, so r stays valid for the return after it.
            Build();
            return r.m_szName;
        }
        return u"";
    }
    void Build() {
        const std::vector<_WORLDMAP_INFO>& records = g_WorldMap.m_vRecords;
        pData = records.data();
        nSize = records.size();
        byId.clear();
        byId.reserve(records.size());
        // The first record of an id is the one a scan from the start finds.
        for (size_t i = 0; i < records.size(); ++i) byId.emplace(records[i].m_nId, i);
    }
};
MapNameIndex g_FriendMapNames;

void ShowMessengerTab(CGUIControl* control, int page) {
    if (!control || !control->m_pDialog) return;
    g_MyStage.ShowCommunityPage(control->m_pDialog, page, false);
}

void SendBlockNameCheck(const std::u16string& name) {
    PKT_631 r;
    r.Init();
    WriteMsgText(r.Data() + 12, 20, name.c_str(), g_nCodePage);
    g_FieldServer.Send(r.Data(), PKT_631::kSize);
}

}  // namespace

void ResetFriendPlaces() {
    std::memset(g_aFriendPlaces, 0, sizeof g_aFriendPlaces);
    // Zero could be taken for a map id, so an emptied entry needs -1, for which FriendMapName
    // gives an empty text.
    for (FriendPlaceEntry& e : g_aFriendPlaces) e.nMapId = -1;
}

const char16_t* FriendMapName(int32_t mapId) { return mapId == -1 ? u"" : g_FriendMapNames.Find(mapId); }

// From key 0 ascending, pressing 0 gives descending and pressing 0 again gives ascending; pressing
// 2 then gives key 2 ascending with radio 71318. A key outside 0 to 5 resets the direction but
// keeps the column. The list is requested in each case.
void SortFriendList(int key) {
    CommunityValues& v = g_CommunityValues;
    if (key == v.nSortColumn && !v.bSortDescending) {
        v.bSortDescending = true;
    } else {
        v.bSortDescending = false;
        if (key >= 0 && key < kFriendSortKeys) {
            v.nSortColumn = key;
            g_nFriendSortRadioId = 71316 + key;
        }
    }
    g_MessengerServer.SendReq3600();
}

// The variable names the layout to show next, so the list is filled before it changes: at 1 it
// fills layout 1 and moves to 2, at 2 it fills layout 2 and drops back to 1.
void ToggleFriendListLayout() {
    if (g_nFriendListLayout == 1) {
        FillFriendList(1);
        g_nFriendListLayout = 2;
    } else {
        FillFriendList(g_nFriendListLayout);
        --g_nFriendListLayout;
    }
}

void FillFriendList(int layout) {
    if (layout != 1 && layout != 2) return;
    CGUIDialog* d = FindGameDialog(kFriendWindow);
    if (!d) return;
    if (layout == 1) {
        // Sort keys 4 and 5 exist only in layout 1. Each radio is looked up first, so filling
        // layout 1 twice does not add it twice.
        if (!d->FindControl(71320)) AddMessengerPageRadios(*d, 2, {{71320, 230, 63, u"radio_sort_1e.spr"}}, 0);
        if (!d->FindControl(71321)) AddMessengerPageRadios(*d, 2, {{71321, 356, 63, u"radio_sort_1f.spr"}}, 0);
    } else {
        // Layout 2 has no use for these radios, so they are unchecked, hidden and then removed.
        for (int id : {71320, 71321}) {
            if (CGUIRadioButton* r = d->GetRadioButton(id)) {
                r->SetCheckedInternal(false, false, false);
                r->SetVisible(false);
            }
            d->RemoveControl(id);
        }
    }
    auto* list = static_cast<CGUIListControl*>(d->GetControl(kFriendList, GUI_CONTROL_LISTCONTROL));
    if (!list) return;
    list->RemoveAllItems();
    if (layout == 1)
        FillFriendLayout1(list);
    else
        FillFriendLayout2(list);
    list->UpdateRects();
    d->UpdateRects();
}

// Themes 1011 to 1091 and 1911 to 1999 and the second league arena test refuse with a notice; the
// first arena test refuses silently.
void LeaveParty() {
    if ((g_nTheme >= 1011 && g_nTheme <= 1091) || (g_nTheme >= 1911 && g_nTheme <= 1999) || IsLeagueArenaMap2())
        return WhiteNotice(1050042, 1000);
    if (IsLeagueArenaMap()) return;
    uint8_t r[12] = {};
    WriteGameHeader(r, kGameMagic, 159, sizeof r, g_PacketSeq);
    g_FieldServer.Send(r, sizeof r);
    // The local party table is emptied right after the send, without waiting for a reply.
    for (PartyEntry& e : g_PartyTable.m_aEntries) e = PartyEntry{};
}

void RequestBlockByName() {
    CGUIDialog* entry = FindGameDialog(71418);
    const std::u16string name = TypedText(entry, 71420, 20);
    // Both flags are set before the request leaves, so they are in place whenever its answer
    // comes.
    g_bFindNameForBlock = true;
    g_bParcelNameCheck = false;
    SendBlockNameCheck(name);
}

void RequestStatusPageAction() {
    if (g_nTheme == 101) return;
    SendFieldRequest(664);
}

// Questions asked here come back as the kind plus 1: AskBox with 71424 is answered by case 71425,
// and 71426 by 71427.
void OnFriendListEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 71302: return ShowMessengerTab(control, 1);
    case 71303:
        // The same test as in ShowMessengerTab, repeated because that returns no result: the
        // letter buffers are cleared only when the page was really asked for.
        if (!control || !control->m_pDialog) return;
        ShowMessengerTab(control, 2);
        return ClearLetterBuffers();
    case 71304: return ShowMessengerTab(control, 15);
    case 71305:
        if (!control || !control->m_pDialog) return;
        ShowMessengerTab(control, 16);
        return ShowMessengerPlaceSelection();
    case 71306: return ShowMessengerTab(control, 19);
    case 71307: return ShowMessengerTab(control, 12);
    case 71310: return WhisperCheckedFriend();
    case 71311: return DeleteCheckedFriend();
    case 71313: return ToggleFriendListLayout();
    case 71323: return RequestFriendEquipInfo();
    case 71324: return OnLetterFromFriendMenu();
    case 71325: return InviteFriendToParty();
    case 71326: return RequestFriendGuildInfo();
    case 71328: return OnChatRoomWithFriends();
    case 71336: return ExpelPartyMember();
    case 71337: return LeaveParty();
    case 71339: return OnPartyInviteAsk();
    case 71340: return AskEntrustPartyLeader();
    case 71417: return AskBox(160201, 71424);
    case 71418: return OnBlockNameAsk();
    case 71419: return UnblockCheckedNames();
    case 71421: return AskBox(160201, 71426);
    case 71425:
        CloseControlDialog(control);
        return BlockCheckedFriends();
    case 71427:
        if (g_MessageBoxDialog.IsVisible()) g_MessageBoxDialog.SetVisible(false);
        if (control && control->m_pDialog) RequestBlockByName();
        return;
    case 71430: return OnCoupleRequest();
    case 71442: return RequestStatusPageAction();
    default: break;
    }
    // The six sort radios follow each other, so the key is the distance from 71316: radio 71319 is
    // key 3.
    if (controlId >= 71316 && controlId <= 71321) SortFriendList(controlId - 71316);
}
