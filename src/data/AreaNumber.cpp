#include "data/AreaNumber.h"

#include "platform/Crt.h"
#include "tables/StringTbl.h"

namespace {
bool SameAreaText(const char16_t* a, const char16_t* b) { return a && b && plat::WcsCmp(a, b) == 0; }
}  // namespace

int32_t GetAreaNumber(const char16_t* group, const char16_t* entry) {
    if (!group || !group[0] || !entry || !entry[0]) return 0;
    if (SameAreaText(entry, GetStringText(1050901)))
        for (int i = 0; i < 4; ++i)
            if (SameAreaText(group, GetStringText(1050948 + i))) return i + 1;
    // Any other pair would be a region record's, and the client has none.
    return 0;
}
