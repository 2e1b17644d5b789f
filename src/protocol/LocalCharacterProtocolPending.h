#pragma once
// TODO(protocol): what the messenger replies write (guild, alliance, mark) and read (name, place,
// action) for the player sync, until entering the world hands them the local player object.
#include <cstdint>
#include <string>

struct LocalCharacterPending {
    std::u16string name;
    int32_t nNumber = 0;
    float x = 0, y = 0, f24 = 0;
    uint8_t byAction = 0;
    int32_t nGuildId = -1, nAllianceId = -1, nGuildRecord = -1;
    char16_t szGuildName[20] = {};
    std::string markName;
    bool hasMarkImage = false;
};
// Null until the world is entered.
extern LocalCharacterPending* g_pLocalCharacterPending;
