// TODO(data): replaced by the named-id list of the client data.
#include "data/NamedIdListPending.h"

std::vector<NamedIdPending> g_NamedIdsPending;

namespace {
const char16_t* Name(int32_t id, int which) {
    if (id <= 0) return u"";
    for (const NamedIdPending& r : g_NamedIdsPending)
        if (r.nId == id) return r.aszName[which].c_str();
    return u"";
}
}  // namespace

const char16_t* GetIdName1(int32_t id) { return Name(id, 0); }
const char16_t* GetIdName2(int32_t id) { return Name(id, 1); }
