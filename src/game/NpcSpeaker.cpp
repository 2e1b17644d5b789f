/*
 * Finds who speaks for an NPC id and prepares what is said and sent. The lookup hands out pointers
 * into the speaking object, so callers change its text and page directly and must not keep them
 * beyond that object's life. Speech text gets the player's name before it is cut to length, and
 * the meet-NPC record is filled in one shared global.
 */
#include "game/NpcSpeaker.h"

#include "game/MyInfoState.h"
#include "game/NpcSpeech.h"
#include "net/PacketRecords.h"
#include "objects/jObject_NPC.h"
#include "objects/jObject_Seance.h"
#include "world/NpcRegistry.h"
#include "world/jProject.h"

PKT_QUEST_MEET_NPC g_PktQuestMeetNpc;
uint8_t g_bQuestScriptHandled = 0;

namespace {
constexpr int kFirstSeanceId = 6800001, kLastSeanceId = 6909999;
constexpr size_t kPlayerNameUnits = 10;  // "PLAYERNAME"

bool IsHighSurrogateNpcSpeaker(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// The text cut to 1,023 units (a surrogate pair is never split).
std::u16string CutSpeech(const std::u16string& text) {
    constexpr size_t kMax = kNpcSpeechUnits - 1;
    if (text.size() <= kMax) return text;
    // A high surrogate at index 1022 would lose its partner at 1023, so 1,022 units are kept
    // instead of 1,023.
    const size_t n = IsHighSurrogateNpcSpeaker(text[kMax - 1]) ? kMax - 1 : kMax;
    return text.substr(0, n);
}
}  // namespace

bool FindNpcSpeaker(int npcId, NpcSpeaker& out) {
    if (npcId >= kFirstSeanceId && npcId <= kLastSeanceId) {
        jObject_Seance* s = g_pProject ? g_pProject->m_Seances.Get(0) : nullptr;
        if (!s || !s->m_bActive) return false;
        out = {&s->m_strDialog, &s->m_nSayPage};
        return true;
    }
    const auto it = g_mapNpcByKind.find(npcId);
    auto* talk = it != g_mapNpcByKind.end() ? dynamic_cast<NpcTalk*>(it->second) : nullptr;
    if (!talk) return false;
    // The cast above also yields null for a null registry entry, so both pointers are set only for
    // a real talker.
    out = {&talk->m_strSay, &talk->m_nSayPage};
    return true;
}

std::u16string SubstitutePlayerName(const std::u16string& text) {
    std::u16string out = text;
    const size_t at = out.find(u"PLAYERNAME");
    if (at != std::u16string::npos) {
        const char16_t* name = g_MyInfoState.m_szName;
        // The length is bounded by the array, so a name filling it without a terminator is not
        // overrun.
        size_t len = 0;
        while (len < std::size(g_MyInfoState.m_szName) && name[len]) ++len;
        out.replace(at, kPlayerNameUnits, name, len);
    }
    return CutSpeech(out);
}

void FillMeetNpcRecord(int quest, int step, int value) {
    PKT_QUEST_MEET_NPC& r = g_PktQuestMeetNpc;
    if (r.Get<uint16_t>(0) == 0) r.Init();  // the header, once
    r.Set<int32_t>(12, value);
    // Only the low 16 bits are stored: quest 65537 would go in as 1, while the lookup below uses
    // the full number.
    r.Set<uint16_t>(16, static_cast<uint16_t>(quest));
    r.Set<uint8_t>(18, static_cast<uint8_t>(step));
    const auto it = g_MyInfoState.m_QuestData.find(quest);
    r.Set<uint8_t>(19, static_cast<uint8_t>(it != g_MyInfoState.m_QuestData.end() ? it->second.info : 0));
}
