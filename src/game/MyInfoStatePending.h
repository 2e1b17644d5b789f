#pragma once
// TODO(game): stand-ins for the local player state (character name, inventory).
#include <string>

std::u16string GetCharacterNamePending();
void SetCharacterNamePending(const std::u16string& name);

#include <cstdint>

#include "game/ItemInfoPending.h"

class MyInfoState {
public:
    static constexpr int kPages = 6;
    static constexpr int kSlots = 72;
    // Copies the record at (page 0-5, slot 0-71); an empty record otherwise.
    _ITEM_INFO* GetItem(_ITEM_INFO* out, int page, int slot) const;
    _ITEM_INFO m_aInven[kPages][kSlots] = {};
};

extern MyInfoState g_MyInfoState;
