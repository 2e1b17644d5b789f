#pragma once
// A small world for the skill target searches: a project with a map made current, a stage of
// its own whose local player stands at (1000, 500) facing right, and the monster and player
// slots filled by the test. Every combat, war and league state the searches read starts quiet
// and is put back quiet afterwards.
#include <memory>
#include <vector>

#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace fixture {

class TargetWorld {
public:
    static constexpr double kX = 1000, kY = 500;

    TargetWorld();
    ~TargetWorld();
    TargetWorld(const TargetWorld&) = delete;
    TargetWorld& operator=(const TargetWorld&) = delete;

    // A fully opaque monster in use at (x, y) whose monster id is id.
    jObject_Monster* Monster(int slot, int id, double x, double y, int kind = 1001001);
    // Another player in use at (x, y): a duel opponent unless told.
    jObject_Player* Player(int slot, int number, double x, double y, bool opponent = true);
    // A pet of owner in slot of the first pet pool, in guard mode so that it may be hit.
    jObject_PET* Pet(int slot, jObject* owner, double x, double y);
    // The local player's record set to one kind and six entries.
    void SetRecord(int kind, int e0, int e1 = -1, int e2 = -1, int e3 = -1, int e4 = -1, int e5 = -1);
    // The local player's record: its kind and entries.
    int RecordKind() const { return me.m_chSkillTargetKind; }
    std::vector<int> RecordEntries() const {
        return std::vector<int>(me.m_asSkillTargetId, me.m_asSkillTargetId + 6);
    }
    // The states the searches read, at their quiet values.
    static void QuietStates();

    jMap map;
    std::unique_ptr<jProject> project;
    jObject_MyPlayer me;
    std::unique_ptr<MyStage> stage;
};

}  // namespace fixture
