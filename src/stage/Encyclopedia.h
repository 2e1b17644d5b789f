#pragma once
// The guide book: a panel of eight tabs over the game screen, each listing entries, each entry
// opening one page of the portal's beginner-guide site in the page popup beside the panel.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/WinRect.h"
#include "stage/WebInit.h"

class jSprite;

// One entry of a tab: the content picture drawn with it (the cover's 1, -1 none), its page
// address (empty: no page), the frame shown while it is selected and the one shown otherwise,
// its place (screen pixels) and its hit box.
struct EncyclopediaEntry {
    int nKind = -1;
    std::string szPage;
    int nFrame = -1, nHoverFrame = -1;
    int x = 0, y = 0;
    RECT rcHit{};
};

// A tab: the frame drawn while it is selected and the row's frame, its place, its hit box and
// its entries.
struct EncyclopediaTab {
    int nFrame = -1, nHoverFrame = -1;
    int x = 0, y = 0;
    RECT rcHit{};
    std::vector<EncyclopediaEntry> entries;
};

// The host of the guide site (a setting of the portal edition).
extern std::string g_strGuideSiteHost;

class CEncyclopedia : public WebInit {
public:
    CEncyclopedia();
    ~CEncyclopedia() override;

    // Empties the tabs, selects tab 0 entry 0, loads "help_Encyclopedia.spr" and, when it
    // loaded, builds the eight tabs with their entries.
    void BuildPages() override;
    // Moves a popup that exists (while the guide is open) to the client origin + (x + 27, y + 39).
    void MoveTo(int x, int y) override;
    // Closes a popup that exists: state 0, the window destroyed, dialog-box mode off.
    void Close() override;
    // Closes the popup and frees the sprite.
    void ReleasePage();

    // The panel's per-step upkeep (opens a requested page, closes one whose entry has none),
    // its drawing and its left release (which may delete this object: the caller returns).
    void Update();
    void Draw();
    void OnLButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y);

    // The selected tab's selected entry, or null.
    const EncyclopediaEntry* SelectedEntry() const;

    char m_szPageAddress[260] = {};
    // 0 none, 1 page requested, 2 page window open, 3 clicked while open.
    int m_nWindowState = 0;
    plat::win::Wnd m_hWnd = 0;
    jSprite* m_pSprite = nullptr;
    std::map<int, EncyclopediaTab> m_Tabs;
    int m_nSelectedEntry = -1;
    int m_nSelectedTab = -1;

protected:
    plat::win::Wnd* PopupSlot() override { return &m_hWnd; }
};

// The key-configuration button's sprite (frames 0 normal, 1 hover, 2 pressed) and the theme-77
// flag that hides the guide book.
extern jSprite* g_pSprKeyConfigButton;
extern bool g_bOnTheme77;
