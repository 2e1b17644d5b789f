#pragma once
// Who speaks for an NPC id: the map's first Seance for the Seance ids, otherwise the NPC of
// that id on the current map; and the speech text rules every copy follows.
#include <cstdint>
#include <string>

struct NpcSpeaker {
    std::u16string* say = nullptr;  // the object's speech text
    int32_t* page = nullptr;        // the object's speech page index
};

// False when nobody speaks for the id (no Seance on the map, an unknown id or a null entry);
// an unknown id is not added to the NPC registry.
bool FindNpcSpeaker(int npcId, NpcSpeaker& out);

// Fills the meet-NPC record: quest id (16 bits), step (8 bits), value, and the low byte of that
// quest's info (0 for a quest not in the quest data, which is not added).
void FillMeetNpcRecord(int quest, int step, int value);
