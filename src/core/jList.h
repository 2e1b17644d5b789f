#pragma once
// The engine's list of nodes linked through their own m_pNext and m_pPrev members (jString
// nodes above all). An index array gives direct access; it is built on demand and dropped
// whenever a node is added. The list frees its nodes only when asked to.
#include <cstddef>
#include <vector>

template <typename T>
class jList {
public:
    jList() = default;
    ~jList() { Clear(false); }
    jList(const jList&) = delete;
    jList& operator=(const jList&) = delete;

    void Add(T* node, bool atEnd) {
        if (!node) return;
        if (!m_pFirst) {
            node->m_pNext = node->m_pPrev = nullptr;
            m_pFirst = m_pLast = node;
        } else if (atEnd) {
            node->m_pPrev = m_pLast;
            node->m_pNext = nullptr;
            m_pLast->m_pNext = node;
            m_pLast = node;
        } else {
            node->m_pNext = m_pFirst;
            node->m_pPrev = nullptr;
            m_pFirst->m_pPrev = node;
            m_pFirst = node;
        }
        ++m_nCount;
        m_index.clear();
    }

    // Node i, or null when i is outside the list.
    T* GetAt(int i) const {
        if (!m_pFirst || i < 0 || i >= m_nCount) return nullptr;
        if (!m_index.empty()) return m_index[static_cast<size_t>(i)];
        if (i == 0) return m_pFirst;
        if (i == m_nCount - 1) return m_pLast;
        T* n = m_pFirst;
        for (int k = 0; k < i && n; ++k) n = n->m_pNext;
        return n;
    }

    void BuildIndex() {
        m_index.clear();
        m_index.reserve(static_cast<size_t>(m_nCount));
        for (T* n = m_pFirst; n; n = n->m_pNext) m_index.push_back(n);
    }
    bool HasIndex() const { return !m_index.empty(); }

    void Clear(bool freeNodes) {
        if (freeNodes) {
            for (T* n = m_pFirst; n;) {
                T* next = n->m_pNext;
                delete n;
                n = next;
            }
        }
        m_pFirst = m_pLast = nullptr;
        m_nCount = 0;
        m_index.clear();
    }

    int GetCount() const { return m_nCount; }
    T* GetFirst() const { return m_pFirst; }
    T* GetLast() const { return m_pLast; }

private:
    T* m_pFirst = nullptr;
    T* m_pLast = nullptr;
    std::vector<T*> m_index;
    int m_nCount = 0;
};
