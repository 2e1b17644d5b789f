#include "support/FakeQuestScripts.h"

namespace fixture {

int FakeQuestScripts::Int(const char* function, int questId, int index) {
    ++calls;
    ++callsOf[function];
    auto it = ints.find({function, questId, index});
    return it == ints.end() ? 0 : it->second;
}

std::u16string FakeQuestScripts::Text(const char* function, int questId) {
    ++calls;
    ++callsOf[function];
    auto it = texts.find({function, questId});
    return it == texts.end() ? std::u16string() : it->second;
}

std::vector<std::u16string> FakeQuestScripts::List(const char* function, int questId) {
    ++calls;
    ++callsOf[function];
    auto it = lists.find({function, questId});
    return it == lists.end() ? std::vector<std::u16string>() : it->second;
}

void FakeQuestScripts::Clear() {
    ints.clear();
    texts.clear();
    lists.clear();
    calls = 0;
    callsOf.clear();
}

}  // namespace fixture
