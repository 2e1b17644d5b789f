// The guild war: the state the messenger reports and the enemy names of field message 304.
#include "game/MyInfoState.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/TextUtil.h"
#include "features/CGuildWarBoard.h"
#include "game/ChatCommandParts.h"
#include "game/CheckedTextFormat.h"
#include "media/misc/CSystemMsg.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "tables/StringTbl.h"

namespace {

// The lists are 1200 bytes apart, which is room for 60 names of 20 bytes each.
constexpr int kListOffset[2] = {24, 1224};
constexpr int kCountOffset[2] = {16, 20};
constexpr int kFlagOffset = 12;
constexpr size_t kGuildNameUnits = 19;

// The count comes from the message and bounds a loop over fixed arrays, so a negative one becomes
// 0 and a large one is cut to kWarNames.
int ListCount(const PKT_304& r, int list) {
    return std::clamp(r.Get<int32_t>(kCountOffset[list]), 0, MyInfoState::kWarNames);
}

// FNV-1a over the units up to the terminator (at most 21), the length folded in.
uint32_t NameHash(const char16_t* name, size_t* length) {
    uint32_t h = 2166136261u;
    size_t n = 0;
    // A name longer than 20 units stops at a length of 21, which IsGuildWarEnemy uses to turn it
    // away.
    for (; n <= MyInfoState::kWarNameBytes && name[n]; ++n) h = (h ^ name[n]) * 16777619u;
    *length = n;
    return (h ^ static_cast<uint32_t>(n)) * 16777619u;
}

// u16string::copy writes no terminator. Zeroing all 20 units and copying at most 19 leaves one in
// place.
void CopyGuildName(char16_t (&out)[20], const std::u16string& name) {
    std::memset(out, 0, sizeof out);
    name.copy(out, kGuildNameUnits);
}

}  // namespace

void MyInfoState::ClearGuildWarNames() {
    std::memset(m_aszWarName, 0, sizeof m_aszWarName);
    std::memset(m_adwWarNameHash, 0, sizeof m_adwWarNameHash);
}

// The whole packet is kept because IsGuildWarEnemy later reads the flag and the counts from it.
// Every name place is converted whatever the count says; the count limits only the lookup.
void MyInfoState::StoreGuildWarNames(const PKT_304& r) {
    m_Pkt304 = r;
    ClearGuildWarNames();
    for (int list = 0; list < 2; ++list) {
        for (int i = 0; i < kWarNames; ++i) {
            // Each name is NUL-terminated within its 20 bytes; one that fills them is cut there.
            char narrow[kWarNameBytes + 1] = {};
            std::memcpy(narrow, r.Data() + kListOffset[list] + kWarNameBytes * i, kWarNameBytes);
            char16_t* wide = m_aszWarName[list][i];
            AnsiToWide(wide, narrow, g_nCodePage, kWarNameBytes + 1);
            size_t n = 0;
            m_adwWarNameHash[list][i] = NameHash(wide, &n);
        }
    }
}

// The stored hash sorts out most names cheaply, and the memcmp then confirms a match, so a hash
// collision cannot make an enemy. The comparison includes the terminator, so a name that merely
// begins with a listed one differs.
bool MyInfoState::IsGuildWarEnemy(const char16_t* name) const {
    if (!name || m_Pkt304.Get<int32_t>(kFlagOffset) == 0) return false;
    size_t length = 0;
    const uint32_t hash = NameHash(name, &length);
    // Keeps the comparison below within the 21 units of a stored name.
    if (length > kWarNameBytes) return false;
    for (int list = 0; list < 2; ++list) {
        const int count = ListCount(m_Pkt304, list);
        for (int i = 0; i < count; ++i)
            if (m_adwWarNameHash[list][i] == hash &&
                std::memcmp(m_aszWarName[list][i], name, (length + 1) * sizeof(char16_t)) == 0)
                return true;
    }
    return false;
}

// Kinds outside 0 to 4 change nothing, and 4 is handled as 0. The names are looked up and stored
// before the switch, because the notice and the board calls read them from the members.
void MyInfoState::SetGuildWarState(int32_t kind, int32_t time, int32_t otherGuildId) {
    if (kind < 0 || kind > 4) return;
    if (kind == 4) kind = 0;
    // Kind 2 leaves the stored state as it was, yet still updates the time, the enemy and the
    // names and queues the start on the board.
    if (kind != 2) m_nGuildWarState = kind;
    if (kind == 0) std::memset(m_szOwnGuildName, 0, sizeof m_szOwnGuildName);
    m_nGuildWarTime = time < 0 ? 0 : time;
    m_nEnemyGuildId = otherGuildId;

    const MessengerCommunityData& guilds = g_MessengerServer.Community();
    const std::u16string own = guilds.FindGuildName(g_GuildValues.nGuildId);
    const std::u16string other = guilds.FindGuildName(otherGuildId);
    CopyGuildName(m_szOwnGuildName, own);
    CopyGuildName(m_szEnemyGuildName, other);

    char16_t notice[256] = {};
    bool hasNotice = false;
    switch (kind) {
        case 1:
            LeavePartyNow();
            FormatWithText(notice, std::size(notice), GetStringText(1061003), m_szEnemyGuildName);
            hasNotice = true;
            break;
        case 2:
            g_GuildWarBoard.SetNames(m_szOwnGuildName, m_szEnemyGuildName);
            g_GuildWarBoard.QueueWarStart(m_szOwnGuildName, m_szEnemyGuildName);
            break;
        case 3: g_GuildWarBoard.QueueWarEnd(m_szOwnGuildName, m_szEnemyGuildName); break;
        default: break;
    }
    if (hasNotice) g_SystemMsg.AddMsg(notice, 102, 112, 255, 5000);

    // With the war over, the last message and its names must go too, or the enemy lookup would go
    // on working from them.
    if (kind == 0) {
        std::memset(m_szEnemyGuildName, 0, sizeof m_szEnemyGuildName);
        m_Pkt304.ClearBody();
        ClearGuildWarNames();
    }
}
