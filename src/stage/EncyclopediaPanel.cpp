// The guide book's per-step upkeep, drawing and left release, and the stage's toggle of it.
#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/input/CKeyConfig.h"
#include "stage/Encyclopedia.h"
#include "stage/MyStage.h"

// While this is null the button is neither drawn nor clickable.
jSprite* g_pSprKeyConfigButton = nullptr;
bool g_bOnTheme77 = false;

namespace {

// The rectangle of frame f's size with its top-left corner at (x, y); empty without an image.
RECT CornerBox(jSprite* sprite, int frame, int x, int y) {
    RECT size{};
    jSpriteFrame* f = sprite ? sprite->GetFrame(frame) : nullptr;
    if (!f || !f->GetSizeRect(&size)) return RECT{x, y, x, y};
    return RECT{x, y, x + size.right - size.left, y + size.bottom - size.top};
}

// The right and bottom edges are outside, so the empty box of a missing frame holds no point.
bool Holds(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Drawing and click test both take their box from here, which keeps the picture and its clickable
// area together.
RECT CloseButtonBox(jSprite* panel) {
    return CornerBox(panel, 19, GetScreenWidth() / 2 + 356, GetScreenHeight() / 2 - 256);
}

// Centred by the width of frame 0, with its top 75 pixels below the screen's middle. A 100 pixel
// wide frame on an 800 pixel screen starts at 400 - 50 = 350.
RECT KeyConfigButtonBox() {
    RECT size{};
    jSpriteFrame* f = g_pSprKeyConfigButton ? g_pSprKeyConfigButton->GetFrame(0) : nullptr;
    if (!f || !f->GetSizeRect(&size)) return RECT{};
    const int w = size.right - size.left;
    return CornerBox(g_pSprKeyConfigButton, 0, GetScreenWidth() / 2 - w / 2, GetScreenHeight() / 2 + 75);
}

// The button frame for the cursor: normal, hover, or pressed while the left button is held.
int ButtonFrame(const RECT& box, int normal) {
    // Relies on the three pictures being consecutive: the close button uses 19, 20 and 21, the key
    // button 0, 1 and 2.
    if (!Holds(box, g_nMouseX, g_nMouseY)) return normal;
    return g_MyStage.m_bLButtonHeld ? normal + 2 : normal + 1;
}

bool PanelShown(const CEncyclopedia& book) { return g_MyStage.m_bGuideOpen && !g_bOnTheme77 && book.m_pSprite; }

}  // namespace

void CEncyclopedia::Update() {
    // Under a modal window the request stays at state 1 and is taken up in a later step. It moves
    // to 2 even when the entry has no page, so it is not tried again each step.
    if (!g_MyStage.m_bModalUi && g_MyStage.m_bGuideOpen && m_nWindowState == 1) {
        const EncyclopediaEntry* e = SelectedEntry();
        if (e && !e->szPage.empty()) Create(e->szPage.c_str(), GetScreenWidth() / 2 - 273, GetScreenHeight() / 2 - 211);
        m_nWindowState = 2;
    }
    // Covers a selection that moved to an entry without a page, such as the cover, while a popup
    // was still up.
    if (m_hWnd) {
        const EncyclopediaEntry* e = SelectedEntry();
        if (!e || e->szPage.empty()) Close();
    }
}

void CEncyclopedia::Draw() {
    if (!PanelShown(*this)) return;
    const int W = GetScreenWidth(), H = GetScreenHeight();
    m_pSprite->DrawCenter(0, W / 2, H / 2);
    // The kind doubles as the frame number: the cover's kind 1 draws frame 1, and -1 draws
    // nothing.
    if (const EncyclopediaEntry* e = SelectedEntry(); e && e->nKind >= 0) {
        if (e->nKind == 2)
            m_pSprite->DrawCenter(2, W / 2 + 50, H / 2 + 120);
        else
            m_pSprite->DrawCenter(e->nKind, W / 2, H / 2 + 30);
    }
    // The whole row is drawn unselected, then the selected tab's picture goes over its own place.
    // These numbers repeat the layout of BuildPages (i = 2 gives frame 8 at -95), so the two must
    // change together.
    for (int i = 0; i < 8; ++i) m_pSprite->DrawCenter(4 + 2 * i, W / 2 + 72 * i - 239, H / 2 - 232);
    if (auto it = m_Tabs.find(m_nSelectedTab); it != m_Tabs.end()) {
        const EncyclopediaTab& tab = it->second;
        if (tab.nFrame >= 0) m_pSprite->DrawCenter(tab.nFrame, tab.x, tab.y);
        for (size_t i = 0; i < tab.entries.size(); ++i) {
            const EncyclopediaEntry& e = tab.entries[i];
            const int frame = static_cast<int>(i) == m_nSelectedEntry ? e.nFrame : e.nHoverFrame;
            if (frame >= 0) m_pSprite->DrawCenter(frame, e.x, e.y);
        }
    }
    const RECT close = CloseButtonBox(m_pSprite);
    m_pSprite->Draw(ButtonFrame(close, 19), close.left, close.top);
    if (m_nSelectedTab == 0 && g_pSprKeyConfigButton) {
        const RECT key = KeyConfigButtonBox();
        g_pSprKeyConfigButton->Draw(ButtonFrame(key, 0), key.left, key.top);
    }
}

// The order matters: close button, key button, tabs, entries, then the page request. The first two
// end the call.
void CEncyclopedia::OnLButtonUp(plat::win::Wnd, uint32_t, uintptr_t, intptr_t, int x, int y) {
    if (!PanelShown(*this)) return;
    if (Holds(CloseButtonBox(m_pSprite), x, y)) {
        // The destructor releases a page window that is still open.
        g_MyStage.m_bGuideOpen = false;
        // The stage's pointer is dropped before the delete so that UpdateGuideBook does not call
        // into a freed book. After the delete no member may be touched.
        if (g_MyStage.m_pGuideBook == this) g_MyStage.m_pGuideBook = nullptr;
        delete this;
        return;
    }
    if (m_nSelectedTab == 0 && g_pSprKeyConfigButton && Holds(KeyConfigButtonBox(), x, y)) {
        g_KeyConfig.OpenWindow();
        return;
    }
    // Choosing a tab also selects its first entry, and state 0 lets the last block below request
    // that entry's page with the same click.
    for (const auto& [key, tab] : m_Tabs)
        if (Holds(tab.rcHit, x, y)) {
            m_nSelectedTab = key;
            m_nSelectedEntry = 0;
            m_nWindowState = 0;
            break;
        }
    // Reads the selection afresh, so a click that has just switched tabs is tested against the new
    // tab's entries.
    if (auto it = m_Tabs.find(m_nSelectedTab); m_nSelectedTab > 0 && it != m_Tabs.end()) {
        const auto& entries = it->second.entries;
        for (size_t i = 0; i < entries.size(); ++i)
            if (Holds(entries[i].rcHit, x, y)) {
                m_nSelectedEntry = static_cast<int>(i);
                m_nWindowState = 0;
                break;
            }
    }
    // Runs for clicks that hit no tab or entry too: state 0 becomes a request, and an open page
    // goes from 2 to 3.
    if (const EncyclopediaEntry* e = SelectedEntry(); e && !e->szPage.empty()) {
        if (m_nWindowState == 0)
            m_nWindowState = 1;
        else if (m_nWindowState == 2)
            m_nWindowState = 3;
    }
}

void MyStage::UpdateGuideBook() {
    NoteStep("UpdateGuideBook");
    if (m_pGuideBook) m_pGuideBook->Update();
}

// With the guide open the arguments are ignored and the book is deleted. They are also ignored
// when a book object still exists, which is shown again with its old selection.
void MyStage::ToggleGuideBook(int tab, int entry, int windowState) {
    if (m_bGuideOpen) {
        delete m_pGuideBook;
        m_pGuideBook = nullptr;
        m_bGuideOpen = false;
        return;
    }
    m_bGuideOpen = true;
    if (m_pGuideBook) return;
    m_pGuideBook = new CEncyclopedia();
    m_pGuideBook->BuildPages();
    // Set after BuildPages, which resets the selection to tab 0, entry 0.
    m_pGuideBook->m_nSelectedTab = tab;
    m_pGuideBook->m_nSelectedEntry = entry;
    m_pGuideBook->m_nWindowState = windowState;
}
