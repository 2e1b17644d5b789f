#include "support/SampleGrowth.h"

#include <cstring>

#include "support/ItemFileWriter.h"

namespace fixture {

namespace {

constexpr int kSkillIds = 12, kSkillLevels = 32, kSkillGrowth = 42;  // list 0 of message 115
constexpr int16_t kBaseSkills[5] = {1, 2, 3, 4, 7};
constexpr uint8_t kSampleGender = 1;

ItemRec9010000 OfferedLook(int32_t id, const char16_t* name) {
    auto r = MakeItem<ItemRec9010000>(id, name);
    r.sexLimit = kSampleGender;
    r.classFlag = 1;   // offered for change
    r.indexValue = 1;  // one coupon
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

void AppendSampleGrowthLooks(ItemFileWriter& items) {
    items.items.cat16.Append(OfferedLook(9110002, u"Amber eyes"));
    items.items.cat16.Append(OfferedLook(9110003, u"Grey eyes"));
    items.items.cat26.Append(OfferedLook(9000002, u"Fair skin"));
}

}  // namespace fixture
