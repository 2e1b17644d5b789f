#pragma once
// The sounds of the skill-effect kinds: file, sound-cache slot, and for other players whether
// the sound is placed in the world.
struct SkillEffectSound {
    int kind;
    int slot;
    const char16_t* file;
    bool positional;  // other players only
};
// The row of a kind for the local player (mine) or another player; null for none.
const SkillEffectSound* FindSkillEffectSound(int kind, bool mine);
