#pragma once
// The engine's doubly linked list with a sentinel head and an iteration cursor. It never owns
// the elements.
#include <cstdint>

template <typename T>
class CNode {
public:
    virtual ~CNode() = default;
    CNode* m_pPrev = nullptr;
    CNode* m_pNext = nullptr;
    T m_Data{};
};

template <typename T>
class CList {
public:
    CList() : m_pHead(new CNode<T>), m_pTail(m_pHead), m_pCursor(m_pHead) {}
    virtual ~CList() {
        RemoveAll();
        delete m_pHead;
    }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    CNode<T>* Append(T element) {
        auto* n = new CNode<T>;
        n->m_Data = element;
        n->m_pPrev = m_pTail;
        m_pTail->m_pNext = n;
        m_pTail = n;
        ++m_nCount;
        return n;
    }
    // Unlinks the first node holding element; the cursor moves to its predecessor so that an
    // iteration removing the current element goes on with the next one.
    int Remove(T element) {
        for (CNode<T>* n = m_pHead->m_pNext; n; n = n->m_pNext) {
            if (n->m_Data != element) continue;
            Unlink(n);
            return 1;
        }
        return 0;
    }
    // Unlinks the cursor's node (the element Next gave last), as Remove of that element does
    // where each element is held once, without walking the list from its head to find it: a
    // list of hundreds of particle blocks, a few of them ending each frame, walked once for each.
    void RemoveCurrent() {
        if (m_pCursor && m_pCursor != m_pHead) Unlink(m_pCursor);
    }
    void RemoveAll() {
        while (m_pTail != m_pHead) {
            CNode<T>* prev = m_pTail->m_pPrev;
            delete m_pTail;
            m_pTail = prev;
        }
        m_pHead->m_pNext = nullptr;
        m_pCursor = m_pHead;
        m_nCount = 0;
    }
    void First() { m_pCursor = m_pHead; }
    T Next() {
        if (!m_pCursor || !m_pCursor->m_pNext) return T{};
        m_pCursor = m_pCursor->m_pNext;
        return m_pCursor->m_Data;
    }
    int32_t Count() const { return m_nCount; }
    // The node Next gave last (the head before the first): a walk may look at the nodes after
    // it without moving the cursor.
    const CNode<T>* Cursor() const { return m_pCursor; }

private:
    // Takes n out of the list; the cursor steps back to its predecessor.
    void Unlink(CNode<T>* n) {
        n->m_pPrev->m_pNext = n->m_pNext;
        if (n->m_pNext) n->m_pNext->m_pPrev = n->m_pPrev;
        if (m_pTail == n) m_pTail = n->m_pPrev;
        m_pCursor = n->m_pPrev;
        delete n;
        --m_nCount;
    }
    CNode<T>* m_pHead;
    CNode<T>* m_pTail;
    CNode<T>* m_pCursor;
    int32_t m_nCount = 0;
};
