#pragma once
// The steps every in-game dialog goes through while the dialogs are built: its callback, id and
// background, the size from a frame of the background, the placement, the caption, the controls
// with their settings after creation, and the list it joins. A setting whose control is missing
// is skipped; a failed add goes on with the next control.
#include <initializer_list>
#include <vector>

class CGUIControl;
class CGUIDialog;
class jSprite;

// An exchange shop's own controls: its trade and close buttons (id at x, y with a sprite file),
// its title static and its item list.
struct ExchangeShopMembers {
    int trade, tradeX, tradeY;
    const char16_t* tradeFile;
    int close, closeX, closeY;
    const char16_t* closeFile;
    int title, list;
};

// The GUI sprite slot registered with a dialog file (case-insensitive); null for a file no
// slot names.
jSprite* DialogSprite(const char16_t* file);
// The width and height of a frame's image; 0 x 0 without the frame or its image.
int SpriteFrameW(const jSprite* sprite, int frame = 0);
int SpriteFrameH(const jSprite* sprite, int frame = 0);
// w(file) and h(file): frame 0 of a dialog file.
int SprW(const char16_t* file);
int SprH(const char16_t* file);

class CDialogBuild {
public:
    // Callback, id and background; W x H from `frame` of the background (0 x 0 without one).
    CDialogBuild(CGUIDialog& dialog, int id, const char16_t* background, int sizeFrame = 0);
    CGUIDialog& d;
    int W = 0, H = 0;

    void Size(int w, int h);
    void Center();
    void At(int x, int y);
    void Caption(int height);
    void NoCallback();
    void Show(bool show = true);
    // The frame of the background that is drawn.
    void Frame(int frame);

    // Control adds; keep is 1 unless the table says temporary.
    void Button(int id, int x, int y, const char16_t* file, bool keep = true);
    void Static(int id, int x, int y, const char16_t* file = nullptr, bool keep = true);
    void Slot(int id, int x, int y, int w, int h, bool keep = true);
    void Check(int id, int x, int y, const char16_t* file, bool keep = true, bool checked = false);
    void Radio(int id, int group, int x, int y, const char16_t* file, bool keep = true, bool checked = false);
    void Edit(int id, int bytes, int px, int x, int y, int w, int h, bool keep = true);
    void Combo(int id, int x, int y, int w, int h);
    void ListBox(int id, int x, int y, int w, int h);
    void ListControl(int id, int x, int y, int w, int h, int columns);
    void InvenGrid(int id, int x, int y, int cellW, int cellH, int columns, int rows);
    void SCol(int id, int x, int y, int itemW, int itemH, int rows);
    void MCol(int id, int x, int y, int colW, int itemH, int rows);
    void Tree(int id, int x, int y, int itemW, int itemH, int rows);
    void TextButton(int id, int x, int y, const char16_t* caption, bool keep = true);
    // A button on a sprite slot itself (a slot no file fills leaves it 0 x 0).
    void ButtonOn(int id, int x, int y, jSprite* sprite, bool keep = true);

    // Settings after creation, on the control of that id (the last one created when ids repeat).
    CGUIControl* Get(int id);
    void Hide(int id);
    void SizeOf(int id, int w, int h);
    void Width(int id, int w);
    void StaticFrame(int id, int frame);
    // A static's fixed text.
    void SetText(int id, const char16_t* text);
    // The integer a button keeps for its handler.
    void Number(int id, int n);
    // Edit box drawing: one line or wrapped at the box width, n pixels per line.
    void EditLines(int id, bool wrapped, int lineHeight);
    void ClearEdit(int id);
    // The keyboard focus to the control, then its OnFocusIn.
    void Focus(int id);
    // Widths of columns 0, 1, 2 ... of a list control.
    void Columns(int id, std::initializer_list<int> widths);
    // Rows of string-table texts (colour -1, no data, flag 1), optionally the first selected,
    // then the list's rectangles.
    void ListRows(int id, std::initializer_list<int> textIds, bool selectFirst);
    // A hidden list control: its look (scroll bar, margin, row, text dy) and column widths.
    void HiddenList(int id, int x, int y, int w, int h, int columns, int scrollBar, int margin, int row, int textDy,
                    std::initializer_list<int> widths);
    // An inventory grid's scroll bar 16, border 0 and cell offset 0.
    void GridLook(int id);
    // List settings: scroll-bar width, border, margin, row height and the text's offset in a row
    // (a negative value leaves the setting as it is); a multi-column list grows by its scroll
    // bar, then every list's rectangles are updated.
    void ListLook(int id, int scrollBar, int border, int margin, int row, int textDx = -1, int textDy = -1);
    // A shop's title static at 17, 57, 280 x 24.
    void ShopTitle(int id);
    // A shop's item list at 4, 91: two columns of 152, rows of 42, scroll bar 16 (the list grows
    // by it), border 1, margin 8, text dy 2.
    void ShopList(int id, int rows);
    // The exchange-shop layout: at 300, 150, caption 20, close button 1 at closeX, 7, then the
    // member's buttons, its title and its six-row item list.
    void ExchangeShop(const ExchangeShopMembers& m, int closeX);
    // An event list: at x, 100, caption 20, its one-column list at 54, 73 (rows of 26, scroll bar
    // 16, column 200), close button 1, and temporary OK and cancel buttons 45 apart.
    void EventList(int x, int list, int listW, int ok, int cancel, int buttonsX, int buttonsY);
    // A static's text from the string table.
    void Text(int id, int textId);
    void TextW(int id, int width, int textId);
    int X(int id);
    int Y(int id);

    // UpdateRects (only with controls: a dialog without them keeps its rectangle) and the list.
    void Finish(bool backgroundList);
};

// An exchange shop of the tables: its holder, id, background and members; close button 1 stands
// by the background's width. Built and appended to the dialog list.
struct ExchangeShopDialog {
    CGUIDialog* dialog;
    int id;
    const char16_t* background;
    ExchangeShopMembers members;
};
void BuildExchangeShopDialog(const ExchangeShopDialog& s);

// Every dialog the builder fills, in building order; the shutdown path empties them again.
std::vector<CGUIDialog*>& BuiltGameDialogs();
