#pragma once
// The picture drawn over the local player's head: its kind number, whether it shows, and the
// picture object (owned: a new one frees the one before).
#include <cstdint>
#include <memory>

class jObject;
class jSprite;

struct AboveHeadPicture {
    int32_t nKind = 0;
    uint8_t bShown = 0;
    // The sprite the pictures are cut from (not owned; null until the stage loads it).
    jSprite* pSprite = nullptr;
    std::unique_ptr<jObject> pObject;
    // A new picture of a kind, shown: action 0, frame 0, no looping.
    void Replace(int32_t kind);
    void Clear();
};
extern AboveHeadPicture g_AboveHeadPicture;
