// Which countdown of the local player an item's buff runs on. Several item ids share one effect
// and so one countdown; the table lists every id range once, sorted, so a lookup is one binary
// search with nothing allocated (it runs for every visible buff icon in every frame).
#include <algorithm>
#include <iterator>

#include "features/CItemProperty.h"
#include "game/MyInfoState.h"
#include "ui/CToolTip.h"

namespace {

// The countdowns, numbered as the table below names them.
enum Timer : uint8_t {
    // Read answers this value with 0, the same result GetBuffTime gives for an id that lies in no
    // range.
    kNone = 0,
    // The numbers run on from 1 and carry no meaning of their own, since Read picks the cell by
    // name. A new enumerator needs its own case in Read, or its ids fall through to the final 0.
    kT620 = 1, kT619, kT83, kT82, kT87, kT88, kT89, kT507, kT508, kT750, kT99, kT843, kT1828, kT1841,
    kT1842,  // five cells, one per item id
    // The two names ending in b are separate countdowns from kT711 and kT712, not aliases: 8871715
    // runs on kT711 while 8871713 runs on kT711b, and Read takes them from different cells.
    kT975, kT711, kT712, kT713, kT711b, kT712b, kTorch, kSpot1, kSpot2, kSpot3, kSpot5, kSpot4, kT777,
    // Each of the four side timers serves two item ids four apart, so 8871461 and 8871465 both
    // show kSide100 and count down together.
    kT645, kT647, kSide100, kSide101, kSide110, kSide111, kT920,
    kLong,  // the plain counter the field server sets to 24,000 or 0
    // The digits match the ids 8872011, 8872021, 8872031 and 8872051, not the array positions:
    // Read maps kProp5 to index 3.
    kProp1, kProp2, kProp3, kProp5,  // the property inventory's four timers
};

// Both ends are inclusive. A single id is written with first equal to last, and {8890267, 8890275}
// covers nine ids that share one countdown.
struct Range {
    int32_t first, last;
    Timer timer;
};

// Sorted by first id; no two ranges overlap (checked by the tests through the edges).
constexpr Range kToolTipBuffTimeRanges[] = {
    {7810511, 7810525, kT645},
    {8840111, 8840112, kTorch},
    {8843211, 8843214, kT87},   {8843221, 8843224, kT88},   {8843231, 8843232, kT89},
    {8843241, 8843244, kT619},  {8843251, 8843253, kT620},  {8843255, 8843255, kT620},
    {8843261, 8843262, kT88},
    {8849032, 8849032, kT99},
    {8855001, 8855005, kT88},
    {8871401, 8871405, kT843},
    {8871411, 8871411, kSpot1}, {8871413, 8871413, kSpot1}, {8871421, 8871421, kSpot2},
    {8871431, 8871431, kSpot3}, {8871441, 8871441, kSpot4}, {8871451, 8871451, kSpot5},
    {8871461, 8871461, kSide100}, {8871462, 8871462, kSide101}, {8871463, 8871463, kSide110},
    {8871464, 8871464, kSide111}, {8871465, 8871465, kSide100}, {8871466, 8871466, kSide101},
    {8871467, 8871467, kSide110}, {8871468, 8871468, kSide111},
    {8871471, 8871471, kLong},
    {8871481, 8871481, kT87},   {8871482, 8871482, kT88},   {8871491, 8871491, kT89},
    {8871501, 8871502, kT777},
    {8871503, 8871504, kT843},
    {8871511, 8871511, kT507},  {8871512, 8871512, kT508},  {8871513, 8871513, kT507},
    {8871514, 8871514, kT508},
    {8871521, 8871521, kT82},   {8871522, 8871522, kT83},   {8871523, 8871523, kT82},
    {8871524, 8871524, kT83},
    {8871531, 8871532, kT89},
    {8871581, 8871581, kT99},  {8871591, 8871591, kT99},
    {8871611, 8871611, kT647},  {8871621, 8871621, kT647},  {8871631, 8871631, kT647},
    {8871641, 8871641, kT647},  {8871651, 8871651, kT647},  {8871661, 8871661, kT647},
    {8871671, 8871671, kT647},
    {8871701, 8871701, kT711},  {8871702, 8871702, kT712},  {8871703, 8871703, kT713},
    {8871704, 8871704, kT712},  {8871705, 8871705, kT619},  {8871706, 8871706, kT620},
    {8871707, 8871708, kT89},   {8871709, 8871709, kT750},  {8871710, 8871710, kT619},
    {8871711, 8871711, kT620},
    {8871713, 8871713, kT711b}, {8871714, 8871714, kT712b}, {8871715, 8871715, kT711},
    {8871716, 8871716, kT712},  {8871717, 8871717, kT711b}, {8871718, 8871718, kT712b},
    {8871719, 8871719, kT843},   {8871720, 8871720, kT87},   {8871721, 8871722, kT1828},
    {8871723, 8871723, kT711b}, {8871724, 8871724, kT712b},
    {8871725, 8871729, kT1842},
    {8871730, 8871733, kT1841},
    {8871734, 8871734, kT711b}, {8871735, 8871735, kT712b}, {8871736, 8871736, kT711b},
    {8871737, 8871737, kT712b}, {8871738, 8871738, kT711b}, {8871739, 8871739, kT712b},
    {8871740, 8871740, kT711b}, {8871741, 8871741, kT975},  {8871742, 8871743, kT1828},
    {8871744, 8871744, kT711b},
    {8872011, 8872011, kProp1}, {8872021, 8872021, kProp2}, {8872031, 8872031, kProp3},
    {8872051, 8872051, kProp5},
    {8874012, 8874012, kT620},  {8874015, 8874015, kT619},
    {8890011, 8890011, kTorch}, {8890021, 8890021, kTorch},
    {8890040, 8890040, kT99},  {8890045, 8890046, kT99},
    {8890048, 8890048, kT87},   {8890049, 8890049, kT88},
    {8890060, 8890061, kT87},   {8890062, 8890063, kT88},   {8890067, 8890069, kT89},
    {8890082, 8890083, kT89},
    {8890099, 8890099, kT87},   {8890100, 8890100, kT88},   {8890118, 8890118, kT89},
    {8890123, 8890124, kT99},
    {8890128, 8890128, kT88},   {8890129, 8890129, kT87},   {8890144, 8890144, kT89},
    {8890145, 8890145, kT87},   {8890146, 8890146, kT88},   {8890158, 8890158, kT89},
    {8890171, 8890171, kT843},   {8890172, 8890173, kT87},   {8890174, 8890174, kT89},
    {8890186, 8890186, kT89},   {8890188, 8890188, kT87},   {8890196, 8890196, kT87},
    {8890198, 8890199, kT89},
    {8890203, 8890203, kT619},  {8890205, 8890205, kT89},   {8890206, 8890206, kT99},
    {8890207, 8890207, kT89},   {8890208, 8890208, kT843},
    {8890212, 8890213, kT87},   {8890214, 8890214, kT89},   {8890216, 8890216, kT87},
    {8890217, 8890217, kT88},   {8890218, 8890218, kT619},  {8890219, 8890219, kT620},
    {8890222, 8890222, kT843},   {8890223, 8890223, kT87},   {8890224, 8890224, kT88},
    {8890225, 8890225, kT89},   {8890226, 8890226, kT87},   {8890229, 8890229, kT619},
    {8890230, 8890230, kT620},  {8890232, 8890232, kT843},   {8890235, 8890235, kT87},
    {8890237, 8890237, kT87},   {8890241, 8890241, kT619},  {8890242, 8890242, kT87},
    {8890243, 8890243, kT843},   {8890245, 8890245, kT88},   {8890246, 8890246, kT87},
    {8890248, 8890248, kT89},   {8890249, 8890249, kT619},  {8890251, 8890252, kT619},
    {8890254, 8890254, kT87},   {8890255, 8890255, kT88},   {8890256, 8890256, kT89},
    {8890260, 8890260, kT619},  {8890261, 8890261, kT87},   {8890262, 8890262, kT88},
    {8890264, 8890264, kT82},
    {8890267, 8890275, kT843},
    {8890277, 8890277, kT87},   {8890278, 8890278, kT88},   {8890279, 8890279, kT89},
    {8890280, 8890280, kT87},   {8890281, 8890281, kT88},   {8890289, 8890289, kT87},
    {8890290, 8890290, kT88},   {8890292, 8890292, kT619},
    {8890297, 8890298, kT87},   {8890299, 8890299, kT89},   {8890300, 8890301, kT87},
    {8890302, 8890302, kT89},   {8890303, 8890303, kT620},  {8890304, 8890304, kT89},
    {8890311, 8890313, kT843},
    {8890320, 8890322, kT87},   {8890323, 8890323, kT89},   {8890326, 8890326, kT99},
    {8890335, 8890335, kT87},   {8890336, 8890336, kT88},   {8890338, 8890338, kT89},
    {8890339, 8890339, kT87},
    {8890361, 8890361, kT87},   {8890362, 8890362, kT619},  {8890363, 8890363, kT89},
    {8890375, 8890375, kT843},   {8890377, 8890377, kT87},   {8890392, 8890392, kT843},
    {8890396, 8890396, kT87},   {8890397, 8890397, kT619},
    {8890401, 8890401, kT843},   {8890402, 8890402, kT87},   {8890404, 8890405, kT843},
    {8890406, 8890406, kT87},   {8890407, 8890407, kT843},   {8890419, 8890419, kT619},
    {8890433, 8890438, kT99},
    {8890447, 8890447, kT87},   {8890450, 8890450, kT711},  {8890451, 8890451, kT619},
    {8890452, 8890452, kT620},  {8890458, 8890458, kT87},
    {8890461, 8890466, kT843},
    {8890473, 8890473, kT89},   {8890474, 8890474, kT619},  {8890475, 8890475, kT87},
    {8890476, 8890476, kT711b},
    {8890507, 8890507, kT89},
    {8890536, 8890536, kT620},  {8890537, 8890538, kT87},   {8890539, 8890539, kT88},
    {8890543, 8890543, kT89},   {8890544, 8890544, kT619},  {8890545, 8890545, kT620},
    {8890548, 8890548, kT87},
    {8890561, 8890561, kT843},   {8890564, 8890564, kT619},  {8890568, 8890568, kT711},
    {8890569, 8890570, kT843},   {8890576, 8890581, kT843},
    {8890594, 8890594, kT619},  {8890595, 8890595, kT87},   {8890596, 8890596, kT88},
    {8890597, 8890597, kT89},
    {8890621, 8890622, kT711b}, {8890636, 8890636, kT843},   {8890641, 8890641, kT711b},
    {8891006, 8891006, kT87},
    {8899134, 8899164, kT920},
    {8991015, 8991016, kT1828},
};

// Compares each range with its predecessor, which is enough for the whole table because the order
// carries over from pair to pair. Touching ranges pass: 8871503 may follow a range ending at
// 8871502, but a second range starting at 8871502 would fail.
constexpr bool SortedApart() {
    for (size_t i = 1; i < std::size(kToolTipBuffTimeRanges); ++i)
        if (kToolTipBuffTimeRanges[i].first <= kToolTipBuffTimeRanges[i - 1].last || kToolTipBuffTimeRanges[i].first > kToolTipBuffTimeRanges[i].last) return false;
    return true;
}
// GetBuffTime depends on this. Its binary search needs ascending first ids, and it then tests one
// candidate only, so an overlapping range would hide ids of the range before it. A row inserted in
// the wrong place stops the build here instead of showing a wrong time.
static_assert(SortedApart(), "the buff id ranges must be sorted and apart");

// Without a property inventory the timer reads as 0, like a buff that is not running. The index is
// not checked, so callers must stay within the array; Read passes 0 to 3.
int32_t Property(int k) {
    return g_pItemProperty ? g_pItemProperty->m_anBuffTimer[k] : 0;
}

// Turns a table entry into the current value of its counter. The item id matters only for kT1842,
// where every item has its own cell; for the other timers all ids of a range, and all ranges
// naming the same timer, read the same value.
int32_t Read(Timer t, int32_t id, const MyInfoState& s) {
    switch (t) {
        case kNone: return 0;
        case kT620: return s.m_nTimer620Time;
        case kT619: return s.m_nTimer619Time;
        case kT83: return s.m_nTimer83Time;
        case kT82: return s.m_nTimer82Time;
        case kT87: return s.m_nTimer87Time;
        case kT88: return s.m_nTimer88Time;
        case kT89: return s.m_nTimer89Time;
        case kT507: return s.m_nTimer507Time;
        case kT508: return s.m_nTimer508Time;
        case kT750: return s.m_nTimer750Time;
        case kT99: return s.m_nField99;
        case kT843: return s.m_nTimer843Time;
        case kT1828: return s.m_nTimer1828Time;
        case kT1841: return s.m_nTimer1841Time;
        // The id becomes an array index here with no bounds check. The table sends 8871725 to
        // 8871729 this way, five ids for five cells, so that range has to start at
        // kTimer1842FirstItem and must not be widened unless the array grows with it.
        case kT1842: return s.m_anTimer1842Time[id - MyInfoState::kTimer1842FirstItem];
        // The cell's name does not follow the enumerator's here, nor for kT99 above, so searching
        // the player state for 975 or 99 as a timer name will not find them.
        case kT975: return s.m_nField103;
        case kT711: return s.m_nTimer711Time;
        case kT712: return s.m_nTimer712Time;
        case kT713: return s.m_nTimer713Time;
        // This is the second cell of the 711 pair. Swapping it with m_nTimer711Time would compile
        // without complaint and show the wrong countdown for both groups of ids.
        case kT711b: return s.m_nTimer711Time2;
        case kT712b: return s.m_nTimer712Time2;
        case kTorch: return s.m_nTorchTime;
        case kSpot1: return s.m_nSpotTime1;
        case kSpot2: return s.m_nSpotTime2;
        case kSpot3: return s.m_nSpotTime3;
        case kSpot5: return s.m_nSpotTime5;
        case kSpot4: return s.m_nSpotTime4;
        case kT777: return s.m_nTimer777Time;
        case kT645: return s.m_nTimer645Time;
        case kT647: return s.m_nTimer647Time;
        case kSide100: return s.m_nSideSpotTime100;
        case kSide101: return s.m_nSideSpotTime101;
        case kSide110: return s.m_nSideSpotTime110;
        case kSide111: return s.m_nSideSpotTime111;
        case kT920: return s.m_nTimer920Time;
        case kLong: return s.m_nLongBuffTime;
        case kProp1: return Property(0);
        case kProp2: return Property(1);
        case kProp3: return Property(2);
        case kProp5: return Property(3);
    }
    // Reached only if t holds a value with no case above. The switch has no default, which lets a
    // compiler that checks enum switches report an enumerator left out of it.
    return 0;
}

}  // namespace

// Returns the raw counter, not minutes, and 0 both for an id without a countdown and for one that
// has run out, so callers cannot tell the two apart. ShowBuffTip divides by 40 and by 60 and adds
// 1: a counter of 24,000 gives 10, shown as 11.
int32_t CToolTip::GetBuffTime(int32_t itemId) const {
    const Range* end = std::end(kToolTipBuffTimeRanges);
    // Finds the first range that starts after itemId, so the only range that can hold the id is
    // the one just before it. For 8871502 the search stops at {8871503, 8871504}, and the step
    // back lands on {8871501, 8871502}, which is kT777.
    const Range* r = std::upper_bound(std::begin(kToolTipBuffTimeRanges), end, itemId,
                                      [](int32_t id, const Range& x) { return id < x.first; });
    // An id below 7810511, zero and negative ones included, has no range before it; stepping back
    // from the first element would leave the array.
    if (r == std::begin(kToolTipBuffTimeRanges)) return 0;
    // This is valid even when the search returned end: an id beyond the last start steps back onto
    // the last range, and the next test decides whether it belongs there.
    --r;
    // Catches ids in the gaps. 8871412 steps back to the range holding only 8871411, is greater
    // than its last id, and so has no countdown.
    if (itemId > r->last) return 0;
    return Read(r->timer, itemId, g_MyInfoState);
}
