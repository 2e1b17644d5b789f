// The skill an instantly picked item carries, played on its picker.
#include "stage/MyStage.h"

// The item's skill is a record of the stage's skill-effect table: SpawnTableEffect plays its
// effects and sounds, and tells a game master of a record the table lacks. The two values the
// pick-up message carries change nothing the table effects show.
void MyStage::PlayItemSkill(jObject* player, int32_t skill, int32_t level, int16_t, int16_t) {
    SpawnTableEffect(player, skill, level);
}
