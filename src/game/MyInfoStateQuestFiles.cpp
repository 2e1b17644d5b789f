// The viewed-quest set of a character in its .oqd file (ascending little-endian int32 quest
// indexes, nothing else), and the count of quests newly available to the character.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/CLog.h"
#include "core/ListTables.h"
#include "game/MyInfoState.h"
#include "platform/FileSystem.h"
#include "scenes/MyCharSelect.h"
#include "ui/QuestList.h"

namespace {

// Characters that could leave the Data folder, make an invalid name or read as an escape. The
// name always sits between "<server>_" and ".oqd", so dots can never make "." or "..".
bool IsPathUnsafe(char16_t c) {
    if (c < 0x20 || c == 0x7F) return true;
    switch (c) {
        case u'/': case u'\\': case u':': case u'*': case u'?': case u'"': case u'<': case u'>': case u'|': case u'%':
            return true;
        default: return false;
    }
}

void AppendEscaped(std::u16string& out, char16_t c) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    // Every unsafe character is ASCII, so one byte says it.
    out += u'%';
    out += kHex[(c >> 4) & 15];
    out += kHex[c & 15];
}

// Quest-list fields as the quest list table's copy lays them out.
struct QuestListView {
    const TextEntry& e;
    bool Enabled() const { return e.aby[0] != 0; }
    int MinLevel() const { return e.aby[1]; }
    int MaxLevel() const { return e.aby[2]; }
    int Job1() const { return static_cast<int8_t>(e.aby[3]); }
    int Faction() const { return static_cast<int8_t>(e.aby[4]); }
    int Job2() const { return static_cast<int8_t>(e.aby[5]); }
    int Transformer() const { return static_cast<int8_t>(e.aby[6]); }
    int Sex() const { return static_cast<int8_t>(e.aby[7]); }
    int QuestIndex() const { return static_cast<int16_t>(e.awValue[0]); }
};

}  // namespace

std::u16string MyInfoState::ViewedQuestPath() const {
    std::u16string name;
    for (size_t i = 0; i < std::size(m_szName) && m_szName[i]; ++i) {
        const char16_t c = m_szName[i];
        if (IsPathUnsafe(c)) AppendEscaped(name, c);
        else name += c;
    }
    const std::string server = std::to_string(g_MyCharSelect.GetServerIndex());
    return u"Data\\" + std::u16string(server.begin(), server.end()) + u"_" + name + u".oqd";
}

void MyInfoState::LoadViewedQuests() {
    m_mapViewedQuest.clear();
    m_strViewedQuestPath = ViewedQuestPath();
    m_bViewedQuestLoaded = 1;
    const std::string resolved = plat::fs::ResolveChecked(m_strViewedQuestPath);
    if (resolved.empty()) {
        g_Log.Write("viewed quests: the file name of this character is refused");
        return;
    }
    plat::fs::File f;
    if (!f.OpenResolved(resolved, plat::fs::Mode::ReadBin)) return;
    // A file that ends inside an index ends the list there.
    for (uint8_t b[4]; f.Read(b, sizeof b) == static_cast<int>(sizeof b);) {
        int32_t index;
        std::memcpy(&index, b, sizeof index);
        m_mapViewedQuest[index] = 1;
    }
    f.Close();
}

void MyInfoState::SaveViewedQuests() {
    // Only the set read for this character may replace its file: after a reset or before the
    // first count nothing was read, and writing would lose the file's content.
    if (!m_bViewedQuestLoaded || m_strViewedQuestPath.empty() || m_strViewedQuestPath != ViewedQuestPath()) return;
    const std::string resolved = plat::fs::ResolveChecked(m_strViewedQuestPath);
    if (resolved.empty()) return;
    std::vector<uint8_t> bytes;
    for (const auto& [index, flag] : m_mapViewedQuest) {
        if (flag == 0) continue;
        uint8_t b[4];
        std::memcpy(b, &index, sizeof b);
        bytes.insert(bytes.end(), b, b + 4);
    }
    plat::fs::File f;
    // Written whole and cut to its length, so no stale tail of an older file remains.
    if (!f.OpenResolved(resolved, plat::fs::Mode::TruncateBin)) {
        g_Log.Write("viewed quests: the file could not be written");
        return;
    }
    if (f.Write(bytes.data(), bytes.size()) != static_cast<int>(bytes.size()))
        g_Log.Write("viewed quests: the file was not written whole");
    f.Close();
    plat::fs::InvalidateCacheFor(resolved);
}

void MyInfoState::CountNewQuests() {
    if (!m_bViewedQuestLoaded) LoadViewedQuests();
    m_nNewQuestCount = 0;
    const int count = std::min(std::max(g_TextEntryTable.nCount, 0), kListTableEntries);
    for (int i = 0; i < count; ++i) {
        const QuestListView q{g_TextEntryTable.entries[i]};
        if (!q.Enabled()) continue;
        if (q.MinLevel() > m_byLevel || m_byLevel > q.MaxLevel()) continue;
        if (q.Faction() >= 0 && q.Faction() != m_cFaction) continue;
        if (q.Job2() >= 0 && q.Job2() != m_cJob2) continue;
        if (q.Transformer() >= 0 && q.Transformer() != m_cTransformer) continue;
        if (q.Sex() > 0 && q.Sex() != m_cSex) continue;
        const int job1 = q.Job1();
        if (!(job1 == m_cJob1 || job1 <= 0 || job1 >= 4)) continue;
        if (m_cJob1 == 0 && job1 == 4) continue;
        if (m_QuestData[q.QuestIndex() + 1].state != 0) continue;
        if (m_mapViewedQuest[q.QuestIndex()] != 0) continue;
        ++m_nNewQuestCount;
    }
    UpdateQuestList();
}
