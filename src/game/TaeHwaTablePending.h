#pragma once
// TODO(game): the TaeHwa skill table replaces this: the stage reset loads it; it stays empty.
class TaeHwaTable {
public:
    void Load() {}
};
