#pragma once
// A window of the interface: a background frame at a screen position, the controls it owns
// (later in the array = on top), focus and event reporting, the caption drag, and the
// per-dialog input and drawing rules keyed by id.
#include <cstdint>

#include "gui/CGrowableArray.h"
#include "platform/WinRect.h"
#include "platform/Window.h"

class CGUIControl;
class CGUIStatic;
class CGUIButton;
class CGUISlot;
class CGUIListBox;
class CGUIIMEEditBox;
class CGUICheckBox;
class CGUIRadioButton;
class CGUIComboBox;
class CGUISlider;
class CGUISlider_Opacity;
class jSprite;

using GuiEventCallback = void (*)(int event, int controlId, CGUIControl* control);

class CGUIDialog {
public:
    explicit CGUIDialog(int id = 0);
    // Feature dialogs derive from it and the manager deletes them through this type.
    virtual ~CGUIDialog();
    CGUIDialog(const CGUIDialog&) = delete;
    CGUIDialog& operator=(const CGUIDialog&) = delete;

    virtual void OnFocusIn();
    virtual void OnFocusOut();

    // Controls.
    bool InitControl(CGUIControl* control);
    bool AddControl(CGUIControl* control);
    bool AddSlot(int id, int x, int y, int slotValue, int width, int height, bool keep, CGUISlot** out = nullptr);
    bool AddStatic(int id, int x, int y, jSprite* sprite, int ignored, bool keep, CGUIStatic** out = nullptr);
    bool AddButton(int id, int x, int y, jSprite* sprite, int extraValue, bool keep, CGUIButton** out = nullptr);
    bool AddListBox(int id, int x, int y, int width, int height, jSprite* sprite, int style,
                    CGUIListBox** out = nullptr);
    bool AddTextButton(int id, int x, int y, const char16_t* text, bool keep, CGUIButton** out = nullptr);
    bool AddIMEEditBox(int id, const char16_t* text, int byteLimit, int widthLimit, int x, int y, int width,
                       int height, bool keep, CGUIIMEEditBox** out = nullptr);
    // --- tree lists: CGUIListBoxTree*.cpp ---
    // A tree of rows `rowWidth` wide and `rowHeight` high, `rows` of them visible.
    bool AddListBoxTree(int id, int x, int y, int rowWidth, int rowHeight, int rows,
                        class CGUIListBoxTree** out = nullptr);
    class CGUIListBoxTree* GetListBoxTree(int id);
    // --- end of tree block ---
    // --- game list boxes: CGUIListBoxSCol.cpp, CGUIListBoxPShop.cpp, CGUIListBoxMCol.cpp ---
    // Rows of itemWidth x itemHeight, `rows` of them visible; kept and visible.
    bool AddListBoxSCol(int id, int x, int y, int itemWidth, int itemHeight, int rows,
                        class CGUIListBoxSCol** out = nullptr);
    bool AddListBoxPShop(int id, int x, int y, int itemWidth, int itemHeight, int rows, bool keep,
                         class CGUIListBoxPShop** out = nullptr);
    // Two columns of colWidth, rows of itemHeight.
    bool AddListBoxMCol(int id, int x, int y, int colWidth, int itemHeight, int rows,
                        class CGUIListBoxMCol** out = nullptr);
    // --- end of game list block ---
    // --- item grid: CGUIInvenListBox.cpp ---
    // A grid of columns x rows cells of cellWidth x cellHeight; false for a size or count of 0.
    bool AddInvenListBox(int id, int x, int y, int cellWidth, int cellHeight, int columns, int rows,
                         class CGUIInvenListBox** out = nullptr);
    // --- end of item grid block ---
    // --- list control: CGUIListControl.cpp ---
    bool AddListControl(int id, int x, int y, int width, int height, int columns, jSprite* sprite, int ignored,
                        uint32_t style, class CGUIListControl** out = nullptr);
    // --- end of list control block ---
    // --- check boxes, radio buttons, combo boxes and sliders ---
    bool AddCheckBox(int id, int x, int y, jSprite* sprite, int ignored, bool keep, bool checked,
                     CGUICheckBox** out = nullptr);
    bool AddRadioButton(int id, int group, int x, int y, jSprite* sprite, int ignored, bool keep, bool checked,
                        CGUIRadioButton** out = nullptr);
    bool AddComboBox(int id, int x, int y, int width, int height, jSprite* sprite, int extraValue, int ignored,
                     CGUIComboBox** out = nullptr);
    bool AddSlider(int id, int x, int y, int width, int height, int min, int max, int value, bool keep,
                   CGUISlider** out = nullptr);
    bool AddOpacitySlider(int id, int x, int y, int width, int height, int min, int max, int value, bool keep,
                          CGUISlider_Opacity** out = nullptr);
    CGUICheckBox* GetCheckBox(int id);
    CGUIRadioButton* GetRadioButton(int id);
    CGUIComboBox* GetComboBox(int id);
    // Either kind of slider (both are type 6).
    CGUISlider* GetSlider(int id);
    // Unchecks every radio button of the group and sets its frame to 0.
    void ClearRadioButtonGroup(int group);
    // Sizes a control to the image of the sprite's first frame and keeps the sprite on it.
    static void SizeToSprite(CGUIControl* control, jSprite* sprite);
    // --- end of check box block ---
    CGUIControl* GetControl(int id, int type);
    CGUIButton* GetButton(int id);
    CGUISlot* GetSlot(int id);
    CGUIStatic* GetStatic(int id);
    // The item grid of this id (type 12); null when there is none. The grid's code is the
    // game's, so this lookup is defined beside it (ui/DialogInvenLookup.cpp).
    class CGUIInvenListBox* GetInvenListBox(int id);
    CGUIIMEEditBox* GetIMEEditBox(int id);
    CGUIControl* FindControl(int id);
    CGUIControl* GetControlAtPoint(int x, int y);
    int GetControlCount() const { return m_Controls.GetSize(); }
    CGUIControl* GetControlAt(int index) { return m_Controls.GetAt(index); }
    void RemoveControl(int id);
    void RemoveTempControls();
    void RemoveTempControlsExcept(int id1, int id2, int id3, int id4, int id5);
    void RemoveAllControls();

    // Focus and events.
    void RequestFocus(CGUIControl* control);
    static void ClearFocus();
    void SendEvent(int event, bool user, CGUIControl* control);
    void SetCallback(GuiEventCallback cb) { m_pCallbackEvent = cb; }

    // Visibility, placement, background.
    void SetVisible(bool show);
    bool IsVisible() const { return m_bVisible; }
    bool GetVisible() const { return m_bVisible; }
    void SetLocation(int x, int y);
    void CenterOnScreen(int dx, int dy);
    void UpdateBoundingBox();
    void UpdateRects();
    void SetBackgroundFrame(int frame);
    void SetSize(int width, int height) {
        m_width = width;
        m_height = height;
    }
    bool ContainsPoint(int x, int y) const { return x >= m_rcBoundingBox.left && x < m_rcBoundingBox.right &&
                                                    y >= m_rcBoundingBox.top && y < m_rcBoundingBox.bottom; }

    // Input routing and drawing.
    bool MsgProc(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp);
    CGUIControl* OnMouseMove(int x, int y);
    void DragTo(int mouseX, int mouseY, int dx, int dy);
    void OnRender();
    // Draws the visible controls in array order, skipping the ids given (0 ends the list).
    void RenderControls(const int* skip = nullptr, int skipCount = 0);
    void DrawBackground(uint32_t colour);
    void DrawBackgroundOpaque();

    int32_t m_nID = 0;
    bool m_bVisible = false;
    bool m_bFocus = false;
    int32_t m_x = 0, m_y = 0;
    int32_t m_width = 0, m_height = 0;
    int32_t m_nBackgroundFrame = 0;
    int16_t m_nCaptionHeight = 0;
    RECT m_rcBoundingBox{0, 0, 0, 0};
    bool m_bSnapX = false, m_bSnapY = false;
    int32_t m_nUserValue = 0;
    int32_t m_anUserData[10] = {};
    GuiEventCallback m_pCallbackEvent = nullptr;
    jSprite* m_pBackgroundSprite = nullptr;
    int32_t m_nTextHeight = 0;
    uint8_t m_cAlpha = 255;
    CGUIDialog* m_pNextDialog = this;
    CGUIDialog* m_pPrevDialog = this;
    CGrowableArray<CGUIControl*> m_Controls;
};

// Caption-drag state shared by all dialogs.
extern bool g_bDialogDrag;
extern bool g_bLayoutDrag;
extern int g_nSnapAccumX, g_nSnapAccumY;

