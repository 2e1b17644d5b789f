// The reclaim pass over the project's own sprite lists (pets, toys, Seance spirits).
#include "world/ProjectSpriteReclaim.h"

#include <algorithm>
#include <vector>

#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "objects/jObject.h"
#include "world/jProject.h"

namespace {
const void* FramesOf(const jSprite* s) { return s && !s->m_Frames.empty() ? s->m_Frames.data() : nullptr; }
}  // namespace

void ReclaimProjectSprites(int list) {
    if (list < 0 || list > 2 || !g_pProject) return;
    // The united lists are allocated at their capacity: 200 pets, 200 toys, 30 seances.
    jSprite* sprites = g_pProject->ObjectSprUnitedList[list];
    jMotion* motions = g_pProject->ObjectMotUnitedList[list];
    const int cap = list == 2 ? 30 : 200;
    if (!sprites) return;
    std::vector<int> keep;
    auto keepShown = [&](jObject& slot) {
        jSprite* shown = slot.GetSprite();
        if (!slot.m_bActive || !slot.m_bShow || !shown) return;
        const void* frames = FramesOf(shown);
        for (int j = 0; j < cap; ++j) {
            if (FramesOf(&sprites[j]) == frames) {
                keep.push_back(j);
                break;
            }
        }
    };
    // Pets with list 0, toys (the second pet pool) with list 1, seances with list 2.
    if (list == 0)
        for (jObject& slot : g_pProject->m_Pets) keepShown(slot);
    else if (list == 1)
        for (jObject& slot : g_pProject->m_Kind3Pets) keepShown(slot);
    else
        for (jObject& slot : g_pProject->m_Seances) keepShown(slot);
    auto kept = [&keep](int j) { return std::find(keep.begin(), keep.end(), j) != keep.end(); };
    // A cleared entry must not be found again by its file's name: the next request loads it anew.
    jString* spriteKeys = g_pProject->m_pUnitedSpriteKeys[list];
    jString* motionKeys = g_pProject->m_pUnitedMotionKeys[list];
    auto clear = [&](int j) {
        sprites[j].Clear();
        if (spriteKeys) spriteKeys[j].Clear();
        if (motions) motions[j].Clear();
        if (motionKeys) motionKeys[j].Clear();
    };
    bool cleared = false;
    for (int j = 0; j < cap; ++j) {
        if (kept(j)) continue;
        // The Seance list leaves the entries it never read alone.
        if (list == 2 && !FramesOf(&sprites[j])) continue;
        clear(j);
        cleared = true;
    }
    if (list == 2 && !cleared) return;
    // The counts guard only the capacity: they become the entries still loaded (each kept entry
    // once, however many companions show it), so a list that is reclaimed and refilled never
    // fills up with loads that are gone.
    int loaded = 0;
    for (int j = 0; j < cap; ++j) loaded += kept(j) && FramesOf(&sprites[j]) ? 1 : 0;
    g_pProject->ObjectSprUnitedCnt[list] = g_pProject->ObjectMotUnitedCnt[list] = loaded;
}
