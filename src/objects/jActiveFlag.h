#pragma once
// An object's in-use flag. It reads and assigns as a bool; what it adds is a note of every
// clearing (in use -> out of use), so that a pool can keep a next-free hint without every place
// that frees a slot by writing the flag having to tell the pool.
//
// The notes go to one ring of the last clearings: a pool that has seen at most kRing clearings
// since its last look finds the slots freed among them; after more it scans again from its first
// slot. Objects live on the main thread, like the ring.
#include <cstdint>

struct jFreedSlots {
    static constexpr uint32_t kRing = 16;
    uint32_t nCount = 0;  // clearings so far; wraps
    const void* apFlag[kRing] = {};  // the flags cleared last, at nCount % kRing going back
};

inline jFreedSlots g_FreedSlots;

class jActiveFlag {
public:
    jActiveFlag() = default;
    // Explicit, so that a choice between a flag and a bool reads as a bool.
    explicit jActiveFlag(bool on) : m_bOn(on) {}
    // A copy is a new flag: nothing was cleared.
    jActiveFlag(const jActiveFlag& other) : m_bOn(other.m_bOn) {}

    jActiveFlag& operator=(bool on) {
        if (m_bOn && !on) {
            g_FreedSlots.apFlag[g_FreedSlots.nCount % jFreedSlots::kRing] = this;
            ++g_FreedSlots.nCount;
        }
        m_bOn = on;
        return *this;
    }
    jActiveFlag& operator=(const jActiveFlag& other) { return *this = other.m_bOn; }

    operator bool() const { return m_bOn; }

private:
    bool m_bOn = false;
};
