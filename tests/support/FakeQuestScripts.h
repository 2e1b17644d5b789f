#pragma once
// Quest scripts answered from tables the caller fills, counting every call by function: the
// tree's tests, its benchmark and its fuzz target define them in a real script state, so the
// trees reach them through the typed calls as they reach the quest chunk.
#include <map>
#include <string>
#include <tuple>
#include <vector>

struct lua_State;

namespace fixture {

// Quest scripts answering from maps; a function without an answer gives 0 or empty.
class FakeQuestScripts {
public:
    struct Call {
        int kind;  // 0 int, 1 text, 2 list
        std::string function;
        int questId, index;
    };

    // Defines the quest windows' script functions in the state, each answering from the maps
    // of this object (which must outlive the state's use of them).
    void Install(lua_State* L);

    int Int(const char* function, int questId, int index);
    std::u16string Text(const char* function, int questId);
    std::vector<std::u16string> List(const char* function, int questId);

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
    std::vector<Call>* log = nullptr;  // while set, every call is appended
};

}  // namespace fixture
