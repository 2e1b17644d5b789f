#pragma once
// The profile character as a reply 3011 leaves it (stands, named as asked), for tests whose
// subject only reads it; the reply itself is driven in tests/protocol.
#include <algorithm>
#include <iterator>
#include <string>

#include "protocol/MessengerCommunity.h"

namespace fixture {

inline void SetProfileCharacter(bool stands, const std::u16string& name = u"") {
    CommunityValues& v = g_CommunityValues;
    v.bProfileCharacter = stands;
    std::fill(std::begin(v.szProfileCharacterName), std::end(v.szProfileCharacterName), u'\0');
    name.copy(v.szProfileCharacterName, std::size(v.szProfileCharacterName) - 1);
}

}  // namespace fixture
