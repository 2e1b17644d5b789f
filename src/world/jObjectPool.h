#pragma once
// A fixed pool of world objects built in place: spawning takes a free slot, removing clears the
// slot's in-use flag, and nothing is allocated per object at run time.
#include <cstdint>

#include "objects/jObject.h"

template <typename T, int N, int First = 0>
class jObjectPool {
public:
    static constexpr int kSize = N;
    // Slots below First are never handed out (slot 0 of some pools belongs to the local player).
    static constexpr int kFirstFree = First;

    // The index is taken unsigned, so a negative one is out of range too.
    T* Get(int i) { return static_cast<unsigned>(i) < static_cast<unsigned>(N) ? &m_Slots[i] : nullptr; }
    T* GetFree() { return FindFreeSlot(m_Slots, N, First); }

    // Resets every slot out of use, whatever its kind.
    int ResetFree() {
        for (T& s : m_Slots)
            if (!s.m_bActive) s.Reset();
        return 0;
    }
    // Resets the slots out of use that still carry a kind; beforeReset runs on each first.
    template <typename Fn>
    int ReleaseDead(Fn beforeReset) {
        for (T& s : m_Slots)
            if (!s.m_bActive && s.m_nKind != 0) {
                beforeReset(s);
                s.Reset();
            }
        return 0;
    }
    int ReleaseDead() {
        return ReleaseDead([](T&) {});
    }
    void ResetAll() {
        for (T& s : m_Slots) s.Reset();
    }

    T* begin() { return m_Slots; }
    T* end() { return m_Slots + N; }

private:
    T m_Slots[N];
};
