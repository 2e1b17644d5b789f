#include "support/SampleGrowth.h"

#include <cstring>

#include "support/ItemFileWriter.h"

namespace fixture {

namespace {

constexpr int kSkillIds = 12, kSkillLevels = 32, kSkillGrowth = 42;  // list 0 of message 115
constexpr int16_t kBaseSkills[5] = {1, 2, 3, 4, 7};
constexpr uint8_t kSampleGender = 1;

ItemRec9010000 OfferedLook(const SampleOfferedLook& look) {
    auto r = MakeItem<ItemRec9010000>(look.id, look.name);
    r.sexLimit = kSampleGender;
    r.classFlag = 1;  // offered for change
    r.indexValue = look.price;
    return r;
}

}  // namespace

std::vector<uint8_t> SampleSkillListBody() {
    std::vector<uint8_t> b(708 - 12, 0);
    for (int i = 0; i < 5; ++i) {
        std::memcpy(b.data() + kSkillIds - 12 + 2 * i, &kBaseSkills[i], 2);
        b[kSkillLevels - 12 + i] = 1;
        b[kSkillGrowth - 12 + i] = 1;
    }
    return b;
}

std::vector<uint8_t> SampleLearnedSkillsBody() {
    std::vector<uint8_t> b(708 - 12, 0);
    const auto put = [&b](size_t offset, auto v) { std::memcpy(b.data() + offset - 12, &v, sizeof v); };
    // List 0 without the walking skill 1: a character who has not learned it walks at the base
    // walking speed of its level cells, as the README's road is timed for.
    for (int i = 1; i < 5; ++i) {
        put(kSkillIds + 2 * (i - 1), kBaseSkills[i]);
        put(kSkillLevels + i - 1, uint8_t{1});
        put(kSkillGrowth + i - 1, uint8_t{1});
    }
    // List 1 (ids from 52, levels from 92): the basic strike 1002, the sample's 1001, the casting
    // strike 31312, the strike 10403 and the soul skill 2011, each at level 1.
    const int16_t list1[5] = {1002, 1001, 31312, 10403, 2011};
    for (int i = 0; i < 5; ++i) {
        put(52 + 2 * i, list1[i]);
        put(92 + i, uint8_t{1});
    }
    // List 3 (32-bit ids from 172, levels from 252): the job-line-5 strike 51602.
    put(172, int32_t{51602});
    put(252, uint8_t{1});
    return b;
}

const std::vector<SampleOfferedLook>& SampleOfferedLooks() {
    // One coupon each.
    static const std::vector<SampleOfferedLook> looks = {{9110002, 1, 1, u"Amber eyes"},
                                                         {9110003, 1, 1, u"Grey eyes"},
                                                         {9010002, 2, 1, u"Silver hair"},
                                                         {9000002, 3, 1, u"Fair skin"}};
    return looks;
}

void AppendSampleGrowthLooks(ItemFileWriter& items) {
    for (const SampleOfferedLook& look : SampleOfferedLooks())
        (look.kind == 3 ? items.items.cat26 : look.kind == 2 ? items.items.cat17 : items.items.cat16).Append(OfferedLook(look));
}

}  // namespace fixture
