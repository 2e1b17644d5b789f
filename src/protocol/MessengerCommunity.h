#pragma once
// The community data the messenger replies keep: the guild world of MessengerGuild.h, the
// friends, rooms, letters, pages and notices, and the small pure rules the handlers use
// (letter markers, title cut, notice period, friend order).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "protocol/MessengerGuild.h"

#pragma pack(push, 1)
struct FriendEntry {
    char szName[20];
    int32_t nLevel;
    int32_t nGuildId;  // -1: none
    int8_t chChannel;  // -1: offline
    uint8_t byRelation;
    uint8_t abTime[4];
    uint8_t abPad[2];
};
struct LetterEntry {
    char szSender[20];
    char szText[512];
    uint8_t byYear, byMonth, byDay, byHour, byMinute;
    uint8_t byFlag;
};
struct RoomEntry {
    int16_t sNumber;  // -1 ends the list
    uint8_t byCount;
    uint8_t byLimit;
    char szOwner[20];
    char szTitle[64];
    uint8_t byLocked;
    uint8_t byPad;
};
struct RoomMemberEntry {
    uint8_t byLevel;
    char szName[20];
    uint8_t abTime[4];
};
#pragma pack(pop)
static_assert(sizeof(FriendEntry) == 36 && offsetof(FriendEntry, abTime) == 30);
static_assert(sizeof(LetterEntry) == 538 && offsetof(LetterEntry, byYear) == 532);
static_assert(sizeof(RoomEntry) == 90 && offsetof(RoomEntry, byLocked) == 88);
static_assert(sizeof(RoomMemberEntry) == 25);

constexpr int kFriendEntries = 50;
constexpr int kLetterEntries = 40;
constexpr int kRoomEntries = 500;
constexpr int kRoomMembers = 10;

// The members the replies fill, in the order the connection keeps them.
struct MessengerCommunityData {
    uint8_t m_RankingRecord[490];
    uint8_t m_GuildRecord[332];
    uint8_t m_GuildCard[108];
    GuildDirEntry m_GuildDirectory[kGuildDirEntries];
    int32_t m_nGuildDirectoryCount;
    AllianceEntry m_AllianceDirectory[kAllianceEntries];
    int32_t m_nAllianceDirectoryCount;
    GuildMemberEntry m_GuildMembers[kGuildMembers];
    uint8_t m_GuildNotice[1282];
    uint8_t m_RelationProposal[28];
    GuildStatusRecord m_GuildStatus;
    int32_t m_RelationLists[2][kRelationSlots];
    uint8_t m_AllianceNotice[1282];
    uint8_t m_CastleList[1202];
    int32_t m_CastleRecord[3];
    int32_t m_CastleExtra[3];
    uint8_t m_InfoRecord[240];
    uint8_t m_NameList0[1006];
    uint8_t m_NameList1[1006];
    uint8_t m_PageRecord[156];
    int32_t m_Counters[2];
    int32_t m_PageValue;
    int32_t m_nGuildTextSel, m_nAllianceTextSel, m_nGradeSel;
    char16_t m_szCreateGuildName[20];
    char16_t m_szWarDeclarer[20];
    char16_t m_szFriendRequester[20];
    char16_t m_szProposer3919[20];
    char16_t m_szRoomInviter[20];
    char16_t m_szLast3919Target[20];
    int32_t m_RoomNumber;
    int32_t m_CardGuildId;
    uint8_t m_WarPanelFlag;
    bool m_bGuildCreating;
    bool m_bCardRequestOnce;
    bool m_bGuildStatus;
    // Set by every guild card (reply 3115); the guild list's information button clears it when it
    // asks for another guild, so the card on hand counts as that guild's only once it arrived.
    bool m_bGuildCardReady;
    // The notice shown at most once a period (1051143, 1051144) and when its period began.
    int32_t m_nThrottledNotice;
    uint32_t m_dwThrottleStart;
    // Successful additions to the name lists since the program started.
    int32_t m_nNameListAdds;

    MessengerCommunityData();
    // The whole object's empty state (ids -1, channels -1).
    void Clear();
    // The logout reset: guild record and directory entries (not the count), relation lists.
    void ResetData();
    // The per-connection part (every connect and disconnect).
    void ResetState();

    // Directory lookups; the empty text or -1 when the id or name is not listed.
    std::u16string FindGuildName(int guildId) const;
    std::u16string FindGuildMaster(int guildId) const;
    int FindGuildIdByName(const std::u16string& name) const;
    const GuildDirEntry* FindGuildEntry(int guildId) const;
};

// Fields of a letter's marker text: field 1 is the marker, each field the text up to the next
// comma; a field is found only when a comma follows it. Empty when field n is not found.
bool LetterField(const std::u16string& text, int n, std::u16string& out);

// How a letter row shows.
struct LetterRow {
    std::u16string date, sender, text;
    uint32_t senderColour = 0xFFFFFFFF;
};
LetterRow BuildLetterRow(const LetterEntry& letter);

// The title cut to what fits in width pixels, with "..." appended when it was longer.
std::u16string CutTextToWidth(const std::u16string& text, int width,
                              const std::function<int(const std::u16string&)>& measure);

// The period of the once-a-period notices: true when the id is to be shown now.
bool ThrottleNotice(MessengerCommunityData& d, int textId, uint32_t now);
constexpr uint32_t kNoticePeriodMs = 1800000;

// Friend order by the community window's sort column (0 level, 1 name, 2 guild name,
// 3 channel with offline as 127, 4 the byte at 33) and direction.
struct FriendRow {
    FriendEntry entry;
    std::u16string guildName, timeText;
};
bool FriendRowLess(const FriendRow& a, const FriendRow& b, int column, bool descending);

// The name a proposal (request 3919) went to, from its window or the chat line: the answer that
// takes it on (3920) names it. Cut to the kept field.
void KeepProposalTarget(MessengerCommunityData& d, const std::u16string& name);

// Appends "name\n" to the user-name list file (text mode, so CR LF on disk).
bool AppendUserNameList(const std::u16string& name);
constexpr const char* kUserNameListFile = "username_list_Messenger.txt";

// Client code page and UTF-8 texts of a fixed field, to wide text.
std::u16string CpText(const char* field, size_t bytes);
std::u16string Utf8Text(const char* field, size_t bytes);

// The current chat room's settings, sent back when the player rejoins it after a move. The
// password stays in memory only and is wiped when the room is left.
struct ChatRoomValues {
    bool bOwner = false;
    bool bWindow = false;
    bool bMessage = false;
    int8_t chNumber = -1;
    uint8_t byLimit = 0;
    char szTitle[64] = {};
    char szPassword[5] = {};
    char szOwner[20] = {};
    uint8_t abLocked[kRoomEntries] = {};
    void Leave();
};
extern ChatRoomValues g_ChatRoom;

// Program-wide values of the friend list, the community pages and the rewards.
struct CommunityValues {
    FriendEntry aFriends[kFriendEntries] = {};
    int32_t anFriendChannel[kFriendEntries] = {};
    int32_t anFriendGuild[kFriendEntries] = {};
    int32_t nFriendCount = 0;
    // The friend list starts sorted by its first key, the level (radio 71316).
    int32_t nSortColumn = 0;
    bool bSortDescending = false;
    int32_t nDisplayMode = 0;  // 2: time and relation columns
    int32_t nPendingQuestion = 0;
    bool bPageFlagA = false, bPageFlagB = false;
    int32_t nPageValue = 0;
    char16_t szPage17Name[20] = {};
    int32_t nPageState = 0;
    int32_t anReward[4] = {};
    int32_t anRewardCount[4] = {};
    // The profile of reply 3011, its int at 16, and the name request 3010 asked for.
    uint8_t abProfile[2244] = {};
    int32_t nProfileValue = 0;
    char16_t szProfileName[20] = {};
    // The profile character: it stands once a reply 3011 came, named as that profile asked.
    bool bProfileCharacter = false;
    char16_t szProfileCharacterName[20] = {};
    // The channel (1-based) a page-17 question offers to change to.
    int32_t nChannelChangeTarget = 0;
    std::u16string strServerText;
    bool bAcceptRoomInvites = true;
    // Friends marked in list 71312 wait to be asked into the chat room when it opens.
    bool bFriendInvitesPending = false;
};
extern CommunityValues g_CommunityValues;
