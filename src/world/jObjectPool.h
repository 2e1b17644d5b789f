#pragma once
// A fixed pool of world objects built in place: spawning takes a free slot, removing clears the
// slot's in-use flag, and nothing is allocated per object at run time.
//
// ResetAll passes over the slots that cannot have changed since the last ResetAll: the pool
// notes each slot it hands out (Get, GetFree) and, once anything walks the pool (begin, end),
// every slot; before the first ResetAll every slot counts as handed out. A slot's Reset brings
// it to the same state however often it runs, so the slots passed over are as a reset would
// leave them. A world reset of a few thousand slots thus costs what a map actually used.
#include <cstdint>

#include "objects/jObject.h"

// The scans for slots in use or changed are left out of the coverage a fuzzer steers by: their
// branches say only how full a pool is, and under instrumentation a pass over a mostly free pool costs more
// than the objects in it. Kept out of line, so that it stays uninstrumented wherever it is used.
#if defined(__clang__)
#define VD_POOL_SCAN __attribute__((noinline, no_sanitize("coverage")))
#else
#define VD_POOL_SCAN
#endif

template <typename T, int N, int First = 0>
class jObjectPool {
public:
    static constexpr int kSize = N;
    // Slots below First are never handed out (slot 0 of some pools belongs to the local player).
    static constexpr int kFirstFree = First;

    // The index is taken unsigned, so a negative one is out of range too.
    T* Get(int i) {
        if (static_cast<unsigned>(i) >= static_cast<unsigned>(N)) return nullptr;
        m_abHandedOut[i] = true;
        return &m_Slots[i];
    }
    T* GetFree() {
        CatchUpOnFreedSlots();
        T* s = FindFreeSlot(m_Slots, N, m_nHint);
        if (!s) {
            m_nHint = N;
            return nullptr;
        }
        // The caller may still leave the slot free: the next search starts at it.
        m_nHint = static_cast<int>(s - m_Slots);
        m_abHandedOut[m_nHint] = true;
        return s;
    }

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
        ResetAll([](T&, int) {});
    }
    // The same, with `after` run on each slot reset (and its index) for what a reset of the whole
    // pool gives a slot beyond its own Reset; it must leave the same state however often it runs.
    template <typename Fn>
    void ResetAll(Fn after) {
        int taken[N];
        const int count = TakeChangedSlots(taken);
        for (int k = 0; k < count; ++k) {
            m_Slots[taken[k]].Reset();
            after(m_Slots[taken[k]], taken[k]);
        }
        m_nHint = First;
    }

    // The first slot in use at or after `from` (a slot of this pool, or end()), else end().
    // Like begin and end, it hands out any slot.
    VD_POOL_SCAN T* NextInUse(T* from) {
        m_bWalked = true;
        T* const last = m_Slots + N;
        while (from != last && !from->m_bActive) ++from;
        return from;
    }

    T* begin() {
        m_bWalked = true;
        return m_Slots;
    }
    T* end() {
        m_bWalked = true;
        return m_Slots + N;
    }

private:
    // The slots that may have changed since the last ResetAll, in order, their notes cleared;
    // returns how many. A scan like NextInUse's: under instrumentation, comparing every slot's
    // note cost more than the resets of a world that used a few slots.
    VD_POOL_SCAN int TakeChangedSlots(int* out) {
        int count = 0;
        for (int i = 0; i < N; ++i)
            if (m_bWalked || m_abHandedOut[i]) {
                out[count++] = i;
                m_abHandedOut[i] = false;
            }
        m_bWalked = false;
        return count;
    }

    void CatchUpOnFreedSlots() {
        const uint32_t now = g_FreedSlots.nCount;
        const uint32_t missed = now - m_nFreesSeen;
        if (missed == 0) return;
        m_nFreesSeen = now;
        if (missed > jFreedSlots::kRing) {
            m_nHint = First;
            return;
        }
        const uintptr_t base = reinterpret_cast<uintptr_t>(m_Slots);
        for (uint32_t k = now - missed; k != now; ++k) {
            const uintptr_t at = reinterpret_cast<uintptr_t>(g_FreedSlots.apFlag[k % jFreedSlots::kRing]);
            if (at < base || at >= base + sizeof m_Slots) continue;  // another pool's, or no pool's
            const int i = static_cast<int>((at - base) / sizeof(T));
            if (i < m_nHint) m_nHint = i < First ? First : i;
        }
    }

    T m_Slots[N];
    // What may have changed since the last ResetAll: the slots handed out, or all of them.
    bool m_abHandedOut[N] = {};
    bool m_bWalked = true;
    int m_nHint = First;
    uint32_t m_nFreesSeen = g_FreedSlots.nCount;
};
