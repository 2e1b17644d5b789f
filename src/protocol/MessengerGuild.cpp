/*
 * Turns the messenger server's guild, alliance, guild-war and castle messages into stored records,
 * program-wide values, list rows, notices and requests. The table kGuildHandlers ties a message id
 * to a handler, which reads fixed offsets of the raw bytes, keeps what later code needs in the
 * community data, and redraws dialogs that exist. A change of guild or alliance membership mostly
 * goes through ApplyGuildStatus, which updates the shared values and the player object and then
 * sends the new state out. The guild directory is the source for turning ids into names and back,
 * so the relation lists, the war handlers and the castle banner names depend on it having arrived
 * first.
 */
#include "protocol/MessengerGuild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/CLog.h"
#include "platform/Clock.h"
#include "media/device/jDib16.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_MyPlayer.h"
#include "core/TrafficRecord.h"
#include "features/CGuildWarBoard.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIStatic.h"
#include "ui/CGUIListControl.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerReplyKit.h"
#include "scenes/Scenes.h"
#include "stage/MyStage.h"
#include "tables/TblClasses.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/community/PlayerMenu.h"
#include "ui/handlers/messenger/MessengerKit.h"

GuildValues g_GuildValues;
GuildInfo g_GuildInfo;
AllianceInfo g_AllianceInfo;
GuildWarValues g_GuildWarValues;
CastleValues g_CastleValues;
int g_nCastleWarState = 0;

GuildValues::GuildValues() {
    // Directory ids use -1 for an empty slot, the same mark GuildDirectory puts into unused
    // entries.
    for (int32_t& id : anDirId) id = -1;
    std::memset(aszDirName, 0, sizeof aszDirName);
}

// Builds the key a guild's mark is kept under: mark number padded to two digits, underscore, name.
// Mark 7 gives "07_" plus the name, mark 123 gives "123_" plus the name. GuildMark sets the local
// player's key with it and GuildCard loads a mark by it, so a change of format must reach both.
std::u16string WideGuildMarkName(const GuildDirEntry& e) {
    char head[16];
    std::snprintf(head, sizeof head, "%02d_", e.byMark);
    std::u16string out(head, head + std::strlen(head));
    return out + CpText(e.szName, sizeof e.szName);
}

MessengerEntryRecord GuildMessengerRecord() {
    static constexpr size_t kNameAt = 48, kEntriesAt = 92;
    const uint8_t* r = g_MessengerServer.Community().m_GuildRecord;
    // The offsets are plain numbers, so this stops the build if the entry block would run past the
    // end of the stored guild record.
    static_assert(kEntriesAt + sizeof MessengerEntryRecord::aEntries <= sizeof MessengerCommunityData::m_GuildRecord);
    MessengerEntryRecord out;
    std::memcpy(out.szName, r + kNameAt, sizeof out.szName);
    std::memcpy(out.aEntries, r + kEntriesAt, sizeof out.aEntries);
    return out;
}

// Counts the slots of a guild record that hold one of three item ids. The record has five 48-byte
// slots from offset 92 with the item id 20 bytes in, so slot 0 is read at 112 and slot 4 at 304;
// the caller must pass at least 308 bytes. The same item in two slots counts twice.
int CountGuildBenefits(const uint8_t* record) {
    static constexpr int32_t kCounted[] = {8849018, 8849033, 8849058};
    int n = 0;
    for (int slot = 0; slot < 5; ++slot) {
        const int32_t item = msgr::I32(record, 92 + 48 * slot + 20);
        for (int32_t c : kCounted)
            if (item == c) ++n;
    }
    return n;
}

namespace msgr {
namespace {

constexpr int kGuildWindow = 14714;
constexpr int kPlaceDialog = 28015;
constexpr uint32_t kAllianceOnline = 0xFF96FF64;
// In this theme WarAnswered, WarStarted and WarScore leave the war state and the board alone.
// WarEnded and WarStopped do not test it, so a running war can still be closed there.
constexpr int kNoWarTheme = 103;

bool SelectedChannelIs5() { return g_MyCharSelect.GetChannelIndex() == 5; }

std::u16string LocalGuildName(const MessengerCommunityData& d) { return d.FindGuildName(g_GuildValues.nGuildId); }

// The channel column and the row colour of an online or offline member.
struct MemberPlace {
    std::u16string channel, place;
    uint32_t colour;
    bool noChannel;
};
MemberPlace PlaceOf(const GuildMemberEntry& m, uint32_t onlineColour) {
    MemberPlace p;
    // The high bit of the channel byte means no channel: -1 is 0xFF and has it, channel 0 does
    // not.
    p.noChannel = (static_cast<uint8_t>(m.chChannel) & 0x80) != 0;
    if (m.byOnline) {
        // Channels are counted from 0 in the entry and from 1 on screen, so 4 shows as 5.
        p.channel = p.noChannel ? u"" : Num(m.chChannel + 1);
        p.place = Text(p.noChannel ? 1150031 : 1150096);
        p.colour = onlineColour;
    } else {
        p.channel = Text(1150097);
        p.place = Text(1150031);
        p.colour = kGrey;
    }
    return p;
}

// Copies count entries (cut to max and to the entries that arrived) from offset 8 into a
// record whose other entries are empty.
template <typename Entry>
int CopyEntries(Entry* dst, int max, const uint8_t* r, int count, const Entry& empty, int received) {
    // The message's own count is not enough, since fewer bytes may have come. With 32-byte
    // entries, 200 received bytes hold (200 - 8) / 32 = 6, so a count of 10 becomes 6. A partly
    // received last entry is dropped by the division, and 8 bytes or fewer give 0.
    const int arrived = received > 8 ? (received - 8) / static_cast<int>(sizeof(Entry)) : 0;
    if (count < 0 || count > max || count > arrived)
        g_Log.Write("Messenger list of %d entries cut to %d (%d arrived)", count, std::clamp(count, 0, std::min(max, arrived)),
                    arrived);
    // A negative count becomes 0 here, before it is converted to size_t, where it would turn into
    // a huge copy length.
    count = std::clamp(count, 0, std::min(max, arrived));
    // The whole table is emptied first, so entries of an earlier, longer list do not survive
    // behind the new ones.
    for (int i = 0; i < max; ++i) dst[i] = empty;
    std::memcpy(dst, r + 8, sizeof(Entry) * static_cast<size_t>(count));
    return count;
}

GuildMemberEntry EmptyMember() {
    GuildMemberEntry e{};
    // Zero would read as the first channel, so an empty member needs -1 here.
    e.chChannel = -1;
    return e;
}

// The guild page's name: the directory entry of the local guild (none: empty).
void GuildInfoName(const MessengerCommunityData& d) {
    const GuildDirEntry* e = g_GuildValues.nGuildId == -1 ? nullptr : d.FindGuildEntry(g_GuildValues.nGuildId);
    // Cleared before the lookup result is used, so a player without a guild, or with one the
    // directory does not list, gets an empty name and not the previous one.
    std::memset(g_GuildInfo.szName, 0, sizeof g_GuildInfo.szName);
    if (e) std::memcpy(g_GuildInfo.szName, e->szName, sizeof g_GuildInfo.szName);
}

void GuildMembers(ReplyContext& c, const uint8_t* r) {
    CGUIListControl* list = List(kGuildWindow, 14099);
    CGUIListControl* place = List(kPlaceDialog, 28016);
    // Both lists must exist before anything is stored; if one is missing, the member table and the
    // member count keep their old contents.
    if (!list || !place) return;
    CopyEntries(c.d.m_GuildMembers, kGuildMembers, r, I32(r, 4), EmptyMember(), c.received);
    // Counts the entries that carry a name, not the number the message gives, so the total agrees
    // with the rows added below.
    g_GuildInfo.nMembers = static_cast<int32_t>(std::count_if(std::begin(c.d.m_GuildMembers), std::end(c.d.m_GuildMembers),
                                                              [](const GuildMemberEntry& m) { return m.szName[0] != 0; }));
    list->RemoveAllItems();
    place->RemoveAllItems();
    for (const GuildMemberEntry& m : c.d.m_GuildMembers) {
        if (!m.szName[0]) continue;
        std::u16string grade;
        switch (m.nGrade) {
        case 0: grade = Text(1051104); break;
        case 8: grade = Text(1112026); break;
        case 9: grade = Text(1051077); break;
        case 10: grade = Text(1051032); break;
        default: break;
        }
        const MemberPlace p = PlaceOf(m, kWhite);
        const std::u16string name = CpText(m.szName, sizeof m.szName);
        AddRow(list, {grade, Num(m.nLevel), name, p.channel}, p.colour);
        // This list is coloured by channel alone. An online member with channel -1 is white in the
        // first list with an empty channel column, but grey here with text 1150031.
        AddRow(place, {name, p.place}, p.noChannel ? kGrey : kWhite);
    }
}

void GuildApplicants(ReplyContext&, const uint8_t* r) {
    CGUIListControl* list = List(kGuildWindow, 14101);
    if (!list) return;
    list->RemoveAllItems();
    int rows = 0;
    for (int i = 0; i < kGuildApplicants; ++i) {
        GuildApplicantEntry e;
        // Copied into a local entry because the message bytes need not be aligned for the struct.
        // Applicants stand 28 bytes apart from offset 8.
        std::memcpy(&e, r + 8 + 28 * i, sizeof e);
        // Unnamed slots are skipped and do not end the loop, so a gap in the middle hides nothing
        // after it.
        if (!e.szName[0]) continue;
        std::u16string job;
        if (g_pJobBaseTbl) job = g_pJobBaseTbl->GetName(e.nJob);
        AddRow(list, {Num(e.nLevel), job, CpText(e.szName, sizeof e.szName)}, kWhite);
        ++rows;
    }
    // The notice carries the number of rows shown and appears for grades 8 and up; lower grades
    // get the list without it.
    if (rows > 0 && g_GuildValues.nGrade >= 8) NoticeText(Fmt(1051067, {int64_t{rows}}));
}

void GuildDirectory(ReplyContext& c, const uint8_t* r) {
    GuildDirEntry empty{};
    // Unused entries get id -1, which lets code that walks the whole table, as GuildCard does,
    // pass over them.
    empty.nId = -1;
    c.d.m_nGuildDirectoryCount = CopyEntries(c.d.m_GuildDirectory, kGuildDirEntries, r, I32(r, 4), empty, c.received);
    g_GuildValues.bDirectoryReceived = true;
    g_GuildValues.bNameRefresh = true;
    CGUIListControl* list = List(14461, 14463);
    if (list) list->RemoveAllItems();
    for (int i = 0; i < c.d.m_nGuildDirectoryCount; ++i) {
        const GuildDirEntry& e = c.d.m_GuildDirectory[i];
        if (e.nId == -1) continue;
        // The program-wide copy keeps the directory's index, so id and name at position i belong
        // to the same guild as entry i.
        g_GuildValues.anDirId[i] = e.nId;
        std::memcpy(g_GuildValues.aszDirName[i], e.szName, sizeof e.szName);
        // The place decides which factions are listed. Faction 0 shows in stage 42, faction 1 in
        // stage 43, faction 2 in stage 2 of theme 12, and 3 or higher in all three. Elsewhere no
        // row is added, though the directory is still stored.
        bool row = false;
        if (g_nStage == 42)
            row = e.nFaction != 1 && e.nFaction != 2;
        else if (g_nStage == 43)
            row = e.nFaction != 0 && e.nFaction != 2;
        else if (g_nTheme == 12 && g_nStage == 2)
            row = e.nFaction >= 2;
        if (row && list)
            AddRow(list, {CpText(e.szName, sizeof e.szName), CpText(e.szMaster, sizeof e.szMaster)}, kWhite);
    }
    // Must follow the copy above, because the local guild's name is looked up in the directory
    // just received.
    GuildInfoName(c.d);
}

// The key is cut to what the player's field holds; its mark file name is made safe where the
// key becomes a path.
void MessengerGuildSetMarkKey(jObject_MyPlayer& me, const std::u16string& key) {
    // One unit is held back for the terminator. The field is zeroed over its full length next, so
    // a shorter key leaves no tail of a longer one.
    const size_t n = std::min(key.size(), static_cast<size_t>(jObject_MyPlayer::kGuildUnits - 1));
    std::fill(std::begin(me.m_szGuildMarkKey), std::end(me.m_szGuildMarkKey), u'\0');
    std::copy_n(key.begin(), n, me.m_szGuildMarkKey);
}

void GuildMark(ReplyContext& c, const uint8_t* r) {
    const int32_t guildId = I32(r, 4);
    if (guildId == g_GuildValues.nGuildId && g_pMyPlayer) {
        // The player's key is set only when the directory lists the guild, since the mark number
        // and name come from there. The pixels are saved below in either case, for other guilds
        // too.
        if (const GuildDirEntry* e = c.d.FindGuildEntry(guildId)) MessengerGuildSetMarkKey(*g_pMyPlayer, WideGuildMarkName(*e));
    }
    uint16_t pixels[256];
    // 256 two-byte pixels from offset 8 end at 520, the length the handler table gives this
    // message.
    std::memcpy(pixels, r + 8, sizeof pixels);
    g_MyStage.SaveGuildMark(pixels, guildId);
}

void GuildRecord(ReplyContext& c, const uint8_t* r) {
    // The raw record is kept whole: GuildMessengerRecord later reads its name at 48 and its
    // entries at 92, and GuildValueChanged overwrites the int at 12.
    std::memcpy(c.d.m_GuildRecord, r, sizeof c.d.m_GuildRecord);
    g_GuildValues.nBenefitCount = CountGuildBenefits(r);
    GuildInfoName(c.d);
    std::memcpy(g_GuildInfo.szMaster, r + 48, sizeof g_GuildInfo.szMaster);
    for (int k = 0; k < 5; ++k) g_GuildInfo.anItemId[k] = I32(r, 92 + 48 * k + 20);
    SysLine(Fmt(1131001, {int64_t{I32(r, 12)}, int64_t{g_GuildValues.nBenefitCount}}));
    // An int of -1 at offset 4 leaves the player's present value in place.
    if (I32(r, 4) != -1 && g_pMyPlayer) g_pMyPlayer->m_nGuildRecord = I32(r, 4);
}

void GuildCard(ReplyContext& c, const uint8_t* r) {
    std::memcpy(c.d.m_GuildCard, r, sizeof c.d.m_GuildCard);
    // Set before the dialog is looked up, so the card's data counts as arrived even when there is
    // no dialog to show it.
    c.d.m_bGuildCardReady = true;
    g_AllianceInfo.nFaction = I32(r, 4);
    for (int k = 0; k < 5; ++k) g_AllianceInfo.anNumber[k] = I32(r, 8 + 4 * k);
    std::memcpy(g_AllianceInfo.szName, r + 28, sizeof g_AllianceInfo.szName);
    for (int k = 0; k < 3; ++k) std::memcpy(g_AllianceInfo.aszText[k], r + 48 + 20 * k, sizeof g_AllianceInfo.aszText[k]);
    CGUIDialog* dlg = Dialog(14464);
    if (!dlg) return;
    // A card asked for to be seen opens; a card on screen shows the new guild. Either comes
    // to the front; other answers only refresh the hidden card.
    const bool shown = dlg->IsVisible() || g_bGuildInfoRequested;
    g_bGuildInfoRequested = 0;
    // The last card's lines and mark go; the card's join, withdraw and close buttons stay, or
    // the card could be neither used nor closed.
    dlg->RemoveTempControls();
    dlg->AddStatic(14465, 0, 0, nullptr, 0, false);
    const std::u16string name = Cp(r, 28, 20);
    for (int i = 0; i < kGuildDirEntries; ++i) {
        const GuildDirEntry& e = c.d.m_GuildDirectory[i];
        // The card names its guild without an id, so the id is found by comparing names. An empty
        // name matches nothing, and the first match ends the search.
        if (e.nId == -1 || name.empty() || CpText(e.szName, sizeof e.szName) != name) continue;
        // Holds the guild's id while its mark is still missing and goes back to -1 as soon as the
        // stage can load the mark.
        c.d.m_CardGuildId = e.nId;
        // A mark the stage holds needs no request; a missing one is asked for with this id.
        if (g_MyStage.LoadGuildMark(WideGuildMarkName(e).c_str())) {
            dlg->AddStatic(14484, 0, 0, nullptr, 0, false);
            c.d.m_CardGuildId = -1;
        }
        break;
    }
    if (!shown) return;
    dlg->SetVisible(true);
    msgrkit::BringToFront(dlg);
}

// Five 256-byte texts: stored and the first shown, only while the page is.
void NoticeTexts(uint8_t* store, int page, int staticId, const uint8_t* r) {
    // With the page hidden the message is dropped entirely, so the stored texts stay those of the
    // last time it arrived with the page open.
    if (!IsControlShown(kGuildWindow, page)) return;
    // Two leading bytes and five texts of 256 make 1282, so the store passed in must be at least
    // that large.
    std::memcpy(store, r, 1282);
    if (CGUIStatic* s = Static(kGuildWindow, staticId)) {
        std::u16string t = Cp(r, 2, 256);
        if (t.empty()) t = Text(1010046);
        s->SetText(t.c_str());
    }
}
void GuildNotice(ReplyContext& c, const uint8_t* r) {
    // The same test stands in NoticeTexts, but it is needed here too: without it the selection
    // would jump to the first text although no new texts had been stored.
    if (!IsControlShown(kGuildWindow, 14410)) return;
    NoticeTexts(c.d.m_GuildNotice, 14410, 14413, r);
    c.d.m_nGuildTextSel = 0;
}
void AllianceNotice(ReplyContext& c, const uint8_t* r) { NoticeTexts(c.d.m_AllianceNotice, 14910, 14913, r); }

void AllianceTexts(ReplyContext&, const uint8_t* r) {
    if (!IsControlShown(kGuildWindow, 14930)) return;
    // The ids leave out 14933 and 14936, so they are listed rather than computed. Text i starts at
    // 2 + 20 * i, and the sixth ends at byte 122.
    static constexpr int kStatics[] = {14931, 14932, 14934, 14935, 14937, 14938};
    for (int i = 0; i < 6; ++i)
        if (CGUIStatic* s = Static(kGuildWindow, kStatics[i])) s->SetText(Cp(r, 2 + 20 * i, 20).c_str());
}

void CardRequestResult(ReplyContext& c, const uint8_t* r) {
    // Set for every answer, refusals and unknown codes included.
    c.d.m_bCardRequestOnce = true;
    switch (I32(r, 4)) {
    case 0: NoticeText(Fmt(1051102, {Cp(r, 8, 20)})); break;
    case 1: case 2: case 3: case 10: case 11: Notice(1051116); break;
    case 4: Notice(1051118); break;
    case 5: NoticeText(Text(1051084), 37637); break;
    case 20: Notice(1051076); break;
    default: break;
    }
}

void ClearGuildWindowLists() {
    if (CGUIListControl* l = List(kGuildWindow, 14099)) l->RemoveAllItems();
    if (CGUIListControl* l = List(kPlaceDialog, 28016)) l->RemoveAllItems();
}

void LeftGuild(ReplyContext& c, const uint8_t* r) {
    // A non-zero code means the player is still in the guild: a notice is shown and nothing is
    // cleared.
    if (I32(r, 4) != 0) {
        Notice(1051103);
        return;
    }
    Notice(1051101);
    std::memset(c.d.m_GuildRecord, 0, sizeof c.d.m_GuildRecord);
    for (GuildMemberEntry& m : c.d.m_GuildMembers) m = EmptyMember();
    g_GuildInfo.Clear();
    GuildStatusRecord s{};
    // The role is already 0 from the initialiser; the other fields need -1, because 0 would pass
    // for a real id or grade.
    s.nGuildId = s.nGrade = s.nValue = s.nAllianceId = -1;
    // Applying the empty status also resets the player object, sends its sync and empties the
    // guild page's name, so none of that is repeated here.
    ApplyGuildStatus(c, s);
    ClearGuildWindowLists();
    if (CGUIDialog* d = Dialog(kGuildWindow)) d->SetVisible(false);
}

void GuildNameChanged(ReplyContext&, const uint8_t* r) {
    switch (I32(r, 4)) {
    case 0:
        Notice(1044048);
        g_GuildValues.bNameRefresh = true;
        break;
    case 1: Notice(1044049); break;
    case 2: Notice(1044050); break;
    default: break;
    }
}

void GuildDisbanded(ReplyContext& c, const uint8_t* r) {
    switch (I32(r, 4)) {
    case 2: Notice(1051110); return;
    case 3: Notice(1051105); return;
    // Code 0 alone goes on to the clearing below; 2 and 3 show a notice, and other codes are
    // ignored.
    case 0: break;
    default: return;
    }
    Notice(1051122);
    // The fields are reset directly and not through ApplyGuildStatus, so no player sync and no
    // SendReq3630 go out from this handler.
    g_GuildValues.nGuildId = g_GuildValues.nGrade = g_nMemberGrade = -1;
    g_GuildValues.nRole = 0;
    if (jObject_MyPlayer* me = g_pMyPlayer) {
        me->m_nGuildId = me->m_nGuildRecord = me->m_nGuildState = -1;
        std::memset(me->m_szGuildName, 0, sizeof me->m_szGuildName);
        // The player object owns its mark. The pointer is cleared right after the delete, so
        // nothing later can draw or free it again.
        delete me->m_pGuildMark;
        me->m_pGuildMark = nullptr;
    }
    std::memset(c.d.m_GuildDirectory, 0, sizeof c.d.m_GuildDirectory);
    std::memset(c.d.m_GuildRecord, 0, sizeof c.d.m_GuildRecord);
    for (GuildMemberEntry& m : c.d.m_GuildMembers) m = EmptyMember();
    g_GuildInfo.Clear();
    c.d.m_bGuildCreating = false;
    c.d.m_bCardRequestOnce = false;
    ClearGuildWindowLists();
    if (CGUIDialog* d = Dialog(kGuildWindow)) d->SetVisible(false);
}

void GuildCount(ReplyContext&, const uint8_t* r) {
    // A non-zero byte at 2 takes precedence over the number at 4. A negative number shows nothing.
    if (U8(r, 2) != 0)
        Notice(1051100);
    else if (I32(r, 4) >= 0)
        NoticeText(Fmt(1051060, {int64_t{I32(r, 4)}}));
}

void GradeResult(ReplyContext&, const uint8_t* r) {
    const int32_t kind = I32(r, 4);
    struct Row {
        int kind, text;
        bool setsGrade;
    };
    // Kinds 1 and 7 bring a new grade in the int at 8; for the others that int is not read. Kinds
    // without a row, such as 3 and 5, end in the general notice after the loop.
    static constexpr Row kRows[] = {{1, 1051035, true}, {2, 1051045, false}, {4, 1051089, false},
                                    {6, 1051098, false}, {7, 1051036, true},  {8, 1061038, false},
                                    {9, 1051090, false}, {10, 1051096, false}};
    for (const Row& row : kRows)
        if (row.kind == kind) {
            Notice(row.text);
            // The guild window's buttons read the grade from g_nMemberGrade, the hand-over's from the
            // status values: both take the new grade.
            if (row.setsGrade) g_GuildValues.nGrade = g_nMemberGrade = I32(r, 8);
            return;
        }
    Notice(1051041);
}

void RelationProposal(ReplyContext& c, const uint8_t* r) {
    // The proposal is kept as it came, so its name at 2 and its kind at 24 remain available after
    // the notice is shown.
    std::memcpy(c.d.m_RelationProposal, r, sizeof c.d.m_RelationProposal);
    NoticeText(Fmt(I32(r, 24) == 1 ? 1061073 : 1061071, {Cp(r, 2, 20)}), 37597);
}

void RelationAnswered(ReplyContext&, const uint8_t* r) {
    if (I32(r, 4) == 0) Notice(1061096);
    if (I32(r, 4) == 1) Notice(1061075);
    // The dialog closes whatever the answer was, also for codes that show no notice.
    if (CGUIDialog* d = Dialog(37579)) d->SetVisible(false);
}

void AllianceProposal(ReplyContext&, const uint8_t* r) {
    // A proposal without a name is dropped before the stage is told, so no unanswered-box handling
    // starts for it.
    if (Cp(r, 2, 20).empty()) return;
    NoticeText(Text(1051003), 37653);
    // The stage answers the proposal by itself when the box stays unanswered.
    g_MyStage.NoteAllianceProposal();
}

void AllianceDirectory(ReplyContext& c, const uint8_t* r) {
    CGUIDialog* dlg = Dialog(14966);
    if (dlg && !dlg->IsVisible()) {
        dlg->SetVisible(true);
        msgrkit::BringToFront(dlg);
    }
    AllianceEntry empty{};
    empty.nId = -1;
    empty.nValue = -1;
    // Stored before the list is looked up, so the directory is updated even when the list control
    // does not exist.
    c.d.m_nAllianceDirectoryCount = CopyEntries(c.d.m_AllianceDirectory, kAllianceEntries, r, I32(r, 4), empty, c.received);
    CGUIListControl* list = List(14966, 14967);
    if (!list) return;
    list->RemoveAllItems();
    for (const AllianceEntry& e : c.d.m_AllianceDirectory)
        if (e.nId != -1)
            AddRow(list, {CpText(e.szName, sizeof e.szName), CpText(e.szSecond, sizeof e.szSecond)}, kWhite);
}

void AllianceCard(ReplyContext&, const uint8_t* r) {
    CGUIDialog* dlg = Dialog(14969);
    if (!dlg) return;
    // Opened from the alliance list, it comes in front of the list, not behind it.
    if (!dlg->IsVisible()) {
        dlg->SetVisible(true);
        msgrkit::BringToFront(dlg);
    }
    for (int i = 0; i < 3; ++i) {
        // Three blocks of 48 bytes start at offset 4, with texts at 4 and 24 inside a block. Block
        // 1 therefore reads bytes 56 and 76 into statics 14972 and 14973.
        if (CGUIStatic* s = dlg->GetStatic(14970 + 2 * i)) s->SetText(Cp(r, 4 + 48 * i + 4, 20).c_str());
        if (CGUIStatic* s = dlg->GetStatic(14971 + 2 * i)) s->SetText(Cp(r, 4 + 48 * i + 24, 20).c_str());
    }
}

void LeftAlliance(ReplyContext& c, const uint8_t* r) {
    if (I32(r, 4) == 1) {
        Notice(1051026);
        return;
    }
    // Code 1 is a refusal with a notice; any other non-zero code changes nothing.
    if (I32(r, 4) != 0) return;
    ShowControl(kGuildWindow, 14950, false);
    Notice(1051018);
    if (CGUIListControl* l = List(kGuildWindow, 14951)) l->RemoveAllItems();
    GuildStatusRecord s{};
    // Guild id and grade are carried over because the player leaves the alliance, not the guild.
    // Left at the initialiser's 0, they would overwrite the real values in ApplyGuildStatus.
    s.nGuildId = g_GuildValues.nGuildId;
    s.nGrade = g_GuildValues.nGrade;
    s.nValue = -1;
    s.nAllianceId = -1;
    s.nRole = 0;
    ApplyGuildStatus(c, s);
}

void AllianceMembers(ReplyContext&, const uint8_t* r) {
    CGUIListControl* list = List(kGuildWindow, 14951);
    if (!list) return;
    list->RemoveAllItems();
    for (int i = 0; i < kAllianceMembers; ++i) {
        GuildMemberEntry m;
        std::memcpy(&m, r + 8 + 32 * i, sizeof m);
        if (!m.szName[0]) continue;
        std::u16string grade;
        if (m.nGrade == 10)
            grade = Text(i == 0 ? 1044054 : 1051032);
        else if (m.nGrade == 9)
            grade = Text(1051077);
        else if (m.nGrade == 8)
            grade = Text(1112026);
        else if (m.nGrade < 8)
            grade = Text(1051104);
        const MemberPlace p = PlaceOf(m, kAllianceOnline);
        AddRow(list, {grade, Num(m.nLevel), CpText(m.szName, sizeof m.szName), p.channel}, p.colour);
    }
}

// Three ints from 4 end at 16: the record is that long, so the third is the message's own (zero
// when it is short), never a byte an earlier, longer reply left behind.
void CastleExtra(ReplyContext& c, const uint8_t* r) {
    for (int i = 0; i < 3; ++i) c.d.m_CastleExtra[i] = I32(r, 4 + 4 * i);
}

void GuildStatus(ReplyContext& c, const uint8_t* r) {
    GuildStatusRecord s;
    std::memcpy(&s, r, sizeof s);
    ApplyGuildStatus(c, s);
}

void RelationLists(ReplyContext& c, const uint8_t* r) {
    // The ids are kept even when their guild is unknown. Rows need both name and master from the
    // directory, and a directory that arrives later does not redraw these two lists.
    std::memcpy(c.d.m_RelationLists, r + 4, sizeof c.d.m_RelationLists);
    static constexpr int kLists[2] = {14100, 14102};
    for (int l = 0; l < 2; ++l) {
        CGUIListControl* list = List(kGuildWindow, kLists[l]);
        if (!list) continue;
        list->RemoveAllItems();
        for (int32_t id : c.d.m_RelationLists[l]) {
            if (id == -1) continue;
            const std::u16string name = c.d.FindGuildName(id), master = c.d.FindGuildMaster(id);
            if (!name.empty() && !master.empty()) AddRow(list, {name, master}, kWhite);
        }
    }
}

void WarDeclared(ReplyContext& c, const uint8_t* r) {
    if (!g_GuildWarValues.bOverride && !SelectedChannelIs5()) return;
    const std::u16string name = Cp(r, 2, 20);
    std::memset(c.d.m_szWarDeclarer, 0, sizeof c.d.m_szWarDeclarer);
    // copy() writes no terminator; the memset before it and the limit of 19 units leave the
    // twentieth as the zero that ends the name.
    name.copy(c.d.m_szWarDeclarer, 19);
    NoticeText(Fmt(1061072, {name}), 37591);
}

void WarAnswered(ReplyContext& c, const uint8_t* r) {
    // Cleared ahead of the theme test, so the question does not stay pending when the rest of the
    // answer is ignored.
    g_GuildWarValues.bDeclarePending = 0;
    if (g_nTheme == kNoWarTheme) return;
    const int32_t kind = I32(r, 4);
    if (kind == 0) {
        g_MyInfoState.SetGuildWarState(1, 4800, c.d.FindGuildIdByName(Cp(r, 8, 20)));
        if (g_GuildValues.nGrade == 10) Notice(1061088);
        return;
    }
    static constexpr int kTexts[] = {0,       1061087, 1061085, 1061090, 1061081, 1061094,
                                     1061089, 1061093, 1061065, 0,       1061082, 1061066};
    // The code is the index into the table. Codes 0 and 9 hold no text, so 9 stays silent, as does
    // anything outside 1 to 11.
    if (kind > 0 && kind < 12 && kTexts[kind]) Notice(kTexts[kind]);
}

void WarAnswerResult(ReplyContext&, const uint8_t* r) {
    static constexpr int kTexts[] = {1061041, 1061086, 1061095};
    const int32_t code = I32(r, 4);
    if (code >= 0 && code < 3) Notice(kTexts[code]);
    // Reached for every code, known or not, so an unexpected result does not leave the answer
    // pending.
    g_GuildWarValues.bAnswerPending = 0;
}

void KeepOpponent(const std::u16string& name) {
    std::memset(g_GuildWarValues.szOpponent, 0, sizeof g_GuildWarValues.szOpponent);
    name.copy(g_GuildWarValues.szOpponent, 19);
}

void WarStarted(ReplyContext& c, const uint8_t* r) {
    if (g_nTheme == kNoWarTheme) return;
    const std::u16string a = Cp(r, 2, 20), b = Cp(r, 22, 20), own = LocalGuildName(c.d);
    // Without a guild the own name is empty and could equal an empty name in the message, hence
    // the first test. Players of other guilds skip this block but still get the system line below.
    if (!own.empty() && (own == a || own == b)) {
        const std::u16string& opponent = own == a ? b : a;
        KeepOpponent(opponent);
        const int id = c.d.FindGuildIdByName(opponent);
        // An opponent the directory does not list gives -1, which leaves the kept value as it was;
        // the war state below receives the -1.
        if (id != -1) g_GuildWarValues.nOpponentValue = id;
        g_MyInfoState.SetGuildWarState(2, 36000, id);
    }
    SysLine(Fmt(1061068, {a, b}), 102, 112, 255, 5000);
}

void WarEnded(ReplyContext& c, const uint8_t* r) {
    const std::u16string a = Cp(r, 2, 20), b = Cp(r, 22, 20);
    // A war counts as the player's own when the kept opponent is one of the two names and the
    // state is 1 or 2. Other wars reach just the system line at the end.
    const std::u16string kept(g_GuildWarValues.szOpponent);
    const int state = g_MyInfoState.m_nGuildWarState;
    if (!kept.empty() && (state == 1 || state == 2) && (a == kept || b == kept)) {
        if (state == 2) {
            // The opponent's value is used here and zeroed at the end of this branch, so the order
            // matters. State 2 moves on to 3, while state 1 goes straight back to 0.
            g_MyInfoState.SetGuildWarState(3, 4800, g_GuildWarValues.nOpponentValue);
            if (U8(r, 42))
                g_GuildWarBoard.QueueResultPair(LocalGuildName(c.d).c_str(), kept.c_str());
            else
                g_GuildWarBoard.QueueResultSingle(a.c_str());
            if (U8(r, 43) && b == kept) SysLine(Text(1061084), 50, 255, 50, 5000);
            KeepOpponent(u"");
            g_GuildWarValues.nOpponentValue = 0;
        } else {
            g_MyInfoState.SetGuildWarState(0, 0, 0);
        }
    }
    // Byte 42 is tested before byte 44. With 42 set the line names a then b, with 44 alone it
    // names b then a, and with neither it names a by itself.
    if (U8(r, 42))
        SysLine(Fmt(1061069, {a, b}), 102, 112, 255, 5000);
    else if (U8(r, 44))
        SysLine(Fmt(1061074, {b, a}), 102, 112, 255, 5000);
    else
        SysLine(Fmt(1061070, {a}), 102, 112, 255, 5000);
}

void WarScore(ReplyContext& c, const uint8_t* r) {
    if (g_nTheme == kNoWarTheme) return;
    const int32_t idA = I32(r, 4), sA = I32(r, 8), idB = I32(r, 12), sB = I32(r, 16);
    // The board takes the player's own score first. With ids 7 and 9 and scores 3 and 5, a member
    // of guild 9 gets SetScores(5, 3).
    if (g_GuildValues.nGuildId == idA)
        g_GuildWarBoard.SetScores(sA, sB);
    else if (g_GuildValues.nGuildId == idB)
        g_GuildWarBoard.SetScores(sB, sA);
    // With the panel flag set, names and scores follow the message's order and replace the
    // own-first order set above: in that example 3 and 5, under the names of guilds 7 and 9.
    if (c.d.m_WarPanelFlag) {
        g_GuildWarBoard.SetNames(c.d.FindGuildName(idA).c_str(), c.d.FindGuildName(idB).c_str());
        g_GuildWarBoard.SetScores(sA, sB);
    }
}

void WarStopped(ReplyContext&, const uint8_t* r) {
    if (I32(r, 4) != 0) return;
    const int state = g_MyInfoState.m_nGuildWarState;
    if (state == 1) Notice(1061083);
    if (state == 2) SysLine(Text(1061083), 50, 255, 50, 5000);
    // State 3 is also reset to 0, but without a message, unlike 1 and 2.
    if (state >= 1 && state <= 3) g_MyInfoState.SetGuildWarState(0, 0, 0);
}

// Replaces one int inside the stored guild record, the one GuildRecord shows in text 1131001.
// Nothing on screen is redrawn.
void GuildValueChanged(ReplyContext& c, const uint8_t* r) { std::memcpy(c.d.m_GuildRecord + 12, r + 4, 4); }

void WarPanelFlag(ReplyContext& c, const uint8_t* r) {
    c.d.m_WarPanelFlag = U8(r, 2);
    // Zero puts the default names and a 0 to 0 score back. A non-zero flag is merely remembered,
    // and the next WarScore fills in the names.
    if (c.d.m_WarPanelFlag == 0) {
        g_GuildWarBoard.SetNames(Text(100216).c_str(), Text(100217).c_str());
        g_GuildWarBoard.SetScores(0, 0);
    }
}

// The castle record and the program-wide castle values from owner, state and the two ids.
void ApplyCastle(ReplyContext& c, int32_t owner, int32_t state, int16_t a, int16_t b) {
    c.d.m_CastleRecord[0] = owner;
    c.d.m_CastleRecord[1] = state;
    // Packs the two ids into one int, a in the low half and b in the high half: 3 and 5 give
    // 0x00050003. The casts to uint16_t stop a negative id from spreading its sign, so a = -1 with
    // b = 5 gives 0x0005FFFF and b survives.
    const uint32_t ids = static_cast<uint16_t>(a) | (static_cast<uint32_t>(static_cast<uint16_t>(b)) << 16);
    std::memcpy(&c.d.m_CastleRecord[2], &ids, 4);
    g_CastleValues.anAlliance[0] = g_CastleValues.anAlliance[1] = -1;
    g_nCastleWarState = 0;
    g_CastleValues.nOwner = owner;
    g_nCastleWarState = state;
    g_CastleValues.anAlliance[0] = a;
    g_CastleValues.anAlliance[1] = b;
}

void Castle(ReplyContext& c, const uint8_t* r) {
    if (!SelectedChannelIs5()) return;
    ApplyCastle(c, I32(r, 4), I32(r, 8), I16(r, 12), I16(r, 14));
}

void CastleWarState(ReplyContext& c, const uint8_t* r) { CWState(c, r); }

void CastleWarList(ReplyContext& c, const uint8_t* r) {
    std::memcpy(c.d.m_CastleList, r, sizeof c.d.m_CastleList);
    CGUIDialog* dlg = Dialog(14981);
    if (dlg && !dlg->IsVisible()) dlg->SetVisible(true);
    CGUIListControl* list = List(14981, 14982);
    if (!list) return;
    list->RemoveAllItems();
    // The message holds 30 names from offset 2 and 30 more from 602. The second block fills the
    // first column, and empty pairs get a row too, so the list has 30 rows.
    for (int i = 0; i < 30; ++i) AddRow(list, {Cp(r, 602 + 20 * i, 20), Cp(r, 2 + 20 * i, 20)}, kWhite);
}

void GuildCreated(ReplyContext& c, const uint8_t* r) {
    const int32_t code = I32(r, 4);
    if (code == 0) {
        Notice(1051121);
        // On success m_bGuildCreating stays set while these two requests go out; the failures
        // below clear it.
        c.sink.SendRequest(3106);
        c.sink.SendRequest(3102);
        return;
    }
    c.d.m_bGuildCreating = false;
    struct Row {
        int code, text;
    };
    static constexpr Row kRows[] = {{1, 1051107}, {2, 1051047}, {3, 1051113}, {4, 1051048}, {5, 1051115},
                                    {6, 1051114}, {7, 1051123}, {8, 1051117}, {9, 1051117}, {99, 1051120}};
    for (const Row& row : kRows)
        if (row.code == code) {
            Notice(row.text);
            return;
        }
    Notice(1051119);
}

}  // namespace

// A row gives the message id, the record length in bytes and the handler. Most handlers read fixed
// offsets without checking a length, so the number must cover the last byte they touch:
// GuildRecord needs 92 + 5 * 48 = 332. A handler that starts reading further needs a larger number
// here.
const HandlerRow kGuildHandlers[] = {
    {3101, 8, GuildCreated},       {3103, 1928, GuildMembers},       {3105, 1128, GuildApplicants},
    {3107, 104008, GuildDirectory}, {3111, 520, GuildMark},          {3113, 332, GuildRecord},
    {3115, 108, GuildCard},        {3117, 1282, GuildNotice},        {3131, 28, CardRequestResult},
    {3139, 8, LeftGuild},          {3141, 8, GuildNameChanged},      {3143, 8, GuildDisbanded},
    {3152, 8, GuildCount},         {3157, 12, GradeResult},          {3158, 28, RelationProposal},
    {3159, 32, RelationAnswered},  {3301, 22, AllianceProposal},     {3305, 48008, AllianceDirectory},
    {3307, 148, AllianceCard},     {3311, 1282, AllianceNotice},     {3313, 122, AllianceTexts},
    {3317, 8, LeftAlliance},       {3319, 5768, AllianceMembers},    {3320, 16, CastleExtra},
    {3322, 24, GuildStatus},       {3324, 164, RelationLists},       {3400, 22, WarDeclared},
    {3401, 28, WarAnswered},       {3403, 8, WarAnswerResult},       {3404, 42, WarStarted},
    {3406, 46, WarEnded},          {3410, 20, WarScore},             {3412, 8, WarStopped},
    {3414, 8, GuildValueChanged},  {3418, 4, WarPanelFlag},          {3502, 16, Castle},
    {3503, 20, CastleWarState},    {3507, 1202, CastleWarList},
};
const int kGuildHandlerCount = static_cast<int>(sizeof kGuildHandlers / sizeof kGuildHandlers[0]);

}  // namespace msgr

using namespace msgr;

// Puts a guild status into effect everywhere it is kept: the shared values, the window's grade,
// the guild page, the community data and the player object. Without a player object the sync is
// left out, but the rest, including SendReq3630, still happens.
void ApplyGuildStatus(ReplyContext& c, const GuildStatusRecord& s) {
    g_GuildValues.nGuildId = s.nGuildId;
    g_GuildValues.nGrade = s.nGrade;
    // The guild window's buttons read the grade here.
    g_nMemberGrade = s.nGrade;
    g_GuildValues.nValue = s.nValue;
    g_GuildValues.nAllianceId = s.nAllianceId;
    g_GuildValues.nRole = s.nRole;
    // Reads the guild id from g_GuildValues, so it has to come after the assignments above.
    GuildInfoName(c.d);
    c.d.m_GuildStatus = s;
    if (jObject_MyPlayer* me = g_pMyPlayer) {
        me->m_nGuildId = s.nGuildId;
        // The player object keeps its alliance in its guild state (the sync's value at 118).
        me->m_nGuildState = s.nAllianceId;
        PKT_UDP_PLAYER_SYNC sync;
        // Built after the player's guild and alliance are set, and sent only when the stage could
        // build it.
        if (g_MyStage.BuildPlayerSync(me->m_nServerId, sync)) c.sink.SendPlayerSync(sync.Data(), kPlayerSyncBytes);
    }
    c.d.m_bGuildStatus = true;
    c.sink.SendReq3630(0);
}

void CWState(ReplyContext& c, const uint8_t* r) {
    CastleValues& cv = g_CastleValues;
    std::memset(cv.abWarRecord, 0, sizeof cv.abWarRecord);
    std::memset(cv.aszWarGuild, 0, sizeof cv.aszWarGuild);
    std::memcpy(cv.abWarRecord, r, sizeof cv.abWarRecord);
    const int16_t g1 = I16(r, 10), g2 = I16(r, 12);
    // The names were cleared above, so with both ids negative they stay empty. If one id is valid,
    // the other lookup yields an empty text and leaves its name blank.
    if (g1 >= 0 || g2 >= 0) {
        c.d.FindGuildName(g1).copy(cv.aszWarGuild[0], 19);
        c.d.FindGuildName(g2).copy(cv.aszWarGuild[1], 19);
    }
    // The castle-war banner is the stage's first event board.
    CEventBoard& banner = g_MyStage.m_EventBoardA;
    switch (U8(r, 2)) {
    case 1: SysLine(Text(1060017), 255, 255, 255, 1600); break;
    case 2: SysLine(Text(1060019), 255, 255, 255, 1600); break;
    case 3: SysLine(Text(1060018), 255, 255, 255, 1600); break;
    case 4:
        banner.Load();
        // A clock of exactly 60 and 0 is treated as the start of the war: it picks its own banner
        // state, shows the line and begins the traffic record. Any other time takes the running
        // state.
        if (U8(r, 8) == 60 && U8(r, 9) == 0) {
            banner.SetState(0, 1);
            SysLine(Text(1060049), 255, 255, 255, 1600);
            StartTrafficRecord(u"CWState");
        } else {
            banner.SetState(0, 10);
        }
        banner.SetClock(U8(r, 8), U8(r, 9));
        break;
    case 5: {
        SysLine(Text(1060050));
        bool won = false;
        if (I32(r, 4) == 0) {
            SysLine(Text(1060009), 255, 100, 100);
            banner.SetState(0, 12);
            // Compared before ApplyCastle below, which sets both alliance ids to -1 and would lose
            // the sides of the war.
            won = g_GuildValues.nAllianceId == cv.anAlliance[0];
        } else if (I32(r, 4) == 1) {
            SysLine(Text(1065070), 100, 100, 255);
            banner.SetState(0, 11);
            won = g_GuildValues.nAllianceId == cv.anAlliance[1];
        }
        if (won) PlayEffectSound(505, u"sound/ETC/do_win.wav");
        // Ends the war in the shared values: owner and state go to 0 and both alliance ids to -1.
        // The stage's music is started again after that.
        ApplyCastle(c, 0, 0, -1, -1);
        g_MyStage.PlayStageBGM(g_nTheme, g_nStage);
        break;
    }
    case 6: banner.SetState(0, 13); break;
    default: break;
    }
}
