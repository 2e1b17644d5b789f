/*
 * Keeps the party's state and turns a received member list into table entries, list rows and
 * window sizes. ApplyPartyList is the one path for lists and option changes alike; its origin
 * argument decides which option buttons are refreshed. Entry 0 is the leader, and a negative index
 * marks a free entry. Whether a party exists is not stored in the table but in a flag of
 * g_MyInfoState, which InParty and SetInParty wrap.
 */
#include "protocol/PartyTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/PlayerStateSteps.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/GameChecks.h"

PartyTable g_PartyTable;

namespace {

constexpr int kPartyPanelPartyTable = 38000, kPartyWindowPartyTable = 50400, kItemButtonPartyTable = 50401, kSecondButtonPartyTable = 50404;
constexpr int kCommunityWindowPartyTable = 71300, kMemberListPartyTable = 71338;
constexpr int kMemberRowHeightPartyTable = 48;
constexpr uint32_t kWhiteRowPartyTable = 0xFFFFFFFFu;

// One option button of the party window: the picture of each option value and its line.
struct OptionButtonPartyTable {
    int buttonId;
    int optionOffset;
    const char16_t* pictures[2];
    int texts[2];
};
// Experience: 0 each for himself, 1 shared; loot: 0 free, 1 basic (the pictures of the
// buttons that choose them).
constexpr OptionButtonPartyTable kItemOptionPartyTable = {kItemButtonPartyTable, kPartyItemOption, {u"btn_expmore.spr", u"btn_expshare.spr"},
                                      {1050005, 1050004}};
constexpr OptionButtonPartyTable kSecondOptionPartyTable = {kSecondButtonPartyTable, kPartySecondOption,
                                        {u"btn_LootingFree.spr", u"btn_LootingBasic.spr"}, {1050054, 1050055}};

void ShowOptionPartyTable(const OptionButtonPartyTable& o, const PKT_PARTY_LIST& record, CGUIDialog& window) {
    auto* button = static_cast<CGUIButton*>(window.GetControl(o.buttonId, GUI_CONTROL_BUTTON));
    if (!button) return;
    const int32_t option = record.Get<int32_t>(o.optionOffset);
    // Other values leave the button as it is; they would also index past the two pictures and
    // texts.
    if (option != 0 && option != 1) return;
    jSprite* picture = DialogSprite(o.pictures[option]);
    // The line is announced only when something changes or the window was hidden. Sprites are
    // compared by pointer, so this relies on DialogSprite giving the same pointer for the same
    // picture name.
    const bool unchanged = window.IsVisible() && button->m_pSprite == picture;
    button->m_pSprite = picture;
    if (!unchanged) g_SystemMsg.AddMsg(msgr::Text(o.texts[option]), 255, 255, 255, 2000);
}

std::string DottedPartyTable(const uint8_t* a) {
    char text[kPartyAddressBytes];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", a[0], a[1], a[2], a[3]);
    return text;
}

void CopyTextPartyTable(char* dst, size_t cap, const std::string& text) {
    std::memset(dst, 0, cap);
    // Copies at most cap - 1 bytes; as the buffer was zeroed first, the text always ends in a
    // terminator.
    std::memcpy(dst, text.data(), text.size() < cap ? text.size() : cap - 1);
}

}  // namespace

// Resets the kept record alone; the entries and the pending index stay, unlike in Reset.
void PartyTable::ResetList() { m_List.Init(); }

void PartyTable::Reset() {
    for (PartyEntry& e : m_aEntries) e = PartyEntry{};
    m_nPendingInvitee = -1;
    ResetList();
}

bool PartyTable::InParty() { return g_MyInfoState.m_abyOpenFlag[0] != 0; }
void PartyTable::SetInParty(bool inParty) { g_MyInfoState.m_abyOpenFlag[0] = inParty ? 1 : 0; }

PartyEntry* PartyTable::Find(int32_t index) {
    // Free entries hold a negative index, so without this test a search for -1 would return a free
    // entry as a member.
    if (index < 0) return nullptr;
    for (PartyEntry& e : m_aEntries)
        if (e.nIndex == index) return &e;
    return nullptr;
}
const PartyEntry* PartyTable::Find(int32_t index) const { return const_cast<PartyTable*>(this)->Find(index); }

// The flag is asked as well because entries can outlast it: SetInParty(false) doesn't clear them.
bool PartyTable::IsMember(int32_t index) const { return InParty() && Find(index) != nullptr; }

bool PartyTable::LeaderIsMe() const {
    // The own index must be valid, or an unset -1 would match a free first entry and make the
    // player leader of nobody.
    return InParty() && g_nMyPlayerIndex >= 0 && m_aEntries[0].nIndex == g_nMyPlayerIndex;
}

void ApplyPartyList(const PKT_PARTY_LIST& record, int origin) {
    if (!pstate::MapLoaded()) return;
    CGUIDialog* window = FindGameDialog(kPartyWindowPartyTable);
    CGUIDialog* panel = FindGameDialog(kPartyPanelPartyTable);
    if (window) {
        // The options are handled before the window is shown below. ShowOptionPartyTable looks at
        // the window's visibility, so a window that was still hidden gets its option lines
        // announced even if the pictures are the same.
        if (origin == kPartyFrom418 || origin == kPartyFrom157) ShowOptionPartyTable(kItemOptionPartyTable, record, *window);
        if (origin == kPartyFrom924 || origin == kPartyFrom157) ShowOptionPartyTable(kSecondOptionPartyTable, record, *window);
    }
    if (panel && !panel->IsVisible()) panel->SetVisible(true);
    if (window && !window->IsVisible()) window->SetVisible(true);
    CGUIListControl* members = msgr::List(kCommunityWindowPartyTable, kMemberListPartyTable);
    if (members) members->RemoveAllItems();

    PartyTable& t = g_PartyTable;
    int others = 0;
    for (int i = 0; i < kPartyEntries; ++i) {
        const uint8_t* in = record.Data() + kPartyListEntryOffset + i * kPartyListEntryBytes;
        int32_t index;
        int16_t level;
        // Copied byte by byte, since a field inside the record need not be aligned for its type.
        std::memcpy(&index, in, 4);
        std::memcpy(&level, in + 4, 2);
        PartyEntry& e = t.m_aEntries[i];
        // A member who moved up the list takes the stage's values of the slot it came from.
        if (e.nIndex != index && i < kPartyEntries - 1) {
            // Works because the loop runs upwards and entry i + 1 still holds its old values. If B
            // leaves A, B, C, entry 1 sees C in place of B and takes the values of entry 2, which
            // are still C's. The copy reaches one entry up, and the last entry has none to copy
            // from.
            e.anStageValue[0] = t.m_aEntries[i + 1].anStageValue[0];
            e.anStageValue[1] = t.m_aEntries[i + 1].anStageValue[1];
        }
        // Stored after the comparison above, which needs the old index.
        e.nIndex = index;
        e.wLevel = level;
        std::memset(e.szName, 0, sizeof e.szName);
        if (index >= 0) {
            const std::u16string name = msgr::Cp(in, 6, 22);
            // The length is doubled because the name has two-byte characters; one character is
            // held back so that the cleared buffer still ends the text.
            std::memcpy(e.szName, name.data(), std::min<size_t>(name.size(), kPartyNameChars - 1) * 2);
            char16_t job[64] = {};
            FormatJobName(job, 64, static_cast<int8_t>(in[74]), static_cast<int8_t>(in[75]),
                          static_cast<int8_t>(in[76]), static_cast<int8_t>(in[77]), 0);
            msgr::AddRow(members, {FormatFilled(u"%d", {int64_t{level}}), e.szName, msgr::Cp(in, 54, 20), job},
                         kWhiteRowPartyTable);
        }
        // Finding ourselves in the list is what sets the party flag. The own entry keeps its
        // status, port and addresses as they were and isn't counted in others. As leader we also
        // drop the pending invitee.
        if (index >= 0 && index == g_nMyPlayerIndex) {
            PartyTable::SetInParty(true);
            if (i == 0) t.m_nPendingInvitee = -1;
            continue;
        }
        std::memcpy(e.anStatus, in + 28, sizeof e.anStatus);
        std::memcpy(&e.wPort, in + 44, 2);
        CopyTextPartyTable(e.szAddress1, sizeof e.szAddress1, DottedPartyTable(in + 46));
        CopyTextPartyTable(e.szAddress2, sizeof e.szAddress2, DottedPartyTable(in + 50));
        if (index >= 0) ++others;
    }
    if (panel) {
        // The panel has a 48-pixel row for each member but ourselves: a party of three gives 96,
        // and a list with nobody else gives 0. The rectangles are updated afterwards to follow the
        // new height.
        panel->m_height = kMemberRowHeightPartyTable * others;
        panel->UpdateRects();
    }
}
