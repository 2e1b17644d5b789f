#pragma once
// TODO(scenes): stand-in for the character-select scene's hand-off fields until the scenes land.
struct CharSelectHandoff {
    int step = 0;
    int mode = 0;
    bool first = false;
    bool second = false;
};
extern CharSelectHandoff g_CharSelectHandoffPending;
