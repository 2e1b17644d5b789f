#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "objects/jObject_Object.h"
#include "world/jObjectPool.h"

namespace {
using Pool0 = jObjectPool<jObject_Object, 4>;
using Pool1 = jObjectPool<jObject_Object, 4, 1>;  // like shadows, pets and seances

struct SlotCase {
    bool active;
    int kind;
    bool reset;
};

// Marks every slot with a value that Reset clears, so a test can tell which slots were reset.
void Fill(Pool0& p, const SlotCase (&slots)[4]) {
    for (int i = 0; i < 4; ++i) {
        p.Get(i)->m_bActive = slots[i].active;
        p.Get(i)->m_nKind = slots[i].kind;
        p.Get(i)->m_nValue = 99;
    }
}
}  // namespace

TEST(jObjectPool, FinderTakesTheFirstFreeSlotFromItsFirstSearchedSlot) {
    auto p0 = std::make_unique<Pool0>();
    auto p1 = std::make_unique<Pool1>();
    EXPECT_EQ(p0->GetFree(), p0->Get(0));
    EXPECT_EQ(p1->GetFree(), p1->Get(1));
    p1->Get(1)->m_bActive = true;
    p1->Get(2)->m_bActive = true;
    EXPECT_EQ(p1->GetFree(), p1->Get(3));
    p1->Get(3)->m_bActive = true;
    EXPECT_EQ(p1->GetFree(), nullptr) << "slot 0 is never handed out";
    EXPECT_FALSE(p1->Get(0)->m_bActive);
}

TEST(jObjectPool, FinderResetsTheSlotItHandsOut) {
    auto p = std::make_unique<Pool0>();
    p->Get(0)->m_nKind = 77;
    p->Get(0)->m_nServerId = 5;
    jObject_Object* s = p->GetFree();
    ASSERT_EQ(s, p->Get(0));
    EXPECT_EQ(s->m_nKind, 0);
    EXPECT_EQ(s->m_nServerId, -1);
}

TEST(jObjectPool, AccessorRefusesIndicesOutsideThePool) {
    auto p = std::make_unique<Pool0>();
    for (int i : {-1, 4, 250, int(0x80000000)}) EXPECT_EQ(p->Get(i), nullptr) << i;
    for (int i : {0, 3}) EXPECT_NE(p->Get(i), nullptr) << i;
}

TEST(jObjectPool, ReleaseDeadResetsOnlySlotsOutOfUseWithAKind) {
    auto p = std::make_unique<Pool0>();
    const SlotCase slots[4] = {{false, 12, true}, {true, 12, false}, {false, 0, false}, {true, 0, false}};
    Fill(*p, slots);
    std::vector<int> before;
    EXPECT_EQ(p->ReleaseDead([&](jObject_Object& s) { before.push_back(s.m_nKind); }), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p->Get(i)->m_nValue == 0, slots[i].reset) << i;
    EXPECT_EQ(before, std::vector<int>{12}) << "the hook sees the slot before its reset";
}

TEST(jObjectPool, ScanForSlotsInUseStopsAtTheNextOneOrTheEnd) {
    struct ScanCase {
        bool active[4];
        int from;
        int found;  // 4: the end
    };
    const ScanCase cases[] = {{{false, false, false, false}, 0, 4}, {{true, false, false, false}, 0, 0},
                              {{false, false, true, true}, 0, 2},   {{false, false, true, true}, 3, 3},
                              {{true, true, false, false}, 2, 4},   {{true, false, false, true}, 1, 3},
                              {{true, true, true, true}, 4, 4}};
    for (const ScanCase& c : cases) {
        auto p = std::make_unique<Pool0>();
        for (int i = 0; i < 4; ++i) p->Get(i)->m_bActive = c.active[i];
        EXPECT_EQ(p->NextInUse(p->begin() + c.from), p->begin() + c.found) << "from " << c.from;
    }
}

TEST(jObjectPool, ResetFreeResetsEverySlotOutOfUse) {
    auto p = std::make_unique<Pool0>();
    const SlotCase slots[4] = {{false, 12, true}, {true, 12, false}, {false, 0, true}, {true, 0, false}};
    Fill(*p, slots);
    EXPECT_EQ(p->ResetFree(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p->Get(i)->m_nValue == 0, slots[i].reset) << i;
}

// A world reset passes over slots that nothing reached since the last one: every way of
// reaching a slot must leave it reset by the next ResetAll, and only those slots pay for it.
namespace {
std::vector<const void*> g_resetSlots;  // the slots reset, in order

struct CountedSlot : jObject_Object {
    void Reset() override {
        jObject_Object::Reset();
        g_resetSlots.push_back(this);
    }
};
using CountedPool = jObjectPool<CountedSlot, 4>;
}  // namespace

TEST(jObjectPool, ResetAllResetsEverySlotReachedSinceTheLastReset) {
    auto p = std::make_unique<CountedPool>();
    CountedSlot* slot[4];
    for (int i = 0; i < 4; ++i) slot[i] = p->Get(i);
    g_resetSlots.clear();
    p->ResetAll();
    EXPECT_EQ(g_resetSlots, (std::vector<const void*>{slot[0], slot[1], slot[2], slot[3]}))
        << "a new pool resets every slot";

    struct Reach {
        const char* how;
        void (*touch)(CountedPool&);
        std::vector<int> reset;  // the slots the next ResetAll must reset
    };
    const Reach cases[] = {
        {"nothing", [](CountedPool&) {}, {}},
        {"by index", [](CountedPool& p) { p.Get(2)->m_nValue = 7; }, {2}},
        {"by index out of range", [](CountedPool& p) { (void)p.Get(4); }, {}},
        {"by the finder", [](CountedPool& p) { p.GetFree()->m_nValue = 7; }, {0}},
        {"by a walk", [](CountedPool& p) { (p.begin() + 3)->m_nValue = 7; }, {0, 1, 2, 3}},
        {"by the scan for slots in use",
         [](CountedPool& p) {
             p.Get(3)->m_bActive = true;
             p.NextInUse(p.Get(1))->m_nValue = 7;
             p.Get(3)->m_bActive = false;
         },
         {0, 1, 2, 3}},
        {"by a range loop",
         [](CountedPool& p) {
             for (CountedSlot& s : p) s.m_nValue = 7;
         },
         {0, 1, 2, 3}},
    };
    for (const Reach& c : cases) {
        c.touch(*p);
        g_resetSlots.clear();  // the finder resets the slot it hands out
        p->ResetAll();
        std::vector<const void*> expected;
        for (int i : c.reset) expected.push_back(slot[i]);
        EXPECT_EQ(g_resetSlots, expected) << c.how;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(slot[i]->m_nValue, 0) << c.how << ", slot " << i;
        g_resetSlots.clear();
        p->ResetAll();
        EXPECT_TRUE(g_resetSlots.empty()) << c.how << ": nothing was reached since";
    }
}

// The lowest free slot from the first searched one is handed out however slots were freed:
// through the finder, by a plain write of the in-use flag (below the finder's last slot too),
// after more clearings elsewhere than the pool can follow one by one, or by a world reset.
namespace {
template <typename Pool>
void RunSteps(Pool& p, Pool& other, const char* steps, const char* name) {
    jObject_Object foreign[24];
    for (const char* s = steps; *s; s += 2) {
        const char op = s[0];
        const int i = s[1] - '0';
        const std::string at = std::string(name) + ", step " + std::string(s, 2);
        switch (op) {
        case 'a': {  // the finder hands out slot i, which is then taken
            jObject_Object* got = p.GetFree();
            ASSERT_EQ(got, p.Get(i)) << at;
            got->m_bActive = true;
            break;
        }
        case 'h':  // the finder hands out slot i, which the caller leaves free
            ASSERT_EQ(p.GetFree(), p.Get(i)) << at;
            break;
        case 'x': EXPECT_EQ(p.GetFree(), nullptr) << at; break;
        case 'f': p.Get(i)->m_bActive = false; break;
        case 'c': p.Get(i)->m_bActive = other.Get(i)->m_bActive; break;  // copied from a free slot
        case 's': p.Get(i)->m_bActive = true; break;
        case 'o':  // a slot of another pool freed
            other.Get(i)->m_bActive = true;
            other.Get(i)->m_bActive = false;
            break;
        case 'm':  // more objects outside the pool freed than the pool follows one by one
            for (jObject_Object& f : foreign) {
                f.m_bActive = true;
                f.m_bActive = false;
            }
            break;
        case 'r': p.ResetAll(); break;
        default: FAIL() << at;
        }
    }
}

struct StepCase {
    const char* name;
    const char* steps;  // pairs: operation, slot
};

template <typename Pool, size_t N>
void RunCases(const StepCase (&cases)[N]) {
    for (const StepCase& c : cases) {
        auto p = std::make_unique<Pool>();
        auto other = std::make_unique<Pool>();
        RunSteps(*p, *other, c.steps, c.name);
    }
}
}  // namespace

TEST(jObjectPool, TheFinderKeepsTheLowestFreeSlotFirstThroughFreesAndReuse) {
    const StepCase cases[] = {
        {"in order until full", "a0a1a2a3a4a5x-"},
        {"a plain free below the last slot handed out", "a0a1a2a3f1a1a4"},
        {"two frees, the lower first", "a0a1a2a3a4f3f1a1a3a5"},
        {"a free followed by many clearings elsewhere", "a0a1a2a3f0m-a0a4"},
        {"many clearings elsewhere, then a free", "a0a1a2a3m-f2a2a4"},
        {"handed out and left free", "h0a0a1"},
        {"a slot taken without the finder", "a0a1f0s0a2s3a4"},
        {"full, then the last and a middle one freed", "a0a1a2a3a4a5x-f5a5x-f2a2x-"},
        {"a world reset", "a0a1a2r-a0"},
        {"a slot of another pool freed", "a0a1o0o4a2"},
        {"a free flag copied in", "a0a1a2c1a1a3"},
    };
    RunCases<jObjectPool<jObject_Object, 6>>(cases);
    // A pool whose slot 0 is kept back: freeing slot 0 never makes it handed out.
    const StepCase from1[] = {
        {"from slot 1", "a1a2a3f1a1a4a5x-"},
        {"slot 0 freed", "s0a1a2f0a3"},
    };
    RunCases<jObjectPool<jObject_Object, 6, 1>>(from1);
}
