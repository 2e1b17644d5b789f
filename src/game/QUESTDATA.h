#pragma once
// One quest's progress record; the scripts read and change it in place.
#include <cstdint>
#include <map>
#include <vector>

struct QUESTDATA {
    uint32_t idx = 0;
    uint8_t state = 0;  // 0 not taken, 1 in progress, 2 done
    std::map<int, int> killMonster;  // monster id -> count
    std::vector<int> meetNpc;        // NPC ids in order
    std::map<int, int> getItem;      // item id -> count
    std::map<int, int> delivery;     // NPC id -> item id
    int32_t limitTime = 0;
    int32_t info = 0;

    // Back to the values of a new record, keeping the vector's room.
    void Reset() {
        idx = 0;
        state = 0;
        killMonster.clear();
        meetNpc.clear();
        getItem.clear();
        delivery.clear();
        limitTime = 0;
        info = 0;
    }
};
