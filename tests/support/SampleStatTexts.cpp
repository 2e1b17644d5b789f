#include "support/SampleStatTexts.h"

namespace fixture {

std::vector<std::pair<int32_t, std::string>> SampleStatTexts() {
    return {
        // The stats in the character window's order (Power, Agility, Spirit, Health): the first
        // is the sample's "Strength", and the bonus slot after Health.
        {1130154, "Agility"},
        {1130153, "Spirit"},
        {1130155, "Health"},
        {1130156, "Critical hit"},
        // Life, mana and experience, as the character HUD's bars and the bonus lines name them.
        {151000, "Life"},
        {151001, "Mana"},
        {151002, "Experience"},
        // The equipment sets' bonus kinds that are not stats; the line reads
        // "2 pieces: <kind> +<value><unit>".
        {1180003, "Attack speed"},
        {1180004, "Defence"},
        {1180005, "Accuracy"},
        {1180006, "Evasion"},
        {1180007, "Attack"},
        {1180008, "Magic attack"},
        {1180009, "Magic defence"},
        {1180010, "Life recovery"},
        {1180016, "Move speed"},
        // The units: in percent (attack speed; accuracy, evasion and move speed), and in life a
        // second for the recovery.
        {1180012, "%"},
        {1180013, "%"},
        {1180014, " a second"},
    };
}

}  // namespace fixture
