/*
 * Checks jValue, a typed cell with Set and Get, across integer, floating, bool and pointer types.
 * A fresh cell reads zero, and a stored value comes back unchanged. Narrowing happens in the
 * caller's casts before Set, and the size checks hold three cell types to the bare size of their
 * value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "core/jValue.h"

// A declaration is enough, since only a pointer to this type is stored.
struct jSprite;

TEST(jValue, FreshCellsReadZero) {
    EXPECT_EQ(jValue<int>().Get(), 0);
    EXPECT_EQ(jValue<char>().Get(), 0);
    EXPECT_EQ(jValue<unsigned char>().Get(), 0);
    EXPECT_FALSE(jValue<bool>().Get());
    EXPECT_EQ(jValue<short>().Get(), 0);
    EXPECT_EQ(jValue<unsigned short>().Get(), 0);
    EXPECT_EQ(jValue<int32_t>().Get(), 0);
    EXPECT_EQ(jValue<long long>().Get(), 0);
    EXPECT_EQ(jValue<float>().Get(), 0.0f);
    EXPECT_EQ(jValue<double>().Get(), 0.0);
    EXPECT_EQ(jValue<jSprite*>().Get(), nullptr);
}

TEST(jValue, NarrowCellsKeepTheLowBits) {
    // 300 is 256 + 44, so a byte keeps 44. 200 read as a signed byte is 200 - 256 = -56, which
    // expects plain char to be signed. 40000 is 0x9C40: its low byte is 64, and as a signed short
    // it is 40000 - 65536 = -25536.
    struct Case { int in; int asChar; int asUChar; int asShort; int asUShort; };
    const Case cases[] = {
        {300, 44, 44, 300, 300},
        {200, -56, 200, 200, 200},
        {-1, -1, 255, -1, 65535},
        {40000, 64, 64, -25536, 40000},
    };
    for (const Case& c : cases) {
        jValue<char> ch;
        jValue<unsigned char> uc;
        jValue<short> sh;
        jValue<unsigned short> us;
        ch.Set(static_cast<char>(c.in));
        uc.Set(static_cast<unsigned char>(c.in));
        sh.Set(static_cast<short>(c.in));
        us.Set(static_cast<unsigned short>(c.in));
        EXPECT_EQ(ch.Get(), c.asChar) << c.in;
        EXPECT_EQ(uc.Get(), c.asUChar) << c.in;
        EXPECT_EQ(sh.Get(), c.asShort) << c.in;
        EXPECT_EQ(us.Get(), c.asUShort) << c.in;
    }
}

TEST(jValue, WideAndFloatingCellsReturnExactlyWhatWasStored) {
    jValue<double> d;
    d.Set(1.25);
    EXPECT_EQ(d.Get(), 1.25);
    d.Set(0.1 + 0.2);  // no rounding to one decimal place
    double expect = 0.1 + 0.2;
    // Compares the cell's own bytes with the double, so the value must be stored bit for bit at
    // the start of the object.
    EXPECT_EQ(std::memcmp(&expect, &d, sizeof expect), 0);
    jValue<long long> ll;
    // Needs more than 32 bits, so a cell that went through int would lose the top part.
    ll.Set(5000000000LL);
    EXPECT_EQ(ll.Get(), 5000000000LL);
    jValue<float> f;
    f.Set(3.14159f);
    EXPECT_EQ(f.Get(), 3.14159f);
    jValue<bool> b;
    b.Set(true);
    EXPECT_TRUE(b.Get());
    int target = 0;
    jValue<int*> p;
    p.Set(&target);
    EXPECT_EQ(p.Get(), &target);
    static_assert(sizeof(jValue<int32_t>) == 4 && sizeof(jValue<char>) == 1 && sizeof(jValue<double>) == 8);
}
