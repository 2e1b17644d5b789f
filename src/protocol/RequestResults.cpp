/*
 * Turns the field server's answers into on-screen texts, stored values and closed dialogs. Where
 * an answer carries a result code it is read at byte 12, and ShowRequestResult looks up the
 * message id and that code in one table, which gives the string and the way to show it. Handlers
 * with more to do than a text act on the code themselves, before or after that lookup. What
 * outlasts a message is kept in globals, and ResetRequestResults puts this file's own ones back to
 * their start.
 */
#include "protocol/RequestResults.h"

#include <algorithm>
#include <cstring>

#include "core/CharacterName.h"
#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/PeerMessages.h"
#include "stage/MyStage.h"
#include "stage/MyStageMethods.h"
#include "tables/StringTbl.h"
#include "ui/SideWindowItems.h"

bool g_bParcelNameCheck = false;
bool g_bFindNameForBlock = false;
bool g_bRequest637Done = false;
bool g_bServerMoveSwitch = false;
int32_t g_nServerMoveCountdown = 0;
int32_t g_anClearedList1[kClearedListEntries] = {}, g_anClearedList2[kClearedListEntries] = {};
int32_t g_nClearedList1Count = 0, g_nClearedList2Count = 0;
int32_t g_nTooltipItemValue = 0;
int32_t g_nItem8849037Count = 0;
int32_t g_nItemUseValue770 = 0;
char16_t g_aszEventTexts[4][kEventTextChars] = {};
bool g_bEventTextsShown = false;
uint8_t g_byWarSide1009 = 0;
int32_t g_nWarValue1009 = 0;
int32_t g_nPlayerCounter1827 = 0;

// Defined elsewhere and written by OnServerMoveState; ResetRequestResults leaves it as it is.
extern int32_t g_nServerMoveState;

// A global added to this file needs its line here too, or its value carries over into the next
// connection.
void ResetRequestResults() {
    g_bParcelNameCheck = g_bFindNameForBlock = false;
    g_bRequest637Done = g_bServerMoveSwitch = false;
    g_nServerMoveCountdown = 0;
    std::fill(std::begin(g_anClearedList1), std::end(g_anClearedList1), 0);
    std::fill(std::begin(g_anClearedList2), std::end(g_anClearedList2), 0);
    g_nClearedList1Count = g_nClearedList2Count = 0;
    g_nTooltipItemValue = g_nItem8849037Count = g_nItemUseValue770 = 0;
    // Zero bytes put a terminator at the start of each of the four texts, so they read as empty
    // strings.
    std::memset(g_aszEventTexts, 0, sizeof g_aszEventTexts);
    g_bEventTextsShown = false;
    g_byWarSide1009 = 0;
    g_nWarValue1009 = g_nPlayerCounter1827 = 0;
}

namespace {

// How a result code is read from byte 12.
enum class CodeWidth : uint8_t { Byte, SignedByte, Int };
// How a text is shown: a notice box, or a system line of a colour and life.
enum class Shown : uint8_t { Notice, Red, Yellow, White, Gold };

// The width decides what a code compares equal to in kResultTexts, so a row here and the codes
// written there must agree.
struct ResultCodeRow {
    uint16_t id;
    CodeWidth width;
};
constexpr ResultCodeRow kResultCodes[] = {
    {638, CodeWidth::Int},  {643, CodeWidth::Byte}, {671, CodeWidth::Byte}, {681, CodeWidth::Byte},
    {735, CodeWidth::Int},  {747, CodeWidth::Byte}, {761, CodeWidth::Int},  {763, CodeWidth::Int},
    {768, CodeWidth::Byte}, {775, CodeWidth::Int},  {781, CodeWidth::Byte}, {808, CodeWidth::Int},
    {810, CodeWidth::SignedByte}, {906, CodeWidth::Byte}, {1009, CodeWidth::Int}, {1013, CodeWidth::Int},
};

// One text for one pair of id and code. The code is written as RequestResultCode returns it: 643
// is read as an unsigned byte, so its failures are 0xFF and 0xFE, while 810 is read signed and has
// -1 to -8.
struct ResultTextEntry {
    uint16_t id;
    int32_t code;
    int32_t text;
    Shown shown;
};
// Searched from the top and the first match wins, so a second row for the same pair would never
// show. Codes without a row are silent, such as 0 of 1009; codes 0 and 1 of 1013 are handled in
// OnResult1013.
constexpr ResultTextEntry kResultTexts[] = {
    {638, 0, 1131017, Shown::Red}, {638, 1, 1130069, Shown::Red}, {638, 2, 1131018, Shown::Red},
    {638, 3, 1131019, Shown::Red},
    {643, 0, 1074110, Shown::Yellow}, {643, 0xFF, 1016083, Shown::Red}, {643, 0xFE, 1080138, Shown::Red},
    {671, 0, 1065041, Shown::Yellow}, {671, 1, 1010146, Shown::Red}, {671, 2, 1010121, Shown::Red},
    {671, 3, 1010123, Shown::Red}, {671, 4, 1065047, Shown::Yellow}, {671, 5, 1010122, Shown::Red},
    {671, 6, 1010125, Shown::Red}, {671, 7, 1010062, Shown::Red}, {671, 8, 1020036, Shown::Red},
    {681, 0, 1111016, Shown::Red}, {681, 1, 1111017, Shown::Yellow},
    {735, 1, 1010111, Shown::Notice}, {735, 2, 1010061, Shown::Notice}, {735, 3, 1083010, Shown::Notice},
    {747, 0, 1010206, Shown::Notice}, {747, 1, 1074569, Shown::Notice},
    {761, 1, 1080147, Shown::Notice}, {761, 0, 1080124, Shown::Notice}, {761, -1, 110021, Shown::Notice},
    {761, -2, 1080100, Shown::Notice},
    {763, 1, 1080148, Shown::Notice}, {763, 0, 1080126, Shown::Notice}, {763, -1, 1080144, Shown::Notice},
    {763, -2, 1080145, Shown::Notice}, {763, -3, 1080101, Shown::Notice}, {763, -4, 1080146, Shown::Notice},
    {768, 0, 1074595, Shown::Notice}, {768, 1, 1074596, Shown::Notice},
    {775, -1, 1064039, Shown::Notice}, {775, -2, 1100158, Shown::Notice}, {775, -3, 1050034, Shown::Notice},
    {775, -4, 1063007, Shown::Notice}, {775, -5, 1063008, Shown::Notice}, {775, -6, 1065086, Shown::Notice},
    {775, -7, 1010199, Shown::Notice},
    {781, 0, 1073132, Shown::Notice}, {781, 1, 1073131, Shown::Notice},
    {808, 0, 1046009, Shown::Notice}, {808, 1, 1130069, Shown::Notice}, {808, 2, 1074232, Shown::Notice},
    {810, 1, 1074573, Shown::Notice}, {810, -1, 1074145, Shown::Notice}, {810, -7, 1074145, Shown::Notice},
    {810, -2, 1074580, Shown::Notice}, {810, -3, 1074580, Shown::Notice}, {810, -4, 1074576, Shown::Notice},
    {810, -5, 1074576, Shown::Notice}, {810, -6, 1074575, Shown::Notice}, {810, -8, 1074574, Shown::Notice},
    {906, 0, 1075001, Shown::Notice}, {906, 1, 1075002, Shown::Notice}, {906, 2, 1075003, Shown::Notice},
    {906, 3, 1075004, Shown::Notice}, {906, 4, 1075005, Shown::Notice}, {906, 5, 1080138, Shown::Notice},
    {906, 6, 1074232, Shown::Notice},
    {1009, 1, 1100100, Shown::Notice}, {1009, 2, 1052016, Shown::Notice}, {1009, 3, 1065081, Shown::Notice},
    {1009, 4, 1063028, Shown::Notice}, {1009, 5, 1062011, Shown::Notice}, {1009, 6, 1050034, Shown::Notice},
    {1009, 7, 1100158, Shown::Notice},
    {1013, 2, 1140075, Shown::Notice}, {1013, 3, 1111033, Shown::Notice}, {1013, 4, 1016042, Shown::Notice},
    {1013, 5, 1140048, Shown::Notice},
};

// There is no default case, so a compiler that checks enum switches can point out a new Shown
// value that has no way to be drawn.
void ShowResultLine(int text, Shown shown) {
    switch (shown) {
        case Shown::Notice: stagemsg::Notice(text); break;
        case Shown::Red: g_SystemMsg.AddMsg(GetStringText(text), 255, 0, 0, 1000); break;
        case Shown::Yellow: g_SystemMsg.AddMsg(GetStringText(text), 255, 255, 0, 1000); break;
        case Shown::White: g_SystemMsg.AddMsg(GetStringText(text), 255, 255, 255, 1000); break;
        case Shown::Gold: g_SystemMsg.AddMsg(GetStringText(text), 255, 255, 50, 1600); break;
    }
}

// The same byte 0xFF becomes 255 for a Byte id and -1 for a SignedByte id. For both, bytes 13 to
// 15 have no effect on the code.
int32_t RequestResultCode(const uint8_t* record, int id) {
    for (const ResultCodeRow& row : kResultCodes) {
        if (row.id != id) continue;
        switch (row.width) {
            case CodeWidth::Byte: return record[12];
            case CodeWidth::SignedByte: return static_cast<int8_t>(record[12]);
            case CodeWidth::Int: return stagemsg::I32(record, 12);
        }
    }
    // An id without a width row is read as a full int, so its record must reach at least to byte
    // 15.
    return stagemsg::I32(record, 12);
}

}  // namespace

// The false for an unlisted code is what makes OnServiceItemResult leave its dialog alone; the
// other handlers here ignore the result.
bool ShowRequestResult(int id, int32_t code) {
    for (const ResultTextEntry& row : kResultTexts) {
        if (row.id != id || row.code != code) continue;
        ShowResultLine(row.text, row.shown);
        return true;
    }
    return false;
}

// The id picks both the width and the text, so one function serves many messages: a 781 record
// with 1 at byte 12 shows string 1073131 as a notice.
void OnResultText(const void* record) {
    const auto* r = static_cast<const uint8_t*>(record);
    const int id = ReadGameHeader(r).wId;
    ShowRequestResult(id, RequestResultCode(r, id));
}

void OnResult638(const PKT_SC_638& r) {
    const int32_t code = r.Get<int32_t>(12);
    ShowRequestResult(638, code);
    // Other codes leave the flag as it was; they do not clear it.
    if (code == 0) g_bRequest637Done = true;
}

// The state at byte 16 is stored for every code. Only codes 1 and 2 touch the switch, and code 1
// leaves the countdown as it stands.
void OnServerMoveState(const PKT_SC_668& r) {
    g_nServerMoveState = r.Get<int32_t>(16);
    const int32_t code = r.Get<int32_t>(12);
    if (code == 1) {
        g_bServerMoveSwitch = true;
    } else if (code == 2) {
        g_bServerMoveSwitch = false;
        g_nServerMoveCountdown = 160;
    }
}

// Any value but 0 at byte 12 leaves both lists untouched. Only the entries are zeroed; the two
// counts keep their values.
void OnListsCleared(const PKT_SC_678& r) {
    if (r.Get<uint8_t>(12) != 0) return;
    // Count plus one entries from the first; the arrays bound what a count can reach.
    auto clear = [](int32_t* list, int32_t count) {
        // A negative count must leave first: -2 would give n = -1 and put the end of the range
        // before its start.
        if (count < 0) return;
        // A count of 5 clears entries 0 to 5; 63 clears all 64, and 100 is cut to the same 64.
        const int32_t n = std::min<int32_t>(count + 1, kClearedListEntries);
        std::fill(list, list + n, 0);
    };
    clear(g_anClearedList1, g_nClearedList1Count);
    clear(g_anClearedList2, g_nClearedList2Count);
}

void OnTooltipItemValue(const PKT_SC_709& r) { g_nTooltipItemValue = r.Get<int32_t>(12); }

// Codes 1, 2 and 3 have a text, so each of them also ends the action and closes dialog 800000.
// With any other code the dialog stays open.
void OnServiceItemResult(const PKT_SC_735& r) {
    if (!ShowRequestResult(735, r.Get<int32_t>(12))) return;
    CGUIDialog* d = FindGameDialog(800000);
    if (!d) return;
    // A missing slot is passed over on its own, so the dialog still closes.
    if (CGUISlot* slot = d->GetSlot(800001)) slot->SetSlot(-1, -1, -1);
    d->OnFocusOut();
    d->SetVisible(false);
}

// Only code 1 stores the count at byte 16; after any other code the old count stays.
void OnResult739(const PKT_SC_739& r) {
    if (r.Get<int32_t>(12) != 1) {
        stagemsg::Notice(1015524);
        return;
    }
    stagemsg::NoticeText(stagemsg::WithText(GetStringText(1075014), GetCharacterName().c_str()));
    g_nItem8849037Count = r.Get<int32_t>(16);
}

// Each listed code shows its text, but only 1 refreshes the recipe selection; 0 and the negative
// codes end with the notice.
void OnRecycleResult(const PKT_SC_763& r) {
    const int32_t code = r.Get<int32_t>(12);
    ShowRequestResult(763, code);
    if (code == 1) g_MyStage.RefreshRecipeSelection();
}

// The flag at byte 13 counts only when the code is 1: flag 1 sends message 769 back before its
// notice, flag 0 shows a notice alone. Other pairs do nothing.
void OnResult770(const PKT_SC_770& r) {
    const uint8_t code = r.Get<uint8_t>(12), flag = r.Get<uint8_t>(13);
    if (code == 0) {
        g_nItemUseValue770 = r.Get<int32_t>(16);
    } else if (code == 1 && flag == 1) {
        PKT_769 again;
        again.Init();
        again.Set<uint8_t>(12, 0);
        again.Set<uint8_t>(13, 0xFF);
        again.Set<int32_t>(16, 0);
        g_FieldServer.Send(again.Data(), PKT_769::kSize);
        stagemsg::Notice(1140377);
    } else if (code == 1 && flag == 0) {
        stagemsg::Notice(1140378);
    }
}

void OnResult787(const PKT_SC_787& r) {
    if (r.Get<int32_t>(12) != 0) stagemsg::Notice(1065203);
}

// These are the same two strings that message 781 shows for its codes 1 and 0.
void OnResult816(const PKT_SC_816& r) { stagemsg::Notice(r.Get<int32_t>(12) == 1 ? 1073131 : 1073132); }

void OnPeerReachable841(const PKT_SC_841& r) {
    // The same rule as message 32, whose index check refuses what lies outside the table.
    PKT_SC_32 same;
    same.Init();
    // Only the index is carried over; the other fields stay as Init leaves them.
    same.Set<int32_t>(12, r.Get<int32_t>(12));
    OnPeerReachable(same);
}

// Both switches are written by every such message, so a 0 byte turns off what an earlier one
// turned on.
void OnRelaySwitches(const PKT_SC_918& r) {
    g_bUdpOverTcp = r.Get<uint8_t>(13) != 0;
    g_bPvpRelay = r.Get<uint8_t>(14);
}

void OnResult922(const PKT_SC_922& r) {
    // The sign matters: 0xFF is -1 here and counts as a failure, while read unsigned it would be
    // 255 and pass as a success.
    if (r.Get<int8_t>(12) <= 0) {
        stagemsg::Notice(1073132);
        return;
    }
    stagemsg::Notice(1074609);
    CGUIDialog* d = FindGameDialog(70928);
    // The dialog or its slot may be missing; the similar-item list is cleared either way.
    if (CGUISlot* slot = d ? d->GetSlot(70933) : nullptr) slot->SetSlot(-1, -1, -1);
    ClearSimilarItemList();
}

// A 0 at byte 12 only hides the texts and leaves the old strings in place. Otherwise the ints at
// 16, 20, 24 and 28 go into strings 1140384 to 1140387, and the flag is raised once all four are
// written.
void OnEventTexts(const PKT_SC_923& r) {
    if (r.Get<uint8_t>(12) == 0) {
        g_bEventTextsShown = false;
        return;
    }
    for (int i = 0; i < 4; ++i) {
        const int value = r.Get<int32_t>(16 + 4 * i);
        FormatWithInts(g_aszEventTexts[i], kEventTextChars, GetStringText(1140384 + i), &value, 1);
    }
    g_bEventTextsShown = true;
}

// Code 0 hides whichever of the two dialogs exist, code 1 leaves them open, and other codes do
// nothing.
void OnResult926(const PKT_SC_926& r) {
    const int32_t code = r.Get<int32_t>(12);
    if (code == 0) {
        g_SystemMsg.AddMsg(GetStringText(1064152), 255, 255, 50, 1600);
        for (int id : {70575, 71070})
            if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(false);
    } else if (code == 1) {
        stagemsg::Notice(1064153);
    }
}

void OnValue927(const PKT_SC_927& r) {
    CGUIDialog* d = FindGameDialog(71070);
    CGUIStatic* s = d ? d->GetStatic(71072) : nullptr;
    // Without the dialog or its static the value is dropped, as it is kept nowhere else.
    if (!s) return;
    const int value = r.Get<int32_t>(12);
    // The longest int, -2147483648, takes 11 characters; with the space and the terminator that
    // makes 13 of the 24.
    char16_t text[24];
    FormatWithInts(text, 24, u"%d ", &value, 1);
    s->SetText(text);
}

// Side and value are taken whatever the code says, but only while the local player exists, so the
// player's field and the global copy change together. The text does not depend on the player.
void OnWarSide1009(const PKT_SC_1009& r) {
    if (g_pMyPlayer) {
        const uint8_t side = r.Get<uint8_t>(16);
        g_pMyPlayer->m_chWarSide = static_cast<int8_t>(side);
        g_byWarSide1009 = side;
        g_nWarValue1009 = r.Get<int32_t>(20);
    }
    ShowRequestResult(1009, r.Get<int32_t>(12));
}

// Code 1 has a fixed text and the other codes except 0 go to the table. Code 0 picks its text by
// the value at byte 16.
void OnResult1013(const PKT_SC_1013& r) {
    const int32_t code = r.Get<int32_t>(12);
    if (code == 1) {
        stagemsg::NoticeText(u"npc index error");
        return;
    }
    if (code != 0) {
        ShowRequestResult(1013, code);
        return;
    }
    const std::u16string name = GetCharacterName();
    std::u16string text;
    switch (r.Get<int32_t>(16)) {
        case 1: text = stagemsg::WithText(GetStringText(1140453), name.c_str()); break;
        case 2: text = GetStringText(1140452); break;
        case 3: text = stagemsg::WithText(GetStringText(1140451), name.c_str()); break;
        case 4: text = stagemsg::WithText(GetStringText(1140450), name.c_str()); break;
        default: break;  // no text of its own: the box comes up empty
    }
    stagemsg::NoticeText(text);
    // The gold line follows the box for every code 0 answer, even one whose value has no text.
    ShowResultLine(1140500, Shown::Gold);
}

// Zero and negative values are stored too, which is how the counter beside the player goes away.
void OnPlayerCounter(const PKT_SC_1827& r) { g_nPlayerCounter1827 = r.Get<int32_t>(12); }
