#pragma once
// A cell that holds one value and is read and written only through Get and Set. What is
// stored is what is read back; a wider integer given to a narrow cell keeps its low bits.
#include <type_traits>

template <typename T>
class jValue {
    static_assert(std::is_scalar_v<T>, "a cell holds one scalar or pointer value");
    static_assert(!std::is_same_v<T, long> && !std::is_same_v<T, unsigned long>,
                  "long is 32 bits in the game's data: use int32_t or int64_t");

public:
    jValue() : value() {}
    T Get() const { return value; }
    void Set(T v) { value = v; }

private:
    T value;
};
