#pragma once
// The page selector of the limited-edition window: two arrows and five page numbers, the
// current page highlighted; pages are counted from 1.
#include "objects/jObject.h"

class jMotion;
class jSprite;

struct CLimitedEditionPagerPoint {
    int x = 0, y = 0;
};

class CLimitedEditionPager {
public:
    CLimitedEditionPager();
    ~CLimitedEditionPager();
    CLimitedEditionPager(const CLimitedEditionPager&) = delete;
    CLimitedEditionPager& operator=(const CLimitedEditionPager&) = delete;

    void LoadSprites();
    void Release();
    // 1 for an arrow, 2 for a page number that became current, 0 for nothing (or a number
    // beyond the page count).
    int OnClick(int x, int y);
    void Prev();
    void Next();
    // 0 for a page outside 1..page count; otherwise the arrows' steps up to it and 1.
    int GoTo(int page);
    // At least one page; the current and first shown pages are kept within the new count.
    void SetPageCount(int count);
    void SetPosition(int x, int y);
    void UpdateHover();
    void Draw();
    void DrawNumber(int style, int x, int y, int n, int alpha, float scale);

    jSprite* m_pSprLeft = nullptr;
    jSprite* m_pSprRight = nullptr;
    jSprite* m_pSprDigits = nullptr;
    jObject m_Left, m_Right;
    int m_nPageCount = 1;
    int m_nCurrent = 1;
    int m_nFirstShown = 1;
    CLimitedEditionPagerPoint m_aptNumber[5];
    jMotion* m_pMotion = nullptr;
};
