#pragma once
// What the sample character grows with: the five base skills of its first skill list (the
// skill-list message the local field server sends on entry) and the eyes and skins of its
// gender that the appearance window offers.
#include <cstdint>
#include <vector>

namespace fixture {

class ItemFileWriter;

// The skill-list message's body: skills 1, 2, 3, 4 and 7 at level 1, TaeHwa level 1.
std::vector<uint8_t> SampleSkillListBody();
// The whole list the local field server sends once the player is in the stage: the base skills
// above but the walking skill 1 in list 0, the strikes of the quick slots in lists 1 and 3.
std::vector<uint8_t> SampleLearnedSkillsBody();
// Eyes, a hair and a skin of the sample character's gender, offered for change.
void AppendSampleGrowthLooks(ItemFileWriter& items);

// One of those looks as the appearance window sends it for change: its item id, the kind the
// window sends with it (1 eyes, 2 hair, 3 skin) and its price in look coupons.
struct SampleOfferedLook {
    int32_t id;
    int kind;
    int16_t price;
    const char16_t* name;
};
const std::vector<SampleOfferedLook>& SampleOfferedLooks();

}  // namespace fixture
