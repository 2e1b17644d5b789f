#pragma once
// TODO(features): the guild-war panel, the event windows and the monster dictionary replace
// this; the least the messenger replies need, recorded.
#include <cstdint>
#include <string>

struct GuildWarPanelPending {
    std::u16string nameA, nameB;
    int scoreA = 0, scoreB = 0;
    int shows = 0;
    void Show(const std::u16string& a, const std::u16string& b, int sa, int sb) {
        nameA = a, nameB = b, scoreA = sa, scoreB = sb, ++shows;
    }
    // The war's two guild names, and the panel notices of a war's start (type 0) and end (1).
    int notices = 0, lastNoticeType = -1;
    std::u16string noticeA, noticeB;
    void SetNames(const std::u16string& a, const std::u16string& b) { nameA = a, nameB = b; }
    void AddNotice(int type, const std::u16string& a, const std::u16string& b) {
        lastNoticeType = type, noticeA = a, noticeB = b, ++notices;
    }
    void Reset() { *this = GuildWarPanelPending(); }
};
extern GuildWarPanelPending g_GuildWarPanel;
// The monster's name from the dictionary; its number as text until the dictionary exists.
std::u16string GetMonsterNamePending(int id);
