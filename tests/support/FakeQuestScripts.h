#pragma once
// Quest scripts answered from tables the caller fills, counting every call by function: the
// tree's tests, its benchmark and its fuzz target stand it in for the script engine.
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ui/CGUIListBoxTreePending.h"

namespace fixture {

// Quest scripts answering from maps; a function without an answer gives 0 or empty.
class FakeQuestScripts : public QuestScriptsPending {
public:
    int Int(const char* function, int questId, int index) override;
    std::u16string Text(const char* function, int questId) override;
    std::vector<std::u16string> List(const char* function, int questId) override;

    void SetInt(const std::string& function, int questId, int value, int index = 0) {
        ints[{function, questId, index}] = value;
    }
    // A script quest with its name and level.
    void AddQuest(int questId, const std::u16string& name, int level) {
        texts[{"getName", questId}] = name;
        SetInt("getNeedLevel", questId, level);
    }
    // Forgets every answer and every count.
    void Clear();

    std::map<std::tuple<std::string, int, int>, int> ints;
    std::map<std::pair<std::string, int>, std::u16string> texts;
    std::map<std::pair<std::string, int>, std::vector<std::u16string>> lists;
    int calls = 0;
    std::map<std::string, int> callsOf;
};

}  // namespace fixture
