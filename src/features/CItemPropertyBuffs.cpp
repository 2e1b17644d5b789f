// The property buffs of the local player's attacks, the players' property flags, the effect
// kinds and values of a property, and its tooltip lines.
#include <cstring>
#include <string>

#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "features/CItemProperty.h"
#include "media/text/jFontManager.h"
#include "net/PacketRecords.h"
#include "objects/MyPlayerDatagrams.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/PlayerStateSteps.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace {

// Buff timers 1-4 belong to property kinds 1, 2, 3 and 5 (kind 4 has no buff).
constexpr int kTimerKindsBuff[CItemProperty::kBuffTimers] = {1, 2, 3, 5};
// Parallel to the kinds above, and both must keep the same order: index 2 is kind 3, item 8872031
// and m_anBuffTimer[2].
constexpr int32_t kBuffItemsBuff[CItemProperty::kBuffTimers] = {8872011, 8872021, 8872031, 8872051};
constexpr int kUpdatesPerSecondBuff = 40;

int TimerOfKindBuff(int kind) {
    for (int i = 0; i < CItemProperty::kBuffTimers; ++i)
        if (kTimerKindsBuff[i] == kind) return i;
    // Kind 4 ends here, as does any number outside 1-5.
    return -1;
}
int TimerOfItemBuff(int32_t item) {
    for (int i = 0; i < CItemProperty::kBuffTimers; ++i)
        if (kBuffItemsBuff[i] == item) return i;
    return -1;
}

// A duration in seconds as update steps; a value the int cannot hold counts as none.
int32_t DurationStepsBuff(float seconds) {
    const double steps = static_cast<double>(seconds) * kUpdatesPerSecondBuff;
    // Written as a negation so that NaN ends here along with zero and negative values. 1.5 seconds
    // give 60 steps; a duration too long for the int is held at its maximum.
    if (!(steps > 0.0)) return 0;
    return steps < 2147483647.0 ? static_cast<int32_t>(steps) : 2147483647;
}

std::u16string NumberBuff(int v) {
    const std::string s = std::to_string(v);
    // Digits and the minus sign are plain ASCII, so widening each char gives the right UTF-16
    // text.
    return std::u16string(s.begin(), s.end());
}
std::u16string TextBuff(int id) {
    const char16_t* t = GetStringText(id);
    // A null text becomes an empty one, as building a string from null is undefined.
    return t ? t : u"";
}

// Tooltip title texts of kinds 1-5, levels 1-10.
constexpr int kTitleTextsBuff[5][10] = {
    {1170016, 1170018, 1170009, 1170012, 1170015, 1170013, 1170017, 1170011, 1170010, 1170014},
    {1170024, 1170028, 1170019, 1170022, 1170027, 1170025, 1170026, 1170021, 1170023, 1170020},
    {1170035, 1170038, 1170030, 1170031, 1170037, 1170032, 1170029, 1170034, 1170033, 1170036},
    {1170045, 1170048, 1170047, 1170046, 1170042, 1170043, 1170039, 1170041, 1170040, 1170044},
    {1170054, 1170058, 1170053, 1170057, 1170050, 1170056, 1170055, 1170052, 1170051, 1170049},
};
constexpr uint32_t kKindColoursBuff[5] = {0xFFFF0000u, 0xFF00FFFFu, 0xFF00FF40u, 0xFF800080u, 0xFF804000u};
constexpr uint32_t kGreenBuff = 0xFF64FF64u, kWhiteBuff = 0xFFFFFFFFu, kRedBuff = 0xFFFF0000u;
constexpr uint32_t kLineStyleBuff = 0x10000, kTitleStyleBuff = 0x11000;

void CopyFlagsBuff(uint8_t (&to)[CItemProperty::kFlags], const uint8_t* from, int known) {
    // The second bound keeps a larger `known` from running past the five flags.
    for (int i = 0; i < known && i < CItemProperty::kFlags; ++i) to[i] = from[i];
}

}  // namespace

uint16_t CItemProperty::EncodePropertyWord() const {
    // The kind takes the low 3 bits, the level is added times 8, and 0x100 marks an active
    // property. Active kind 7 at level 4 gives 2 + 32 + 256 = 290. The largest kind and level make
    // 85, so they never reach the 0x100 bit.
    uint16_t word = m_nActiveKind >= 6 && m_nActiveKind <= 10 ? static_cast<uint16_t>(m_nActiveKind - 5) : 0;
    if (m_nActiveLevel >= 1 && m_nActiveLevel <= 10) word = static_cast<uint16_t>(word + 8 * m_nActiveLevel);
    // The negative kinds that mark a buff just ended leave this bit clear.
    if (m_nActiveKind > 0 && m_nActiveLevel != 0) word |= 0x100;
    return word;
}

void CItemProperty::ApplyBuff(int kind, bool end) {
    if (kind == 4) return;
    // A kind outside 1-5 leaves m_nBuffItem alone, so the call then applies to the buff item used
    // last. Kind 4 has returned above and cannot reach that case.
    if (const int t = TimerOfKindBuff(kind); t >= 0) m_nBuffItem = kBuffItemsBuff[t];
    const ItemRec8800000* data = g_ItemManager.FindItem8800000(m_nBuffItem);
    const int timer = TimerOfItemBuff(m_nBuffItem);
    if (!data || timer < 0) return;
    // Bytes 76-79 of the item data: the buff's duration in seconds, a float.
    float seconds;
    static_assert(sizeof data->d2 == sizeof seconds);
    // Copies the bits unchanged; an assignment would convert the stored number instead of reading
    // it as a float.
    std::memcpy(&seconds, &data->d2, sizeof seconds);
    // A repeated buff restarts at its full duration; the remaining time is not added.
    m_anBuffTimer[timer] = end ? 0 : DurationStepsBuff(seconds);
    if (m_anBuffTimer[timer] > 0) {
        // The icon may still be there from an earlier application, and the test avoids adding it
        // twice.
        if (!g_MyStage.HasBuffIcon(m_nBuffItem)) g_MyStage.AddBuffIcon(m_nBuffItem, 0);
    } else {
        g_MyStage.RemoveBuffIcon(m_nBuffItem);
    }
}

void CItemProperty::UpdateBuffs() {
    // The step that brings a timer to 0 stores the negated kind, which the code below takes as the
    // signal to announce the end. With no such signal the function returns here.
    for (int i = 0; i < kBuffTimers; ++i)
        if (m_anBuffTimer[i] > 0 && --m_anBuffTimer[i] == 0) m_nActiveKind = -kTimerKindsBuff[i];
    if (m_nActiveKind != -1 && m_nActiveKind != -2 && m_nActiveKind != -3 && m_nActiveKind != -5) return;
    // After kind 5 ends, m_nActiveKind is -5 and the word becomes 0x105: the kind in the low bits,
    // the 0x100 bit, and no level.
    const uint16_t word = static_cast<uint16_t>(((-m_nActiveKind) & 7) | 0x100);
    // With `end` true this sets the timer to 0 and removes the icon.
    ApplyBuff(word & 7, true);
    // The end is told to the peers, then to the server with the own id in the sequence word.
    auto r = myplayer::Datagram<PKT_UDP_PLAYER_DAMAGE>();
    r.Set<int32_t>(12, g_nMyPlayerIndex);
    r.Set<uint16_t>(52, word);
    g_UdpClient.SendPlayerDamage(&r);
    myplayer::ToServer(r);
    // Clears the signal, so the end is sent once and not at each update.
    m_nActiveKind = 0;
    m_byLastKind = m_byLastLevel = 255;
    if (g_pMyPlayer) g_pMyPlayer->m_sHitAttrCode = 0;
}

void CItemProperty::OnPlayerProperty(int32_t playerId, const uint8_t flags[kFlags], int known) {
    if (!pstate::MapLoaded()) return;
    OnPlayerPropertyList(playerId, flags, known);
    // Buff timers exist for the local player only. They are set to 1 rather than 0 because
    // UpdateBuffs acts on the step from 1 to 0: it then removes the icon and sends the end
    // message, which a timer already at 0 would skip.
    if (playerId != g_nMyPlayerIndex) return;
    // A running buff whose flag the server cleared ends on the next step.
    for (int i = 0; i < kBuffTimers; ++i)
        if (kTimerKindsBuff[i] <= known && m_anBuffTimer[i] > 0 && flags[kTimerKindsBuff[i] - 1] == 0) m_anBuffTimer[i] = 1;
}

void CItemProperty::OnPlayerPropertyList(int32_t playerId, const uint8_t flags[kFlags], int known) {
    if (!pstate::MapLoaded()) return;
    // The own flags go to g_pMyPlayer, and the search below is skipped even when that object does
    // not exist yet.
    if (playerId == g_nMyPlayerIndex) {
        if (g_pMyPlayer) CopyFlagsBuff(g_pMyPlayer->m_abyPropertyFlag, flags, known);
        return;
    }
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        // Inactive entries are passed over, so an id left in one of them cannot match.
        if (p && p->m_bActive && p->m_nServerId == playerId) {
            CopyFlagsBuff(p->m_abyPropertyFlag, flags, known);
            return;
        }
    }
}

// Kinds 1-5 give 2540-2544.
int CItemProperty::GetAuraEffectKind(int kind) { return kind >= 1 && kind <= 5 ? 2539 + kind : 2031; }

// Kinds 1-5 give 2550-2554.
int CItemProperty::GetHitEffectKind(int kind) { return kind >= 1 && kind <= 5 ? 2549 + kind : 0; }

int CItemProperty::GetSkillEffectKind(int kind, int base, int type) {
    if (kind < 1 || kind > 5) return base;
    switch (type) {
        // Types 1 and 2 are offsets from the base, spaced 3 and 2 apart per kind: with base 10,
        // kind 2 gives 1513 for type 1 and 1527 for type 2. Type 3 ignores the base and gives
        // 1526-1530.
        case 1: return base + 1500 + 3 * (kind - 1);
        case 2: return base + 1515 + 2 * (kind - 1);
        case 3: return 1525 + kind;
        default: return base;
    }
}

int CItemProperty::GetPropertyValue(int level, int valueType) {
    static constexpr int kValues[2][10] = {{3, 6, 9, 20, 25, 30, 70, 80, 90, 100},
                                           {10, 20, 30, 60, 75, 90, 210, 240, 270, 300}};
    // Must precede the lookup, since both arguments become indices less one. Level 4 gives 20 for
    // type 1 and 60 for type 2.
    if (level < 1 || level > 10 || valueType < 1 || valueType > 2) return 0;
    return kValues[valueType - 1][level - 1];
}

void CItemProperty::AddTooltipTitle(const _ITEM_INFO& item, const char16_t* name, uint32_t colour) {
    const int kind = item.abyState3[15], level = item.abyState3[16];
    // Kind and level both index the title table, so values outside it add no title.
    if (!g_pFontManager || kind < 1 || kind > 5 || level < 1 || level > 10) return;
    const std::u16string title = TextBuff(kTitleTextsBuff[kind - 1][level - 1]) + u" " + (name ? name : u"");
    g_pFontManager->AddBoxTitle(title.c_str(), kTitleStyleBuff, 0.7f, colour);
}

void CItemProperty::AddTooltipLines(int32_t itemId, const _ITEM_INFO& item, int valueType) {
    const int kind = item.abyState3[15], level = item.abyState3[16], capacity = item.abyState3[17];
    jFontManager* f = g_pFontManager;
    // Only the kind is checked, as it alone indexes an array here. The level is printed as it is,
    // and GetPropertyValue returns 0 for one outside 1-10.
    if (!f || kind < 1 || kind > 5) return;
    auto wrapped = [f](const std::u16string& t, uint32_t c) { f->AddBoxTextWrapped(t.c_str(), kLineStyleBuff, 1.0f, c); };
    auto line = [f](const std::u16string& t, uint32_t c) { f->AddBoxText(t.c_str(), kLineStyleBuff, 1.0f, c, false); };
    wrapped(TextBuff(220005), kGreenBuff);
    wrapped(u" " + TextBuff(101019 + kind) + u" ", kKindColoursBuff[kind - 1]);
    wrapped(TextBuff(1015022), kGreenBuff);
    line(u" " + NumberBuff(level), kWhiteBuff);
    // Any other valueType leaves out the value but still lists kind, level and capacity.
    if (valueType == 1 || valueType == 2) {
        // The id range matters only for valueType 1, where it chooses between two captions; the
        // value itself does not depend on it.
        const bool attack = (itemId >= 8050000 && itemId <= 8059999) || (itemId >= 18050000 && itemId <= 18059999);
        wrapped(TextBuff(valueType == 2 ? 1170007 : attack ? 1170003 : 1170004), kGreenBuff);
        line(u" " + NumberBuff(GetPropertyValue(level, valueType)), kRedBuff);
    }
    wrapped(TextBuff(1170008), kGreenBuff);
    line(u" " + NumberBuff(capacity), kWhiteBuff);
}
