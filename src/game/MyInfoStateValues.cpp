// The player value messages: the character record, HP and MP, the recomputed statistics,
// attack values, level and experience, fame, PvP points and the VLM values.
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "media/misc/CSystemMsg.h"
#include "net/CUdpClient.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/FieldSenders.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/TitleDetails.h"
#include "gui/GuiEvents.h"
#include "world/jProject.h"

namespace {

// A field of a record: its offset, width and where it goes. The fields of 80 and 96 that
// are stored as sent are rows of these tables; the few with a rule of their own are not.
enum class Width : uint8_t { S8, U8, S16, U16, S32, S64 };
// Store copies by width alone and never checks the member's type, so a row's width must equal the
// member's size: too wide a row overwrites the neighbouring member, too narrow a one leaves old
// bytes in place. S and U of one size copy the same bytes; the sign matters when the member is
// read.
struct ValueField {
    uint16_t offset;
    Width width;
    size_t member;  // offset of the member in MyInfoState
};

// Takes array elements too, so a row can aim at a single entry such as m_asStat[2].
#define VD_AT(m) offsetof(MyInfoState, m)

// Copies one field with no bounds check; StoreAll tests the row against the record size first.
// memcpy is used because a record offset need not suit the type's alignment: the 8-byte experience
// value sits at offset 92.
void Store(MyInfoState& s, const uint8_t* record, const ValueField& f) {
    uint8_t* dst = reinterpret_cast<uint8_t*>(&s) + f.member;
    const uint8_t* src = record + f.offset;
    switch (f.width) {
        case Width::S8:
        case Width::U8: *dst = *src; break;
        case Width::S16:
        case Width::U16: std::memcpy(dst, src, 2); break;
        case Width::S32: std::memcpy(dst, src, 4); break;
        case Width::S64: std::memcpy(dst, src, 8); break;
    }
}

}  // namespace

// offsetof on a class with a base is conditionally supported; g++ gives the member's place.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
namespace {

// Rows for message 80, by byte offset in the record. Bytes 12 to 51 hold the two name texts, which
// OnCharacterInfo converts itself. Offsets without a row, such as 59 or 208, are not stored.
constexpr ValueField kCharacterFields[] = {
    {52, Width::S8, VD_AT(m_cSex)},           {53, Width::U8, VD_AT(m_byLevel)},
    {54, Width::S8, VD_AT(m_cJob1)},          {55, Width::S8, VD_AT(m_cJob2)},
    {56, Width::S8, VD_AT(m_cField04)},       {57, Width::S8, VD_AT(m_cField05)},
    {58, Width::S8, VD_AT(m_cFaction)},       {60, Width::S8, VD_AT(m_cField03)},
    {61, Width::S8, VD_AT(m_cTransformer)},   {64, Width::S32, VD_AT(m_nField06)},
    {68, Width::S32, VD_AT(m_nMaxHP)},        {72, Width::S32, VD_AT(m_nHP)},
    {76, Width::S32, VD_AT(m_nMaxMP)},        {80, Width::S32, VD_AT(m_nMP)},
    {84, Width::S64, VD_AT(m_i64ExpMax)},     {92, Width::S64, VD_AT(m_i64Exp)},
    {100, Width::S32, VD_AT(m_nFame)},        {104, Width::S16, VD_AT(m_sGaugeMax)},
    {106, Width::S16, VD_AT(m_sGauge)},       {108, Width::U8, VD_AT(m_byField48)},
    {109, Width::U8, VD_AT(m_byField49)},     {110, Width::S16, VD_AT(m_asStat[0])},
    {112, Width::S16, VD_AT(m_asStat[1])},    {114, Width::S16, VD_AT(m_asStat[2])},
    {116, Width::S16, VD_AT(m_asStat[3])},    {120, Width::S32, VD_AT(m_lAttackMax)},
    {124, Width::S32, VD_AT(m_lAttackMin)},   {128, Width::S32, VD_AT(m_lField20)},
    {132, Width::S32, VD_AT(m_lField21)},     {136, Width::S32, VD_AT(m_lField22)},
    {140, Width::S32, VD_AT(m_lField23)},     {144, Width::S32, VD_AT(m_lField24)},
    {148, Width::S32, VD_AT(m_lField25)},     {152, Width::S32, VD_AT(m_nField28)},
    {156, Width::S8, VD_AT(m_cField26)},      {157, Width::S8, VD_AT(m_cField27)},
    {158, Width::S8, VD_AT(m_cField29)},      {160, Width::U16, VD_AT(m_wStatPoint)},
    {162, Width::U16, VD_AT(m_wSkillPoint)},  {164, Width::S16, VD_AT(m_sField50)},
    {166, Width::S16, VD_AT(m_sField51)},     {168, Width::S16, VD_AT(m_sField52)},
    {170, Width::S16, VD_AT(m_sField53)},     {172, Width::S16, VD_AT(m_sField54)},
    {174, Width::S16, VD_AT(m_sField55)},     {176, Width::U16, VD_AT(m_wField58)},
    {178, Width::S16, VD_AT(m_sField56)},     {180, Width::S16, VD_AT(m_sField57)},
    {184, Width::S32, VD_AT(m_nPvpPoint)},    {188, Width::S32, VD_AT(m_nPvpLeaguePoint)},
    {192, Width::S32, VD_AT(m_nField16)},     {196, Width::S32, VD_AT(m_nField17)},
    {200, Width::S32, VD_AT(m_nField18)},     {204, Width::S32, VD_AT(m_nField19)},
    {212, Width::S32, VD_AT(m_nField210)},
};

// Rows for message 96. They fill members that message 80 fills too, but from other offsets:
// m_nMaxHP comes from 12 here and from 68 there. Current HP and MP have no row, so a recompute
// leaves them as they are.
constexpr ValueField kStatisticsFields[] = {
    {12, Width::S32, VD_AT(m_nMaxHP)},      {16, Width::S32, VD_AT(m_nMaxMP)},
    {20, Width::S16, VD_AT(m_asStat[0])},   {22, Width::S16, VD_AT(m_asStat[1])},
    {24, Width::S16, VD_AT(m_asStat[2])},   {26, Width::S16, VD_AT(m_asStat[3])},
    {28, Width::S32, VD_AT(m_lAttackMax)},  {32, Width::S32, VD_AT(m_lAttackMin)},
    {36, Width::S32, VD_AT(m_lField20)},    {40, Width::S32, VD_AT(m_lField21)},
    {44, Width::S32, VD_AT(m_lField22)},    {48, Width::S32, VD_AT(m_lField23)},
    {52, Width::S32, VD_AT(m_lField24)},    {56, Width::S32, VD_AT(m_lField25)},
    {60, Width::S32, VD_AT(m_nField28)},    {64, Width::S8, VD_AT(m_cField26)},
    {65, Width::S8, VD_AT(m_cField27)},     {66, Width::S8, VD_AT(m_cField29)},
    {68, Width::U16, VD_AT(m_wStatPoint)},  {70, Width::U16, VD_AT(m_wSkillPoint)},
    {72, Width::S16, VD_AT(m_sField50)},    {74, Width::S16, VD_AT(m_sField51)},
    {76, Width::S16, VD_AT(m_sField52)},    {78, Width::S16, VD_AT(m_sField53)},
    {80, Width::S16, VD_AT(m_sField54)},    {82, Width::S16, VD_AT(m_sField55)},
    {84, Width::U16, VD_AT(m_wField58)},    {86, Width::S16, VD_AT(m_sField56)},
    {88, Width::S16, VD_AT(m_sField57)},
};

// The rows end at byte 35; the byte at 36 is a notice flag that OnVlmValues reads by itself.
constexpr ValueField kVlmFields[] = {
    {12, Width::S16, VD_AT(m_sField30)}, {14, Width::S16, VD_AT(m_sField31)}, {16, Width::S16, VD_AT(m_sField32)},
    {18, Width::S16, VD_AT(m_sField33)}, {20, Width::S16, VD_AT(m_sField34)}, {22, Width::S16, VD_AT(m_sVLMLevel)},
    {24, Width::S32, VD_AT(m_nField35)}, {28, Width::S32, VD_AT(m_nField36)}, {32, Width::S32, VD_AT(m_nField37)},
};

}  // namespace
#pragma GCC diagnostic pop
#undef VD_AT

namespace {

// Both sizes are deduced: N from the table, Size from the record type, so a call cannot pass a
// length that disagrees with its record.
template <size_t N, uint32_t Size>
void StoreAll(MyInfoState& s, const RecordBytes<Size>& r, const ValueField (&fields)[N]) {
    for (const ValueField& f : fields) {
        // The comparisons rely on the order of Width's enumerators, narrow to wide. A new width
        // must be placed by size, or it gets the wrong byte count here.
        const size_t bytes = f.width == Width::S64 ? 8 : f.width >= Width::S32 ? 4 : f.width >= Width::S16 ? 2 : 1;
        // A row that would run past the record is skipped and its member keeps its old value. The
        // S64 row at 92 needs 92 + 8 = 100 bytes.
        if (f.offset + bytes <= Size) Store(s, r.Data(), f);
    }
}

// A narrow text field of the client code page into wide text: the field is cut to its own
// bytes even when it carries no terminator.
void FieldToWide(char16_t* out, int capacity, const uint8_t* field, size_t bytes) {
    // The buffer starts zeroed and at most 63 bytes are copied, so a terminator always remains: a
    // full 20-byte field ends at narrow[20].
    char narrow[64] = {};
    std::memcpy(narrow, field, bytes < sizeof narrow - 1 ? bytes : sizeof narrow - 1);
    AnsiToWide(out, narrow, g_nCodePage, capacity);
}

// Sums of server values wrap at 32 bits as the client's own sums do, rather than overflow.
int32_t Wrapped(int32_t a, int32_t b) {
    // Unsigned addition is defined modulo 2^32, while signed overflow is undefined: 2147483647 + 1
    // gives -2147483648 here.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

constexpr int kCharListDialog = 800100, kCharList = 800101;
constexpr int32_t kAutoMpItems[] = {8843011, 8843019, 8843020, 8843029};

}  // namespace

void MyInfoState::OnCharacterInfo(const PKT_SC_80& r) {
    if (!m_bLoaded) return;
    // m_szName holds two texts of 20 units each, the second starting at unit 20.
    FieldToWide(m_szName, 20, r.Data() + 12, 20);
    FieldToWide(m_szName + 20, 20, r.Data() + 32, 20);
    StoreAll(*this, r, kCharacterFields);
    // Fetched anew with each record, and null without a project, so the copies below are guarded.
    // They must follow StoreAll, which sets the sex and faction they take.
    g_pMyPlayer = g_pProject ? g_pProject->GetMyPlayer() : nullptr;
    if (g_pMyPlayer) {
        g_pMyPlayer->m_byGender = static_cast<uint8_t>(m_cSex);
        g_pMyPlayer->m_byFaction = static_cast<uint8_t>(m_cFaction);
    }
    // The list selects the row of the title whose id the record names (the list's entries hold
    // one title id per row), and shows that title's details as a click on it does; an id no row
    // has selects none.
    if (CGUIDialog* d = FindGameDialog(kCharListDialog))
        if (auto* list = static_cast<CGUIListControl*>(d->GetControl(kCharList, 11))) {
            const std::vector<MyStage::SelectionListEntry>& entries = g_MyStage.m_aSelectionEntries;
            int row = -1;
            // Stops at the shorter of the entries and the list's rows, so the row selected exists
            // in both. The first match wins.
            for (size_t i = 0; i < entries.size() && static_cast<int>(i) < list->GetSize(); ++i)
                if (entries[i].nEntryId == m_nField210) {
                    row = static_cast<int>(i);
                    break;
                }
            if (row >= 0) {
                list->SelectItem(row);
                ShowTitleDetails(*list, row);
            } else {
                g_Log.Write("message 80: no row of list %d has the id %d", kCharList, m_nField210);
            }
        }
    // 49999 is kept, 50000 becomes 0. This has to come after StoreAll, which writes the value as
    // sent.
    if (m_wField58 >= 50000) m_wField58 = 0;
    g_Log.Write("character record (80): level %u, HP %d/%d, MP %d/%d, fame %d", m_byLevel, m_nHP, m_nMaxHP, m_nMP,
                m_nMaxMP, m_nFame);
}

void MyInfoState::OnHpMp(const PKT_MY_HP_SP& r) {
    if (!m_bLoaded) return;
    m_nHP = r.Get<int32_t>(12);
    m_nMP = r.Get<int32_t>(16);
    // The new gauge is compared with the maximum held before this message, so the old value is
    // saved before m_sGaugeMax is overwritten. With an old maximum of 100, a gauge of 100 sets the
    // pop flag, unless the world is still being entered.
    const int16_t before = m_sGaugeMax;
    m_sGauge = static_cast<int16_t>(r.Get<uint16_t>(20));
    if (before == m_sGauge && g_bEnteringWorld == 0) m_bGaugePop = 1;
    m_sGaugeMax = static_cast<int16_t>(r.Get<uint16_t>(22));
    // The product is taken in 64 bits because a maximum above 42949672 times 50 would overflow 32.
    // The division rounds down: with a maximum of 101 the limit is 50, so MP 50 passes and 51 does
    // not. Bonuses are not counted in this maximum.
    if (m_nMP <= static_cast<int64_t>(m_nMaxMP) * 50 / 100) {
        const _ITEM_INFO* page3 = m_aInven[2];
        for (int slot = 0; slot < kInvenSlots; ++slot) {
            const _ITEM_INFO& it = page3[slot];
            bool autoItem = false;
            for (int32_t id : kAutoMpItems) autoItem = autoItem || it.nItemID == id;
            if (autoItem && it.byFlag == 0) {
                // The page is sent counted from 1, so m_aInven[2] is page 3, while the slot counts
                // from 0. The break limits each message to one item use.
                SendItemUse(3, slot);
                break;
            }
        }
    }
    // Sent after the new HP and MP are stored, so the party gets the current values, along with
    // maxima that include the bonuses.
    if (m_abyOpenFlag[0]) {
        PKT_161 report;
        report.Init();
        report.Set<int32_t>(12, g_nMyPlayerIndex);
        report.Set<int32_t>(16, MaxHPWithBonuses());
        report.Set<int32_t>(20, m_nHP);
        report.Set<int32_t>(24, MaxMPWithBonuses());
        report.Set<int32_t>(28, m_nMP);
        g_UdpClient.SendToParty(report.Data());
    }
}

void MyInfoState::OnAttackValues(const PKT_SC_90& r) {
    if (!m_bLoaded) return;
    m_lAttackMax = r.Get<int32_t>(16);
    m_lAttackMin = r.Get<int32_t>(20);
    const int32_t key = r.Get<int32_t>(28);
    // m_nField117 changes only when the key does. From 0 it takes d; a d of 0 or its exact
    // opposite clears it (30 and -30); a negative value is replaced by d; a positive one otherwise
    // stays, so 30 with d 10 remains 30. The 64-bit sum cannot overflow.
    if (key != m_nField28) {
        const int32_t d = r.Get<int32_t>(24);
        int32_t& t = m_nField117;
        if (t == 0) t = d;
        else if (static_cast<int64_t>(t) + d == 0 || d == 0) t = 0;
        else if (t < 0) t = d;
    }
    // Written last, since the test above needs the previous key.
    m_nField28 = key;
}

// m_i64ExpMax is not part of this message and is left unchanged.
void MyInfoState::SetLevelAndExp(const PKT_SC_91& r) {
    if (!m_bLoaded) return;
    m_byLevel = r.Get<uint8_t>(12);
    m_i64Exp = r.Get<int64_t>(16);
}

// The message carries a difference, not a total: a negative one lowers fame, and handling the same
// message twice counts it twice.
void MyInfoState::OnFameAdd(const PKT_SC_94& r) {
    if (!m_bLoaded) return;
    m_nFame = Wrapped(m_nFame, r.Get<int32_t>(12));
}

void MyInfoState::OnStatistics(const PKT_SC_96& r) {
    if (!m_bLoaded) return;
    StoreAll(*this, r, kStatisticsFields);
}

// Clears the time of state 2 alone; the state itself stays set.
void MyInfoState::OnStateReset136(const PKT_SC_136&) {
    if (!m_bLoaded) return;
    if (m_byCharState == 2) m_nCharStateTime = 0;
}

void MyInfoState::OnVlmValues(const PKT_SC_611& r) {
    if (r.Get<uint8_t>(36) != 0) g_SystemMsg.AddMsg(GetStringText(1020017), 0, 255, 0, 1600);
    // The status window draws the VLM level from this record every frame: storing it is the refresh.
    StoreAll(*this, r, kVlmFields);
}

// Unlike fame, this is the new total and replaces the old one.
void MyInfoState::OnPvpPoint(const PKT_SC_723& r) {
    if (!m_bLoaded) return;
    m_nPvpPoint = r.Get<int32_t>(12);
}

void MyInfoState::OnValue904(const PKT_SC_904& r) {
    if (!m_bLoaded) return;
    m_nMsg904Value = r.Get<uint8_t>(12);
}

// Both conditions must hold: the value came from the server's address and names our own index.
// False means MP was left unchanged, either for that reason or because the record is not loaded.
bool MyInfoState::SetMP(int32_t mp, bool fromServerUdp, int32_t playerIndex) {
    if (!m_bLoaded) return false;
    if (!fromServerUdp || playerIndex != g_nMyPlayerIndex) {
        g_Log.Write("MP of player %d from a UDP peer refused: only the server's UDP address speaks for us",
                    playerIndex);
        return false;
    }
    m_nMP = mp;
    return true;
}

int32_t MyInfoState::MaxHPWithBonuses() const {
    int32_t v = m_nMaxHP;
    // The braces widen the timer values to int32_t, as the list needs one element type. The sum is
    // worked out on each call and never stored, so m_nMaxHP stays free of bonuses.
    for (int32_t b : {int32_t{m_wTimer619Value}, int32_t{m_wTimer82Value}, m_nField69, m_nField75}) v = Wrapped(v, b);
    return v;
}

int32_t MyInfoState::MaxMPWithBonuses() const {
    int32_t v = m_nMaxMP;
    for (int32_t b : {int32_t{m_wTimer620Value}, int32_t{m_wTimer83Value}, m_nField66, m_nTimer83Extra}) v = Wrapped(v, b);
    return v;
}
