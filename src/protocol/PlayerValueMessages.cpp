// The player value messages whose handlers show or send something beside the stored values.
#include "features/vlkeeper/CVLKeeper.h"
#include "protocol/PlayerValueMessages.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/NumberText.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "game/CheckedTextFormat.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/QuestMarks.h"
#include "media/PackLookup.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

namespace {

constexpr int kLife = 1600;

// Null or empty text shows nothing, so callers need not test a line first; OnMoney relies on this
// when the total did not change.
void Line(const char16_t* text, int red, int green, int blue, int life = kLife) {
    if (text && text[0]) g_SystemMsg.AddMsg(text, red, green, blue, life);
}

// Holds at most 511 characters. FormatWithInt64s terminates the buffer even when the text lookup
// gives null, so the result is then an empty string.
std::u16string TextWith(int textId, std::initializer_list<int64_t> args) {
    char16_t out[512];
    const std::vector<int64_t> v(args);
    FormatWithInt64s(out, 512, GetStringText(textId), v.data(), static_cast<int>(v.size()));
    return out;
}

std::u16string Decimal(int64_t v) {
    const std::string digits = std::to_string(v);
    return std::u16string(digits.begin(), digits.end());
}

bool IsIntegerConversion(char16_t c) { return c == u'd' || c == u'i' || c == u'u'; }

}  // namespace

// Subtracts as unsigned, where overflow wraps; the same signed subtraction would be undefined when
// the two totals lie too far apart.
int64_t Difference64(int64_t now, int64_t before) {
    return static_cast<int64_t>(static_cast<uint64_t>(now) - static_cast<uint64_t>(before));
}

// Each conversion takes a full 64-bit argument whatever length the text names, so %d, %I64d and
// %lld all print 5000000000 correctly. A null format leaves out empty, and a result too long for
// cap is cut.
void FormatWithInt64s(char16_t* out, size_t cap, const char16_t* fmt, const int64_t* args, int count) {
    if (!out || cap == 0) return;
    out[0] = 0;
    if (!fmt) return;
    std::u16string text;
    int used = 0;
    for (const char16_t* p = fmt; *p; ++p) {
        if (*p != u'%') {
            text.push_back(*p);
            continue;
        }
        if (p[1] == u'%') {
            text.push_back(u'%');
            ++p;
            continue;
        }
        // Flags and width, then the length (I64, ll, l, h) and the conversion.
        const char16_t* q = p + 1;
        bool minus = false, zero = false;
        for (; *q == u'-' || *q == u'0' || *q == u'+' || *q == u' '; ++q) minus = minus || *q == u'-', zero = zero || *q == u'0';
        int width = 0;
        // Digits stop being read once the width reaches 1000, so it stays at 9999 or less and
        // cannot overflow. A digit left over then fails the conversion test below.
        for (; *q >= u'0' && *q <= u'9' && width < 1000; ++q) width = width * 10 + (*q - u'0');
        if (q[0] == u'I' && q[1] == u'6' && q[2] == u'4') q += 3;
        else
            while (*q == u'l' || *q == u'h') ++q;
        // The count is tested before args is read, so a text with too many conversions never reads
        // past the array.
        if (!IsIntegerConversion(*q) || used >= count) {
            // A conversion the arguments cannot serve: the text as it stands.
            size_t n = 0;
            // Copies the format from its start and discards what was already converted, so the
            // reader sees the raw text and not half a result.
            for (; fmt[n] && n + 1 < cap; ++n) out[n] = fmt[n];
            out[n] = 0;
            return;
        }
        char digits[32];
        std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(args[used++]));
        std::u16string number(digits, digits + std::strlen(digits));
        while (static_cast<int>(number.size()) < width) {
            // For -42, width 5 gives two leading spaces, a minus flag puts them behind, and a zero
            // flag gives -0042, as the zeros go in after the sign.
            if (minus) number.push_back(u' ');
            else if (zero && !number.empty() && number[0] == u'-') number.insert(1, 1, u'0');
            else number.insert(0, 1, zero ? u'0' : u' ');
        }
        text += number;
        // Leaves p on the conversion letter; the loop's own step then moves past it.
        p = q;
    }
    // One place is kept for the terminator, which fits because cap is at least 1 here.
    const size_t n = text.size() < cap - 1 ? text.size() : cap - 1;
    std::memcpy(out, text.data(), n * sizeof(char16_t));
    out[n] = 0;
}

// Signed, so it is negative after a loss. OnExperience sets it for each record it accepts, also
// when no line is shown.
int64_t g_i64LastExpGain = 0;
// Selects the text for a gain with a bonus in OnExperience, where 7 to 10 have one.
int g_nCurrentEventKind = 0;
// Nonzero lets OnMoney add the bonus amount to its line.
uint8_t g_bPremiumSwitch = 0;

void OnCharacterBlock(const PKT_SC_80& r) {
    g_MyInfoState.OnCharacterInfo(r);
    // The quests the new level offers are marked again over their NPCs.
    RefreshNpcQuestMarks();
}

void OnHitAndSpellPoints(const PKT_MY_HP_SP& r) {
    // Only the text line depends on the grade and the switch; the record is applied for everyone.
    if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3 && g_bDevMsg.Get()) {
        char16_t text[128];
        const int args[2] = {r.Get<int32_t>(12), r.Get<int32_t>(16)};
        FormatWithInts(text, 128, u"MyHP -> %d / MySP -> %d ", args, 2);
        Line(text, 50, 100, 50);
    }
    g_MyInfoState.OnHpMp(r);
}

void OnExperience(const PKT_SC_91& r) {
    if (!g_MyInfoState.m_bLoaded) return;
    MyInfoState& s = g_MyInfoState;
    // The record brings totals and not gains, so the change is measured before SetLevelAndExp
    // takes the record in. With 1000 stored and 1250 received, the line shows 250.
    const int64_t change = Difference64(r.Get<int64_t>(16), s.m_i64Exp);
    const int32_t bonus = r.Get<int32_t>(36);
    g_i64LastExpGain = change;
    if (change > 0 && bonus == 0) {
        const bool bonusMap = g_MyStage.m_nCountdownTheme == g_nTheme;
        Line(TextWith(bonusMap ? 1074011 : 1074009, {change}).c_str(), 50, 255, 50);
    } else if (change < 0) {
        Line(TextWith(1074012, {change}).c_str(), 255, 50, 50);
    } else if (change > 0 && bonus > 0) {
        int textId = 0;
        switch (g_nCurrentEventKind) {
            case 7: textId = 1074010; break;
            case 8: textId = 1015525; break;
            case 9: textId = 1074614; break;
            case 10: textId = 1074625; break;
            default: break;
        }
        // A gain with a bonus under an event kind without a text shows no line, but the experience
        // is still stored below.
        if (textId) Line(TextWith(textId, {change, bonus}).c_str(), 50, 255, 50);
    }
    s.SetLevelAndExp(r);
    // The two pets: the first in equipment slot 10 (its object heads the first pet pool), the
    // second in slot 15 (the second pool's). Each record keeps its level, its packed stat word
    // and then its experience, as the equipment list fills them.
    jObject_PET* firstPet = g_pProject ? g_pProject->GetPet(0) : nullptr;
    jObject_PET* secondPet = g_pProject ? g_pProject->GetSecondPoolPet(0) : nullptr;
    struct PetExp {
        int slot, offset;
        int32_t* stored;
        jObject_PET* object;
        int gainText, lossText;
    } pets[2] = {{10, 24, &s.m_PetInfo.m_nPetValue3, firstPet, 1113023, 1113024},
                 {15, 28, &s.m_PetInfo2.m_nPet2Value3, secondPet, 1113128, 1113129}};
    for (const PetExp& p : pets) {
        const int32_t now = r.Get<int32_t>(p.offset);
        // An empty equipment slot or a value of 0 leaves the stored experience as it was, so a 0
        // is never reported as a loss.
        if (s.m_aEquip[p.slot].nItemID <= 0 || now == 0) continue;
        // Widened before subtracting, so two distant 32-bit values cannot overflow.
        const int64_t diff = static_cast<int64_t>(now) - *p.stored;
        if (diff > 0) Line(TextWith(p.gainText, {diff}).c_str(), 50, 255, 50);
        else if (diff < 0) Line(TextWith(p.lossText, {diff}).c_str(), 255, 50, 50);
        *p.stored = now;
        // The pet windows and the pet's tooltip show the experience of the pet in the world.
        if (p.object && p.object->m_bActive) p.object->m_nExp = now;
    }
}

void OnPointsChange(const PKT_SC_94& r) {
    // During a stage change the whole record is skipped, OnFameAdd included, and not just the
    // line.
    if (g_MyStage.m_bChangingStage) return;
    const int32_t change = r.Get<int32_t>(12);
    // Shows the size of the change: -30 appears as 30 with the loss text. Widening before the
    // negation keeps the lowest 32-bit value valid. A change of 0 also takes the loss text.
    const int64_t shown = change > 0 ? change : -static_cast<int64_t>(change);
    Line(TextWith(change > 0 ? 1065025 : 1065026, {shown}).c_str(), 255, 255, 255);
    g_MyInfoState.OnFameAdd(r);
}

void OnEquipment(const PKT_SC_101& r) {
    g_MyInfoState.OnEquipmentList(r);
    // One sync datagram, built as the entry's broadcast builds it.
    if (g_pMyPlayer) {
        PKT_UDP_PLAYER_SYNC sync;
        if (g_MyStage.BuildPlayerSync(g_nMyPlayerIndex, sync)) g_UdpClient.SendPlayerSync(&sync);
    }
    g_MessengerServer.SendLogin();
    // The solo dialog is tested first, so if both were visible only the suction would start.
    if (CVLKeeper* game = g_pVLKeeper) {
        if (game->m_SoloDialog.IsVisible()) game->m_SideA.StartSuction(200);
        else if (game->m_DuelDialog.IsVisible()) game->SendRelayState(game->m_bSideA ? 10 : 22);
    }
    // The item wear check that follows names no rule of its own, so none runs here.
}

void OnMoney(const PKT_SC_107& r) {
    PlayEffectSound(405, u"sound/Ui_Effect/UI_itempickup.wav", 0, 0);
    MyInfoState& s = g_MyInfoState;
    const int64_t money = r.Get<int64_t>(12), bonus = r.Get<int64_t>(20);
    // Needs the old total, which is why ApplyMoney comes last in this handler.
    const int64_t change = Difference64(money, s.m_i64Money);
    std::u16string line;
    if (change < 0) {
        // The amount lost: its size, taken without overflow.
        const uint64_t lost = 0 - static_cast<uint64_t>(change);
        // For a change of -500 the unsigned negation gives 500, the amount the text shows.
        line = TextWith(1071003, {static_cast<int64_t>(lost)});
        if (CVLKeeper* game = g_pVLKeeper; game && game->m_SoloDialog.IsVisible()) {
            game->AddSoloMessage(line.c_str(), 0xFF7FFF7Fu);
            char16_t total[40];
            FormatThousands(money, total);
            char16_t text[256];
            FormatWithText(text, 256, GetStringText(1071006), total);
            game->AddSoloMessage(text, 0xFFFF7F7Fu);
        }
    } else if (change > 0) {
        line = TextWith(1071004, {change});
        // The bonus joins the same line, and only on a gain while the premium switch is on.
        if (g_bPremiumSwitch && bonus > 0) line += TextWith(1050976, {bonus});
    }
    Line(line.c_str(), 255, 255, 50);
    s.ApplyMoney(r);
}

void OnEffectItemUsed(const PKT_TORCHLIGHT_START& r) {
    // Applied first and without conditions, since PlayItemEffect may return early when there is no
    // map or the item has no effect.
    g_MyInfoState.ApplyTorchLit(r);
    PlayItemEffect(r.Get<int32_t>(12), r.Get<int16_t>(16), r.Get<int16_t>(18), r.Get<int32_t>(20));
}

// Only records of kind 17 do anything. The sub-kind then selects the work: a burst from the table,
// a timer on another player for 5, or for 125 and 126 both a burst and an effect above the user.
void PlayItemEffect(int32_t userIndex, int x, int y, int32_t itemId) {
    if (!g_pProject || !g_pProject->m_pMap) return;
    const ItemRec8800000* rec = g_ItemManager.FindItem8800000(itemId);
    // Kind and sub-kind are the record's first two 32-bit fields after its sex byte; the effect
    // value is the float that follows them.
    if (!rec || static_cast<int32_t>(rec->d1) != 17) return;
    const int subKind = rec->baseValue;
    float value;
    // Copies the bits of d2 into the float; an assignment would convert the stored integer's value
    // instead.
    std::memcpy(&value, &rec->d2, sizeof value);
    // The effect kinds of the firework sub-kinds, and the motion each flies with.
    struct Burst {
        int subKind, kind, motion;
    };
    constexpr Burst kBursts[] = {{3, 101, 101}, {6, 130, 130}, {7, 131, 131},
                                 {8, 132, 132}, {125, 185, 130}, {126, 188, 130}};
    for (const Burst& b : kBursts) {
        if (b.subKind != subKind) continue;
        // The range test comes before the cast because converting a float outside int's range is
        // undefined; NaN fails it too and gives 0. A value of 7 makes 7 / 2 = 3 effects.
        const int n = (value >= -2147483648.0f && value < 2147483648.0f ? static_cast<int>(value) : 0) / 2;
        for (int i = 0; i < n; ++i) {
            // Gives -150 to 149, the sideways shift of both the start and the target.
            const int spread = plat::Rand() % 300 - 150;
            jObject_Effect* e = g_MyStage.SpawnEffect(GetEffectSprite(b.kind), GetEffectMotion(b.motion), b.kind, 0,
                                                       x + spread, y - 30, 0, 1);
            // A failed spawn ends the whole burst, so the remaining effects are not tried.
            if (!e) break;
            // With x = 500 and a spread of 100 the effect starts at 600 and heads for somewhere
            // from 450 to 749. The target must be set before GetAngleTo reads it.
            e->m_fTargetX = static_cast<float>(x - 150 + plat::Rand() % 300 + spread);
            e->m_fTargetY = static_cast<float>(y - 330 - plat::Rand() % 300);
            e->SetAngle(e->GetAngleTo(e->m_fTargetX, e->m_fTargetY) - 90.0f);
            e->m_fSpeed = subKind == 3 ? 15.0f : static_cast<float>(11 + plat::Rand() % 4);
            // Each later effect gets 80 more: the first lives 40 to 119, the third 200 to 279, so
            // the burst does not end all at once.
            e->m_nLife = 40 + plat::Rand() % 80 + 80 * i;
        }
    }
    // The local player is ruled out by index and again by pointer before the cast, because its
    // object is a jObject_MyPlayer and not a jObject_Player.
    if (subKind == 5 && userIndex != g_nMyPlayerIndex) {
        if (jObject* p = g_MyStage.FindPlayer(userIndex, 1); p && p != g_pMyPlayer)
            static_cast<jObject_Player*>(p)->m_nFireworkTimer = 200;
    }
    if (subKind == 125 || subKind == 126) {
        // The cast gives both branches one pointer type. The result may be null, in which case the
        // overhead effect is left out.
        jObject* user = userIndex == g_nMyPlayerIndex ? static_cast<jObject*>(g_pMyPlayer) : g_MyStage.FindPlayer(userIndex, 1);
        const int kind = subKind == 125 ? 2270 : 2272;
        if (user)
            g_MyStage.SpawnEffect(GetEffectSprite(kind), GetEffectMotion(kind), kind, 0, user->GetX(), user->GetY() - 200,
                                  0, user->GetDirection());
    }
}

// Shows progress for each goal that asks for this item in quests whose state is 1. It changes no
// quest data, and it counts from the inventory as it stands, so a new item must be stored before
// the call.
void ReportCollectQuestProgress(int32_t itemId) {
    MyInfoState& s = g_MyInfoState;
    for (const auto& [questId, quest] : s.m_QuestData) {
        if (quest.state != 1) continue;
        const int goals = QuestScriptInt("getGoalItemKind", questId);
        // Goals are numbered from 1, and at most 100 are asked for, however many the script
        // reports.
        for (int i = 1; i <= goals && i <= 100; ++i) {
            const std::u16string name = QuestScriptText("getName", questId);
            const int32_t goal = QuestScriptInt("getGoalItem", questId, i);
            const int need = QuestScriptInt("getGoalItemCount", questId, i);
            if (goal != itemId || goal <= 0 || need <= 0) continue;
            const int tab = g_ItemManager.GetInvenTab(goal, -1);
            int64_t count = 0;
            // Tabs count from 1 while the pages count from 0. A tab outside the range leaves the
            // count at 0, and the line still appears. Stacks in several slots are added up.
            if (tab >= 1 && tab <= MyInfoState::kInvenPages)
                for (const _ITEM_INFO& it : s.m_aInven[tab - 1])
                    if (it.nItemID == goal) count += it.sCount;
            // Reaching the goal is still reported, going past it is not: with 10 needed, the tenth
            // item shows 10 / 10 and the eleventh shows nothing.
            if (count > need) continue;
            const char16_t* itemName = g_ItemManager.GetName(goal);
            const std::u16string line = name + u" - (" + (itemName ? itemName : u"") + u")  " + Decimal(count) + u" / " +
                                        Decimal(need) + u"\n";
            Line(line.c_str(), 255, 255, 50);
        }
    }
}
