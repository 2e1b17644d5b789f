#pragma once
// Sets the client code page for the life of the object; the previous one comes back after.
#include "core/TextUtil.h"

namespace fixture {

class ScopedCodePage {
public:
    explicit ScopedCodePage(int codePage) : m_previous(g_nCodePage) { g_nCodePage = codePage; }
    ~ScopedCodePage() { g_nCodePage = m_previous; }
    ScopedCodePage(const ScopedCodePage&) = delete;
    ScopedCodePage& operator=(const ScopedCodePage&) = delete;

private:
    int m_previous;
};

}  // namespace fixture
