#include "media/text/jFontManager.h"
#include "media/text/CharWidths.h"

#include <cstring>

#include <algorithm>
#include <cstdio>

#include "core/TextUtil.h"
#include "media/text/jFont.h"
#include "platform/MessageBox.h"
#include "platform/Crt.h"

jFontManager* g_pFontManager = nullptr;

jFontManager::jFontManager(jD3DDevice* device)
    : m_pRenderer(device ? std::make_unique<jFontRenderer>(device) : nullptr), m_pDevice(device) {
    m_SpanScratch.reserve(64);
}

jFontManager::~jFontManager() {
    m_nBoxLeft = m_nBoxRight = m_nBoxWidth = m_nBoxTop = m_nBoxTopBeside = 0;
    m_pRenderer.reset();
    m_Fonts.clear();
    m_pCurrentFont = m_pLastFound = nullptr;
}

bool jFontManager::SelectFont(const char* name) {
    if (!name) name = "";
    // Fonts stay while the manager does, and a font is added only under a name no other font
    // has: the font found for a name is found for it again.
    if (m_pLastFound && m_strLastFound == name) {
        m_pCurrentFont = m_pLastFound;
        return true;
    }
    for (FontEntry& e : m_Fonts) {
        if (plat::StrIcmp(e.name.c_str(), name) == 0) {
            m_pCurrentFont = m_pLastFound = e.font.get();
            m_strLastFound = name;
            return true;
        }
    }
    auto font = std::make_unique<jFont>();
    m_pCurrentFont = font.get();
    if (font->Load(name)) {
        m_Fonts.insert(m_Fonts.begin(), FontEntry{std::move(font), name});
        return true;
    }
    m_pCurrentFont = nullptr;
    // Text is drawn every frame: a missing font is told once, not with a box per frame. The file
    // is still looked for at each call, so a font that appears later is taken up.
    for (const std::string& reported : m_ReportedFailures)
        if (plat::StrIcmp(reported.c_str(), name) == 0) return false;
    m_ReportedFailures.emplace_back(name);
    char text[128];
    std::snprintf(text, sizeof text, "Font Load Fail[%s]", name);
    plat::dialog::MessageBoxA(text, "ERROR", plat::dialog::kMbOk, g_nCodePage);
    return false;
}

int jFontManager::GetFontHeight() const { return m_pCurrentFont ? m_pCurrentFont->GetHeight() : 0; }

bool jFontManager::Enqueue(const TextQueueEntry& e) {
    if (!m_pRenderer) return false;
    // Room is checked before every entry: a line of many spans flushes instead of overflowing.
    if (m_nQueued >= kQueueSize) Flush();
    // A flush starts a new generation: an item fetched before it but queued after it must
    // count as used now, or a page recycle in this frame would free it under the queue.
    m_pRenderer->Touch(e.pItem);
    m_Queue[m_nQueued++] = e;
    return true;
}

namespace {
uint64_t g_nTextFlushes = 0;
}  // namespace

uint64_t TextFlushCount() { return g_nTextFlushes; }

void jFontManager::Flush() {
    ++g_nTextFlushes;
    if (!m_pRenderer) {
        m_nQueued = 0;
        return;
    }
    m_pRenderer->EndFrame(m_pCurrentFont);
    m_pRenderer->BeginBatch();
    for (int i = 0; i < m_nQueued; ++i) {
        const TextQueueEntry& e = m_Queue[i];
        m_pRenderer->DrawItem(static_cast<float>(e.x), static_cast<float>(e.y), e.scale, e.mode, e.colour, e.pItem);
    }
    m_pRenderer->EndBatch();
    m_nQueued = 0;
}

const char* jFontManager::ToCodePage(const char16_t* text, int cap) {
    return WideToAnsi(m_szConvert, text ? text : u"", g_nCodePage, std::min<int>(cap, sizeof m_szConvert));
}
