#pragma once
// The shared 60-frame cooldown clock of the interface art ("cooltime.spr"), replaced by a
// test's own sprite while the object lives; the caller keeps owning the sprite.
#include "scenes/MyResource.h"

class jSprite;

namespace fixture {

class ScopedCooltime {
public:
    explicit ScopedCooltime(jSprite* sprite)
        : m_pHolder(const_cast<MyResource::Holder*>(g_MyResource.FindHolder(u"cooltime.spr"))) {
        if (!m_pHolder) return;
        m_pSaved = m_pHolder->pSprite;
        m_pHolder->pSprite = sprite;
    }
    ~ScopedCooltime() {
        if (m_pHolder) m_pHolder->pSprite = m_pSaved;
    }
    ScopedCooltime(const ScopedCooltime&) = delete;
    ScopedCooltime& operator=(const ScopedCooltime&) = delete;
    bool Ready() const { return m_pHolder != nullptr; }

private:
    MyResource::Holder* m_pHolder;
    jSprite* m_pSaved = nullptr;
};

}  // namespace fixture
