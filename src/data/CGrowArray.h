#pragma once
// The client's growable array: owned elements in insertion (file) order; appending to a full
// array grows it to 2 * count + 1 elements.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <typename T>
class CGrowArray {
public:
    CGrowArray() = default;
    CGrowArray(const CGrowArray& o) { *this = o; }
    CGrowArray& operator=(const CGrowArray& o) {
        if (this != &o) {
            Clear();
            if (o.m_nCount > 0) {
                Grow(o.m_nCount);
                if constexpr (kRawStorage) std::memcpy(static_cast<void*>(m_pData.get()), o.m_pData.get(), Bytes(o.m_nCount));
                else
                    for (int32_t i = 0; i < o.m_nCount; ++i) m_pData[i] = o.m_pData[i];
                m_nCount = o.m_nCount;
            }
        }
        return *this;
    }
    CGrowArray(CGrowArray&& o) noexcept { *this = std::move(o); }
    CGrowArray& operator=(CGrowArray&& o) noexcept {
        m_pData = std::move(o.m_pData);
        m_nCapacity = std::exchange(o.m_nCapacity, 0);
        m_nCount = std::exchange(o.m_nCount, 0);
        return *this;
    }

    void Grow(int32_t newCapacity) {
        if (newCapacity < 0) newCapacity = 0;
        Storage data(newCapacity > 0 ? NewElements(static_cast<size_t>(newCapacity)) : nullptr);
        const int32_t keep = m_nCount < newCapacity ? m_nCount : newCapacity;
        if constexpr (kRawStorage) {
            if (keep > 0) std::memcpy(static_cast<void*>(data.get()), m_pData.get(), Bytes(keep));
        } else {
            for (int32_t i = 0; i < keep; ++i) data[i] = std::move(m_pData[i]);
        }
        m_pData = std::move(data);
        m_nCapacity = newCapacity;
        m_nCount = keep;
    }
    void Append(const T& v) {
        if (m_nCapacity < m_nCount + 1) Grow(2 * m_nCount + 1);
        if constexpr (kRawStorage) ValueInit(m_pData.get() + m_nCount, 1);
        m_pData[m_nCount++] = v;
    }
    void Append(T&& v) {
        if (m_nCapacity < m_nCount + 1) Grow(2 * m_nCount + 1);
        if constexpr (kRawStorage) ValueInit(m_pData.get() + m_nCount, 1);
        m_pData[m_nCount++] = std::move(v);
    }
    // Grows at once to the capacity that n more appends would leave it with, through the same
    // steps (a full array grows to 2 * count + 1): a loader appending n records then moves none
    // of them again, and the array ends as the appends alone would leave it.
    void ReserveForAppends(int32_t n) {
        const int64_t need = int64_t{m_nCount} + n;
        int64_t capacity = m_nCapacity;
        if (n <= 0 || capacity >= need) return;
        while (capacity < need) capacity = 2 * capacity + 1;
        if (capacity <= INT32_MAX) Grow(static_cast<int32_t>(capacity));
    }
    // Appends n elements for the caller to fill where they lie, growing as n appends would:
    // the first of them, or null (nothing appended) for n <= 0 or a capacity past the count's
    // range. Each is T(); a plain record's slots are cleared here, in one pass over the n of
    // them, and the room past them is left unwritten.
    T* AppendSlots(int32_t n) {
        if (n <= 0) return nullptr;
        ReserveForAppends(n);
        if (int64_t{m_nCapacity} < int64_t{m_nCount} + n) return nullptr;
        T* first = m_pData.get() + m_nCount;
        if constexpr (kRawStorage) ValueInit(first, static_cast<size_t>(n));
        m_nCount += n;
        return first;
    }
    // The same n slots for a loader that makes them T() itself, a run at a time right before it
    // fills them (MakeValue), so that a slot is cleared while the cache holds it and not in a
    // pass over all of them; plain records only. The caller makes every slot T() before the
    // array is read or kept.
    T* AppendUnwrittenSlots(int32_t n) {
        static_assert(kRawStorage, "only plain records are handed out unwritten");
        if (n <= 0) return nullptr;
        ReserveForAppends(n);
        if (int64_t{m_nCapacity} < int64_t{m_nCount} + n) return nullptr;
        T* first = m_pData.get() + m_nCount;
        m_nCount += n;
        return first;
    }
    static void MakeValue(T* first, size_t n) {
        static_assert(kRawStorage, "only plain records are handed out unwritten");
        ValueInit(first, n);
    }
    // Makes the array hold at least n elements; new ones are default-constructed.
    void Resize(int32_t n) {
        if (n > m_nCapacity) Grow(n);
        if constexpr (kRawStorage) {
            if (n > m_nCount) ValueInit(m_pData.get() + m_nCount, static_cast<size_t>(n - m_nCount));
        } else {
            for (int32_t i = m_nCount; i < n; ++i) m_pData[i] = T();
        }
        if (n > m_nCount) m_nCount = n;
    }
    void Clear() {
        m_pData.reset();
        m_nCapacity = 0;
        m_nCount = 0;
    }

    int32_t GetCount() const { return m_nCount; }
    int32_t GetCapacity() const { return m_nCapacity; }
    bool InRange(int32_t i) const { return i >= 0 && i < m_nCount; }
    T& operator[](int32_t i) { return m_pData[i]; }
    const T& operator[](int32_t i) const { return m_pData[i]; }
    T* begin() { return m_pData.get(); }
    T* end() { return m_pData.get() + m_nCount; }
    const T* begin() const { return m_pData.get(); }
    const T* end() const { return m_pData.get() + m_nCount; }

private:
    // Plain records (copied byte for byte, nothing to destroy) live in raw storage whose room
    // past the count is left unwritten: a slot is made T() only when it joins the array, so
    // a loaded array's room (up to half of it after the doublings) is never cleared or
    // faulted in, and a run of slots whose value-initialised element is all zero bytes is
    // cleared in one pass instead of element by element. Any other type is a new[] array.
    static constexpr bool kRawStorage = std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T> &&
                                        alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    struct Release {
        void operator()(T* p) const {
            if constexpr (kRawStorage) ::operator delete(static_cast<void*>(p));
            else delete[] p;
        }
    };
    using Storage = std::unique_ptr<T[], Release>;
    // Whether T() is all zero bytes: made over zeroed bytes, it leaves them so (value
    // initialisation clears padding too, so the two agree byte for byte).
    static bool ValueIsZeroBytes() {
        static const bool zero = [] {
            alignas(T) unsigned char bytes[sizeof(T)] = {};
            ::new (static_cast<void*>(bytes)) T();
            for (unsigned char b : bytes)
                if (b != 0) return false;
            return true;
        }();
        return zero;
    }
    static size_t Bytes(int32_t n) { return static_cast<size_t>(n) * sizeof(T); }
    // Makes n raw slots T().
    static void ValueInit(T* first, size_t n) {
        if (ValueIsZeroBytes()) std::memset(static_cast<void*>(first), 0, n * sizeof(T));
        else
            for (size_t i = 0; i < n; ++i) ::new (static_cast<void*>(first + i)) T();
    }
    // Room for n elements: raw for plain records, value-initialised elements for any other.
    static T* NewElements(size_t n) {
        if constexpr (kRawStorage) return static_cast<T*>(::operator new(n * sizeof(T)));
        else return new T[n]();
    }

    Storage m_pData;
    int32_t m_nCapacity = 0;
    int32_t m_nCount = 0;
};
