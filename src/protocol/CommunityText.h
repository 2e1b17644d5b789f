#pragma once
// The community replies' two small texts: the time text of an entry's four signed bytes and the
// zone name of a notice's parameter.
#include <cstdint>
#include <string>

// The four values joined by '/': which string-table formats dress them is not known, so they
// are shown as plain numbers. Empty for a null entry.
std::u16string FormatTimeText(const uint8_t* fourBytes);
// The name of the zone whose number plus 1 is the value; the client's data holds no zone table,
// so no value names a zone and the text is empty, as for an unknown zone.
std::u16string GetZoneName(int value);
