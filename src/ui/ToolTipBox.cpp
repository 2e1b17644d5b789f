/*
 * Wraps g_pFontManager for tooltip code: text is formatted into a caller's buffer, queued as
 * titles, lines and labels, and finally drawn as one box at a point. Without a font manager the
 * queueing and drawing calls do nothing, and HasRoom answers false.
 */
#include "ui/ToolTipBox.h"

#include "core/jWinApp.h"
#include "gui/UILoaders.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "tables/StringTbl.h"

namespace tipbox {

namespace {
// Null means that no observer is set; Draw tests it before each call.
BoxObserver g_pfnBoxObserver = nullptr;
}

void SetBoxObserver(BoxObserver observer) { g_pfnBoxObserver = observer; }

int MouseX() { return g_pWinApp ? g_pWinApp->m_nMouseX : 0; }
int MouseY() { return g_pWinApp ? g_pWinApp->m_nMouseY : 0; }

const char16_t* Text(int id) {
    const char16_t* t = GetStringText(id);
    // A missing text becomes an empty string, so callers can format or queue the result without a
    // null test.
    return t ? t : u"";
}

const FixedText& Fill(FixedText& out, std::u16string_view pattern, std::initializer_list<FixedArg> args) {
    out.Format(pattern, args);
    // Returns the caller's own buffer and not a copy, so the result can be chained but lasts only
    // as long as `out`.
    return out;
}

const FixedText& FillText(FixedText& out, int id, std::initializer_list<FixedArg> args) {
    return Fill(out, Text(id), args);
}

const FixedText& Untrusted(FixedText& out, std::u16string_view text) {
    // Clearing comes first, so `text` must not point into `out`. Braces become parentheses:
    // "a{0}b" turns into "a(0)b".
    out.Clear();
    size_t from = 0;
    for (size_t at = text.find_first_of(u"{}"); at != std::u16string_view::npos; at = text.find_first_of(u"{}", from)) {
        out.Append(text.substr(from, at - from));
        out.Append(text[at] == u'{' ? u"(" : u")");
        from = at + 1;
    }
    out.Append(text.substr(from));
    return out;
}

void Title(const char16_t* text, uint32_t colour, uint32_t style, float scale) {
    if (g_pFontManager) g_pFontManager->AddBoxTitle(text, style, scale, colour);
}

void Line(const char16_t* text, uint32_t colour, uint32_t style, bool wrap) {
    if (g_pFontManager) g_pFontManager->AddBoxText(text, style, 1.0f, colour, wrap);
}

void Label(const char16_t* text, uint32_t colour, uint32_t style) {
    if (g_pFontManager) g_pFontManager->AddBoxTextWrapped(text, style, 1.0f, colour);
}

void MovePen(int dy) {
    if (g_pFontManager) g_pFontManager->MoveBoxPenY(dy);
}

bool HasRoom(int pieces) {
    // Exactly filling the queue still counts as having room.
    return g_pFontManager && g_pFontManager->GetQueuedCount() + pieces <= jFontManager::kQueueSize;
}

void SetPenX(int x) {
    if (g_pFontManager) g_pFontManager->SetBoxPenX(x);
}

void SetWidth(int width) {
    if (g_pFontManager) g_pFontManager->SetBoxWidth(width);
}

void Font(int slot) { SelectFontSlot(slot); }

void Draw(int x, int y) {
    if (!g_pFontManager) return;
    // Called before the box is drawn, and only when there is a font manager to draw it.
    if (g_pfnBoxObserver) g_pfnBoxObserver(x, y);
    g_pFontManager->DrawTextBox(x, y, false, false, false);
}

void DeveloperSkillLine(int32_t id) {
    if (!IsGMDebugView()) return;
    FixedText t;
    Line(Fill(t, u"Skill ID : %d", {id}).c_str(), kDeveloper);
}

}  // namespace tipbox
