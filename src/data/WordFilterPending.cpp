// TODO(data): replaced by the client data's word lists.
#include "data/WordFilterPending.h"

#include "platform/Crt.h"

std::vector<std::u16string> CWordFilter::s_Words;

int CWordFilter::IsAllowed(const char16_t* text) {
    if (!text || !*text) return 1;
    for (const std::u16string& w : s_Words)
        if (plat::WcsIcmp(w.c_str(), text) == 0) return 0;
    return 1;
}
