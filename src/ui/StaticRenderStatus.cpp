// The status window's values: each id places one value of the sheet, centred with outline in
// white unless its drawing says otherwise, in the font the window selected before its controls.
#include "ui/StaticRenderStatus.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/MousePosition.h"
#include "data/DataLookups.h"
#include "features/CTaehwaLinkBuff.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "scenes/MyResource.h"
#include "tables/StringTbl.h"
#include "ui/GameChecks.h"
#include "ui/StaticRenderCaptions.h"

uint8_t g_bViewOtherInfo = 0;
uint8_t g_bViewOtherEquip = 0;
StatusSheetValues g_OtherSheet;

// Clears both flags but leaves g_OtherSheet filled. DrawById picks its source by the first flag on
// each draw, so the old values simply stop being read.
void EndInspectMode() { g_bViewOtherInfo = g_bViewOtherEquip = 0; }
int32_t g_anOtherEquipGreyed[25] = {};
int32_t g_anOtherEquipOverlay[25] = {};
uint8_t g_bSoulSheetMode = 0;
std::vector<SheetChoiceEntry> g_SheetChoiceList;
// -1 stands for no choice; ChoiceText takes every negative key that way.
int32_t g_nSheetChoiceKey = -1;

namespace status_sheet {

constexpr uint32_t kRed = 0xFFFF0000u, kSoftRed = 0xFFFF3232u, kBlue = 0xFF5064FFu;

struct Pen {
    int x, y;
};

// Narrow digits and signs widened for the font manager.
void Widen(const char* in, char16_t* out, size_t cap) {
    // cap counts the terminator and must be at least 1: with 64, up to 63 characters are copied
    // and the rest is cut.
    size_t i = 0;
    // The cast through unsigned char keeps bytes above 127 from being sign-extended into units
    // such as 0xFFE9 where char is signed.
    for (; in[i] && i + 1 < cap; ++i) out[i] = static_cast<unsigned char>(in[i]);
    out[i] = 0;
}

// Passes on DrawText's result, which Stat and Rating, through Number, add to x as the width of
// what was just drawn.
int Put(int x, int y, const char* text, uint32_t style, uint32_t colour) {
    char16_t wide[64];
    Widen(text, wide, 64);
    return g_pFontManager->DrawText(x, y, wide, style, 1.0f, colour, 255, 0xFF000000u);
}

int Number(int x, int y, const char* format, long long v, uint32_t style = kStyleCentredOutlined,
           uint32_t colour = kWhiteText) {
    char text[48];
    std::snprintf(text, sizeof text, format, v);
    return Put(x, y, text, style, colour);
}

bool Inspect() { return g_bViewOtherInfo != 0; }

void Text(int x, int y, const char16_t* text) {
    g_pFontManager->DrawText(x, y, text, kStyleCentredOutlined, 1.0f, kWhiteText, 255, 0xFF000000u);
}

// Gives null when the holder lookup finds no such name, so callers test the result before drawing.
jSprite* Resource(const char16_t* name) {
    const MyResource::Holder* h = g_MyResource.FindHolder(name);
    return h ? h->pSprite : nullptr;
}

// Stats 1-4: the base value, then the bonus in red after it. Stat 2 shows only a bonus above 0.
void Stat(const StatusSheetValues& v, int index, Pen o) {
    // The returned width places the bonus: a base value 20 pixels wide puts it at x + 23.
    const int w = Number(o.x, o.y, "%d", v.asStat[index], kStyleOutlined);
    const int bonus = v.asStatBonus[index];
    if (bonus == 0 || (index == 1 && bonus < 0)) return;
    char text[24];
    if (Inspect()) std::snprintf(text, sizeof text, "+%d", bonus);
    else std::snprintf(text, sizeof text, "%c%d", bonus > 0 ? '+' : '-', bonus < 0 ? -bonus : bonus);
    Put(o.x + w + 3, o.y, text, kStyleOutlined, kRed);
}

// 10021 and 10022: the range, coloured by the ladder of its maximum, then the bonus sum.
void Range(CGUIStatic& s, const StatusSheetValues& v, bool attack, Pen o) {
    const int32_t lo = attack ? v.nAttackMin : v.nDefenceMin, hi = attack ? v.nAttackMax : v.nDefenceMax;
    const int16_t signedPart = attack ? v.sAttackBonus : v.sDefenceBonus;
    const uint16_t* parts = attack ? v.awAttackBonus : v.awDefenceBonus;
    // The attack ranks its maximum as an unsigned 32-bit number, the defence the low 16 bits.
    const uint32_t rank = attack ? static_cast<uint32_t>(hi) : static_cast<uint16_t>(hi);
    // A defence maximum of 66000 ranks as 464 and stays white, while the same attack maximum gets
    // the top colour.
    const uint32_t colour = SheetLadderColour(rank);
    char text[48];
    // Equal ends collapse into one number: 120 and 120 give "120", 100 and 120 give "100 ~ 120".
    if (lo == hi) std::snprintf(text, sizeof text, "%d", lo);
    else std::snprintf(text, sizeof text, "%d ~ %d", lo, hi);
    Put(o.x, o.y, text, kStyleOutlined, colour);
    // The signed part alone opens the bonus only when it is above 0, yet a negative one still
    // enters the sum: -5 with parts 8, 0 and 0 gives 3.
    const bool any = signedPart > 0 || parts[0] || parts[1] || parts[2];
    if (!any) return;
    const long long sum = static_cast<long long>(signedPart) + parts[0] + parts[1] + parts[2];
    if (Inspect() || lo == hi) std::snprintf(text, sizeof text, "+%lld", sum);
    else std::snprintf(text, sizeof text, "%c%lld", sum > 0 ? '+' : '-', sum < 0 ? -sum : sum);
    // Placed from the control's width and not from the drawn text, so the bonus does not move when
    // the range gets longer.
    Put(o.x + s.m_width + 3, o.y, text, kStyleOutlined, kRed);
}

// The rating's second part: the items' rating parts decide which form the bonus takes.
void Rating(const StatusSheetValues& v, Pen o) {
    // A negative rating is kept off the ladder, where the unsigned cast would make it a huge
    // number with the top colour.
    const uint32_t colour = v.nRating < 0 ? kWhiteText : SheetLadderColour(static_cast<uint32_t>(v.nRating));
    const int w = Number(o.x, o.y, "%d", v.nRating, kStyleOutlined, colour);
    const int x = o.x + w + 3;
    const int c1 = v.abyEquipGrade[11], c2 = v.abyEquipGrade[20];
    // The sums A and B over the slots 1, 2, 11, 13 and 20 come from the item data, which holds no
    // rating parts yet: both count as 0.
    const long long a = 0, b = 0;
    const long long r0 = v.wRatingBase;
    if (Inspect()) {
        if (r0 == 0) return;
        if (a < 1) {
            // With a and b at 0 the base has to exceed the grade of slot 11: base 12 with grade 4
            // shows +8, base 4 with grade 4 shows nothing.
            if (b < 1 && r0 - c1 <= 0) return;
            Number(x, o.y, "+%lld", r0 - c1 + b, kStyleOutlined, kRed);
        } else {
            Number(x, o.y, "+%lld", r0 - c1 + (c1 ? b : 0), kStyleOutlined, kSoftRed);
        }
        return;
    }
    // Widened before adding, so the sum of the parts cannot overflow 32 bits.
    const long long parts = static_cast<long long>(v.wRatingPart1) + v.wRatingPart2 + v.nRatingPart3 + v.nRatingPart4;
    const long long t = parts + r0;
    // Parts that cancel the base exactly give no bonus text at all.
    if (t == 0) return;
    if (t < 0) {
        // The format has no sign of its own because a negative number brings its minus with it.
        Number(x, o.y, "%lld", t, kStyleOutlined, kBlue);
        return;
    }
    // t is above 0 here. When the parts add nothing, the base has to carry the bonus, and the
    // grades of slots 11 and 20 both come off. Base 10 with parts of -2 makes t 8, shown as +8
    // when both grades are 0.
    if (a < 1 && parts <= 0) {
        if (b < 1 && r0 - c1 <= 0) return;
        Number(x, o.y, "+%lld", b + t - c1 - c2, kStyleOutlined, kRed);
        return;
    }
    // The parts are above 0 here, since a is 0, and just the grade of slot 11 comes off: base 10
    // and parts of 5 with grade 0 give +15.
    const long long amount = t - c1 + b;
    if (v.abyEquipFlag[11] && amount < 0) Number(x, o.y, "%lld", amount, kStyleOutlined, kBlue);
    else Number(x, o.y, "+%lld", amount, kStyleOutlined, kSoftRed);
}

// 10035: the soul gauge, 56 pixels at most; a maximum of 0 or less shows an empty bar.
void SoulGauge(const StatusSheetValues& v, Pen o) {
    jSprite* bar = Resource(u"spr_VLM_Char_ExpSp_Bar.spr");
    if (!bar) return;
    float width = 0.0f;
    // 25 of 100 gives 14 pixels. The clamp keeps a value above its maximum from drawing past 56
    // and a negative one from giving a negative width. The test on the maximum also keeps the
    // division away from 0.
    if (v.nGaugeMax > 0) width = std::clamp(static_cast<float>(v.nGaugeValue) / v.nGaugeMax * 56.0f, 0.0f, 56.0f);
    bar->DrawStretch(1, o.x, o.y + 1, static_cast<int>(width), 12, 1, kWhiteText);
}

void TimedBonus(CGUIStatic& s, const StatusSheetValues& v, Pen o) {
    jSprite* bar = Resource(u"spr_VLM_Char_ExpSp_Bar.spr");
    if (!bar) return;
    // An item id of at least 1 counts as a filled slot. The capacity is never below 1800, so the
    // division that follows cannot meet a zero.
    const int capacity = SheetTimedBonusCapacity(v.nLevel, v.anEquip[18] >= 1);
    // Computed in double and cut to a whole percent: 100 seconds of 1800 are 5.55 and become 5.
    const int percent = static_cast<int>(static_cast<double>(v.nTimedBonusSec) / capacity * 100.0);
    bar->DrawPercent(s.m_nButtonState, o.x, o.y, 0.0f, 0.0f, static_cast<float>(percent), 100.0f, kWhiteText);
}

// 10042: the stored point is itself brought into 0-10000 when the drawing finds it outside.
void PvpPoint(Pen o) {
    // A reference to the stored value, because the sheet values in DrawById are a copy and a
    // correction made there would be lost when the draw ends.
    int32_t& stored = Inspect() ? g_OtherSheet.nPvpPoint : g_MyInfoState.m_nPvpPoint;
    stored = std::clamp(stored, 0, 10000);
    Number(o.x + 45, o.y, "%d", stored);
    Put(o.x + 91, o.y, "10000", kStyleCentredOutlined, kWhiteText);
}

// 10026-10029 and 10106: a help box of one green line below the cursor, in font 6.
void HelpBox(int textId) {
    const char16_t* text = GetStringText(textId);
    SelectFontSlot(6);
    g_pFontManager->MoveBoxPenY(-4);
    g_pFontManager->AddBoxText(text ? text : u"", 0x10000u, 1.0f, 0xFF00FF00u, false);
    g_pFontManager->DrawTextBox(g_nMouseX, g_nMouseY + 30, false, false, false);
    // Slot 0 is left selected, whatever slot was in use before the box.
    SelectFontSlot(0);
}

// 10041 of dialog 71542: the hint while the cursor is on its button 71499.
void ButtonHint(CGUIStatic& s) {
    // Looked up on each draw; a static without a dialog, or a dialog without this button, shows no
    // hint.
    CGUIButton* button = s.m_pDialog ? s.m_pDialog->GetButton(71499) : nullptr;
    if (!button || !button->ContainsPoint(g_nMouseX, g_nMouseY)) return;
    SelectFontSlot(0);
    const char16_t* text = GetStringText(1043048);
    g_pFontManager->ClearQueueAndAddBoxText(text ? text : u"", 1u, 1.0f, 0xFF32FA32u);
    g_pFontManager->DrawTextBox(g_nMouseX + 30, g_nMouseY + 10, false, false, false);
    SelectFontSlot(0);
}

// 10030 and 10056: the tab picture of the window's form at the dialog's top.
void FormTab(CGUIStatic& s, bool secondForm) {
    const bool link = s.m_nID == 10056;
    // The two second-form pictures differ by id; in the first form both ids take Dialog_char.spr.
    const char16_t* name = secondForm ? (link ? u"Dialog_taehwaLink_buff_info.spr" : u"Dialog_Char_VLM.spr") : u"Dialog_char.spr";
    jSprite* tab = Resource(name);
    if (!tab || !s.m_pDialog) return;
    // Frame 2 is for 10030 while the link tab flag is set; 10056 stays on frame 1 either way.
    const int frame = !link && g_bTaehwaLinkTab ? 2 : 1;
    // x follows the static, but y is the dialog's top alone, so the static's own y has no effect.
    tab->Draw(frame, s.m_pDialog->m_x + s.m_x, s.m_pDialog->m_y);
}


// 10008 and 10009: the job text, and the transformed one with the title of the local player.
void JobText(const StatusSheetValues& v, Pen o) {
    std::u16string job;
    GetJobName(job, v.acJob[0], v.acJob[1], v.acJob[2], v.acJob[3]);
    Text(o.x + 28, o.y, job.c_str());
}

// The transformed job title is the job-growth name with the transform value as the second
// step's branch.
std::u16string StaticRenderStatusJobTitle(const StatusSheetValues& v, int transform) {
    // Zeroed first, so the result is an empty string if nothing is written into it.
    char16_t name[64] = {};
    FormatJobName(name, std::size(name), v.acJob[0], v.acJob[1], v.acJob[2], v.acJob[3], transform);
    return name;
}

void TransformedJobText(const StatusSheetValues& v, Pen o) {
    std::u16string job;
    // An inspected character has a text just for transform value 1; other values leave it empty.
    // The title is left out because it belongs to the local player.
    if (Inspect()) {
        if (v.cTransform == 1) job = StaticRenderStatusJobTitle(v, 1);
        return Text(o.x + 60, o.y, job.c_str());
    }
    job = StaticRenderStatusJobTitle(v, v.cTransform);
    if (g_pMyPlayer && g_pMyPlayer->m_szTitle[0]) {
        const char16_t* title = g_pMyPlayer->m_szTitle;
        // The search is bounded, so a title with no terminator in its first kTitleUnits units is
        // cut there instead of being read further.
        const char16_t* end = std::find(title, title + jObject_MyPlayer::kTitleUnits, u'\0');
        job += u'-';
        job.append(title, end);
    }
    Text(o.x + 70, o.y, job.c_str());
}

// 10048: the hint while nothing is chosen, else the chosen entry's name, wrapped at 170.
void ChoiceText(Pen o) {
    SelectFontSlot(0);
    const char16_t* text = nullptr;
    if (g_nSheetChoiceKey <= -1) {
        text = GetStringText(1022205);
    } else {
        // A key without an entry, or an entry that is disabled or unnamed, leaves the text null:
        // nothing is drawn then, not even the hint.
        const auto it = std::find_if(g_SheetChoiceList.begin(), g_SheetChoiceList.end(),
                                     [](const SheetChoiceEntry& e) { return e.nKey == g_nSheetChoiceKey; });
        if (it != g_SheetChoiceList.end() && it->byEnable != 0 && it->byEnable != '0' && !it->name.empty())
            text = it->name.c_str();
    }
    if (text && *text)
        g_pFontManager->DrawTextEx(o.x, o.y - 40, 170.0f, 16.0f, text, kStyleCentredOutlined, 1.0f, kWhiteText, true,
                                   false, false);
}

// StaticTextReady supplies the origin or ends the draw; then the values are gathered and the id
// picks the drawing. Offsets in the cases are relative to that origin.
void DrawById(CGUIStatic& s) {
    StaticOrigin origin;
    if (!StaticTextReady(s, origin)) return;
    const Pen o{origin.x, origin.y};
    // The whole sheet is copied for each static drawn, so a change in the record shows on the next
    // draw without any notice to this code.
    const StatusSheetValues v = Inspect() ? g_OtherSheet : OwnSheetValues();
    const bool loaded = g_MyInfoState.m_bLoaded;
    const bool soul = g_bSoulSheetMode != 0;
    // Decides the weapon slot, the tab picture and whether 10036 and 10037 both show. A missing
    // player counts as the first form.
    const bool secondForm = g_pMyPlayer && g_pMyPlayer->m_bSoul;
    switch (s.m_nID) {
    case 10005:
        if (!loaded) return;
        SelectFontSlot(0);
        return Text(o.x + 60, o.y, v.szName);
    case 10006:
        if (loaded) Text(o.x + 60, o.y, v.szName2);
        return;
    case 10007: Number(o.x, o.y, "%d", v.nLevel); return;
    case 10008: JobText(v, o); return;
    case 10009: TransformedJobText(v, o); return;
    case 10010: Number(o.x, o.y, "%d", v.nMaxHP); return;
    case 10011: Number(o.x, o.y, "%d", v.nHP); return;
    case 10012: {
        long long mp = v.nMaxMP;
        if (Inspect()) mp += static_cast<long long>(g_MyInfoState.m_wSheetBonus1) + g_MyInfoState.m_nSheetBonus2;
        Number(o.x, o.y, "%lld", mp);
        return;
    }
    case 10013: Number(o.x, o.y, "%d", v.nMP); return;
    case 10015: {
        char text[48];
        std::snprintf(text, sizeof text, "%.2f %%", SheetExpPercent(v.nExp, v.nExpNext));
        Put(o.x - 20, o.y, text, kStyleCentredOutlined, kWhiteText);
        return;
    }
    case 10016: Number(o.x, o.y, "%d", v.nFame); return;
    // The ids are consecutive, so the difference is the stat index: 10019 gives 2.
    case 10017: case 10018: case 10019: case 10020: Stat(v, s.m_nID - 10017, o); return;
    case 10021:
        if (soul) return;
        if (!Inspect()) {
            if (!g_pMyPlayer) return;
            // The second form's weapon is read from slot 17, the first form's from slot 0. An id
            // below 1 is an empty slot and shows a plain 0 without range or bonus.
            const int32_t weapon = secondForm ? v.anEquip[17] : v.anEquip[0];
            if (weapon < 1) return (void)Put(o.x, o.y, "0", kStyleOutlined, kWhiteText);
        } else if (v.anEquip[0] < 1) {
            // Inspect mode tests slot 0 alone, whichever form the local player is in.
            return (void)Put(o.x, o.y, "0", kStyleOutlined, kWhiteText);
        }
        Range(s, v, true, o);
        return;
    case 10022:
        if (!soul) Range(s, v, false, o);
        return;
    case 10023:
        if (!soul) Rating(v, o);
        return;
    case 10024: Number(o.x - 45, o.y, "%d", v.wStatPoints); return;
    case 10025:
        if (!loaded) return;
        SelectFontSlot(0);
        return Text(o.x + 35, o.y - 12, g_MyInfoState.m_szName);
    case 10032:
        if (g_pMyPlayer) Number(o.x + 26, o.y, "%d", v.sSoulLevel);
        return;
    case 10033: case 10034: case 10038:
        // 10033 and 10034 take extras 0 and 1, and 10038 takes 4; extras 2 and 3 belong to 10036
        // and 10037.
        if (!soul) Number(o.x + 26, o.y, "+%d", v.asExtra[s.m_nID == 10038 ? 4 : s.m_nID - 10033]);
        return;
    case 10035: SoulGauge(v, o); return;
    case 10036: case 10037: {
        if (soul) return;
        // In the first form one of the two lines shows: 10037 with extra 3 for a first job of 3 or
        // 8, 10036 with extra 2 for the others. The second form shows both.
        const bool job38 = v.acJob[0] == 3 || v.acJob[0] == 8;
        if (secondForm || (s.m_nID == 10036 ? !job38 : job38))
            Number(o.x + 26, o.y, "+%d", v.asExtra[s.m_nID == 10036 ? 2 : 3]);
        return;
    }
    case 10039:
        if (!soul && loaded) TimedBonus(s, v, o);
        return;
    case 10042: PvpPoint(o); return;
    case 10048: ChoiceText(o); return;
    case 10026: case 10106: HelpBox(1090140); return;
    case 10027: HelpBox(1090137); return;
    case 10028: HelpBox(1090142); return;
    case 10029: HelpBox(1090136); return;
    case 10030: case 10056: FormTab(s, secondForm); return;
    case 10041: ButtonHint(s); return;
    case 10058: case 10059: case 10060: case 10061: case 10062:
        // The id offset is the link value's index, 0 for 10058 up to 4 for 10062.
        if (!soul && g_pTaehwaLinkBuff) Number(o.x + 26, o.y, "+%d", g_pTaehwaLinkBuff->GetLinkValue(s.m_nID - 10058));
        return;
    default: return;
    }
}

}  // namespace status_sheet

StatusSheetValues OwnSheetValues() {
    const MyInfoState& m = g_MyInfoState;
    StatusSheetValues v;
    // Assigns just the base part, so the combat values come over in one step and the sheet's own
    // members keep their defaults until they are set below.
    static_cast<SheetCombatValues&>(v) = m.m_SheetCombat;
    // Copies 19 of the 20 units; the last stays 0 from the initialiser and ends a name that fills
    // the buffer.
    std::memcpy(v.szName, m.m_szName, sizeof v.szName - sizeof(char16_t));
    std::memcpy(v.szName2, m.m_szName2, sizeof v.szName2);
    v.nLevel = m.m_byLevel;
    // Jobs 1-4: the first two and the two further steps of the record.
    v.acJob[0] = m.m_cJob1, v.acJob[1] = m.m_cJob2, v.acJob[2] = m.m_cField04, v.acJob[3] = m.m_cField05;
    v.cTransform = m.m_cTransformer;
    v.nMaxHP = m.m_nMaxHP, v.nHP = m.m_nHP, v.nMaxMP = m.m_nMaxMP, v.nMP = m.m_nMP;
    v.nExpNext = m.m_i64ExpMax, v.nExp = m.m_i64Exp;
    v.nFame = m.m_nFame;
    std::copy(std::begin(m.m_asStat), std::end(m.m_asStat), v.asStat);
    v.nAttackMin = m.m_lAttackMin, v.nAttackMax = m.m_lAttackMax;
    v.wStatPoints = m.m_wStatPoint;
    v.sSoulLevel = m.m_sVLMLevel;
    // The soul values of message 611: five extras, then the gauge and its maximum.
    v.asExtra[0] = m.m_sField30, v.asExtra[1] = m.m_sField31, v.asExtra[2] = m.m_sField32;
    v.asExtra[3] = m.m_sField33, v.asExtra[4] = m.m_sField34;
    v.nGaugeValue = m.m_nField35, v.nGaugeMax = m.m_nField36;
    v.nPvpPoint = m.m_nPvpPoint;
    for (int i = 0; i < 25; ++i) v.anEquip[i] = m.m_aEquip[i].nItemID;
    v.nMoney = m.m_i64Money;
    return v;
}

// Tested from the top down, so the first bound reached wins: 1600 is below 1875 and 1750 and gets
// the colour of 1500. Another order would hide the higher steps.
uint32_t SheetLadderColour(uint32_t v) {
    if (v >= 2000) return 0xFFCE9AFFu;
    if (v >= 1875) return 0xFF00FFFFu;
    if (v >= 1750) return 0xFF008284u;
    if (v >= 1500) return 0xFF00FF40u;
    if (v >= 1000) return 0xFF9CCF00u;
    return kWhiteText;
}

double SheetExpPercent(int64_t exp, int64_t next) {
    if (exp == 0 || next == 0) return 0.0;
    // Both sides become double before the division, so 250 of 1000 gives 25.0 and not 0. Nothing
    // caps the result: exp above next gives more than 100.
    return 100.0 * static_cast<double>(exp) / static_cast<double>(next);
}

// A filled slot 18 raises the base from 1800 to 5400, and a level from 194 on adds 5400: level 200
// with the slot filled gives 10800, level 193 without it 1800.
int SheetTimedBonusCapacity(int level, bool slot18Filled) { return (slot18Filled ? 5400 : 1800) + (level > 193 ? 5400 : 0); }

void DrawStatusSheetStatic(CGUIStatic& s) { status_sheet::DrawById(s); }
