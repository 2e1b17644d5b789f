#pragma once
// TODO(protocol): the community replies' own text routines replace these: the short time text of four signed
// bytes (built from string-table formats there) and the zone name of a number.
#include <cstdint>
#include <string>

std::u16string FormatTimeText(const uint8_t* fourBytes);
std::u16string GetZoneNamePending(int zone);
