#pragma once
// A growable array of pointers with HRESULT-style results, as the dialogs and the GUI manager
// keep their controls and dialogs. Capacity doubles from 16; removal keeps the capacity.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>

constexpr int32_t kS_OK = 0;
constexpr int32_t kE_INVALIDARG = static_cast<int32_t>(0x80070057u);
constexpr int32_t kE_OUTOFMEMORY = static_cast<int32_t>(0x8007000Eu);

template <typename T>
class CGrowableArray {
public:
    CGrowableArray() = default;
    ~CGrowableArray() { std::free(m_pData); }
    CGrowableArray(const CGrowableArray&) = delete;
    CGrowableArray& operator=(const CGrowableArray&) = delete;

    int32_t SetSize(int n) {
        if (n < 0) return kE_INVALIDARG;
        Changed();
        if (n == 0) {
            std::free(m_pData);
            m_pData = nullptr;
            m_nSize = m_nMaxSize = 0;
            return kS_OK;
        }
        if (!m_pData || n > m_nMaxSize) {
            const int step = m_nMaxSize == 0 ? 16 : m_nMaxSize;
            const int cap = n > m_nMaxSize + step ? n : m_nMaxSize + step;
            void* p = std::realloc(m_pData, sizeof(T) * static_cast<size_t>(cap));
            if (!p) return kE_OUTOFMEMORY;
            m_pData = static_cast<T*>(p);
            m_nMaxSize = cap;
        }
        return kS_OK;
    }
    int32_t Add(const T& value) {
        const int32_t hr = SetSize(m_nSize + 1);
        if (hr < 0) return hr;
        m_pData[m_nSize++] = value;
        return kS_OK;
    }
    int32_t Insert(int index, const T& value) {
        if (index < 0 || index > m_nSize) return kE_INVALIDARG;
        Changed();
        const int32_t hr = SetSize(m_nSize + 1);
        if (hr < 0) return hr;
        std::memmove(m_pData + index + 1, m_pData + index, sizeof(T) * static_cast<size_t>(m_nSize - index));
        m_pData[index] = value;
        ++m_nSize;
        return kS_OK;
    }
    int32_t Remove(int index) {
        if (index < 0 || index >= m_nSize) return kE_INVALIDARG;
        Changed();
        std::memmove(m_pData + index, m_pData + index + 1, sizeof(T) * static_cast<size_t>(m_nSize - index - 1));
        --m_nSize;
        return kS_OK;
    }
    // The first index holding the value, -1 when there is none.
    int IndexOf(const T& value) const {
        for (int i = 0; i < m_nSize; ++i)
            if (m_pData[i] == value) return i;
        return -1;
    }
    T& GetAt(int index) { return m_pData[index]; }
    const T& GetAt(int index) const { return m_pData[index]; }
    T& operator[](int index) { return m_pData[index]; }
    const T& operator[](int index) const { return m_pData[index]; }
    int GetSize() const { return m_nSize; }
    int GetCapacity() const { return m_nMaxSize; }
    T* GetData() { return m_pData; }
    void RemoveAll() { SetSize(0); }
    // Counts the adds, inserts, removals and resizes of every array of this element type, so a
    // lookup over such arrays (the tooltip's list search over the dialogs' controls) can keep
    // its answer while the count stands.
    static uint64_t Changes() { return s_nChanges.load(std::memory_order_relaxed); }

private:
    static void Changed() { s_nChanges.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<uint64_t> s_nChanges{0};
    T* m_pData = nullptr;
    int m_nSize = 0;
    int m_nMaxSize = 0;
};
