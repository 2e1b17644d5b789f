// TODO(core): replaced by the core services.
#include "core/CorePending.h"

#include <atomic>

#include "core/CLog.h"

std::vector<std::string>& ChatWordArray() {
    static std::vector<std::string> a(kFilterWordCount);
    return a;
}
std::vector<std::string>& NameWordArray() {
    static std::vector<std::string> a(kFilterWordCount);
    return a;
}
void BuildChatFilterList() {}
void BuildNameFilterList() {}

