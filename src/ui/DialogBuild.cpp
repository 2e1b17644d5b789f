/*
 * Builds game dialogs through a small set of layout steps. The constructor binds a dialog,
 * resolves its background by file name and takes the dialog's size from one frame of it. The
 * following calls add controls, then adjust them by looking them up again by id, so a control has
 * to be added before it is styled; an id that is not found makes the adjusting step do nothing.
 * Finish comes last: it updates the rectangles, hands the dialog to the GUI manager and records it
 * in the list of built dialogs. The shop and event helpers are fixed sequences of these same
 * steps.
 */
#include "ui/DialogBuild.h"

#include <span>
#include <string>
#include <unordered_map>

#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/GUISprites.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/CGUIListControl.h"
#include "tables/StringTbl.h"
#include "gui/CGUIListBox.h"
#include "ui/GuiEventWindows.h"
#include "ui/events/GuiEventDispatch.h"

namespace {

// Folds only A to Z and turns null into an empty string. Index keys and lookups both pass through
// it, so "BTN_OK.spr" and "btn_ok.spr" meet in one entry.
std::u16string LowerDialogFile(const char16_t* file) {
    std::u16string s = file ? file : u"";
    for (char16_t& c : s)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return s;
}


// File name to its sprite, from every registration list of the GUI sprite table, then from the
// quest windows' table (whose files, the quest book's ground among them, are loaded only there);
// the first registration of a file holds.
const std::unordered_map<std::u16string, jSprite*>& DialogSpriteIndex() {
    // Built on the first lookup and kept from then on. The values are addresses of global sprite
    // slots, so finding a file here says that it has a slot, not that its frames are loaded.
    static const std::unordered_map<std::u16string, jSprite*> index = [] {
        std::unordered_map<std::u16string, jSprite*> m;
        for (auto list : {DialogSpriteSlots(), MessengerSpriteSlots(), CommonUISpriteSlots(),
                          FeatureSpriteSlots()})
            for (const GuiSpriteSlot& s : list)
                if (s.file && s.id >= 0 && s.id < kGUISpriteCount) m.emplace(LowerDialogFile(s.file), &g_GUISprites[s.id]);
        // These come second because emplace leaves an existing key alone: a file already
        // registered above keeps its GUI sprite.
        for (const GuiSpriteSlot& s : QuestUISpriteSlots())
            if (s.file && s.id >= 0 && s.id < kQuestUISpriteCount)
                m.emplace(LowerDialogFile(s.file), &g_QuestUISprites[s.id]);
        return m;
    }();
    return index;
}

// Null when there is no image to measure. The index is checked against both the stated frame count
// and the frames actually held, as the two are separate values.
const jDib16* FrameImage(const jSprite* sprite, int frame) {
    if (!sprite || frame < 0 || frame >= sprite->m_nFrameCount || frame >= static_cast<int>(sprite->m_Frames.size()))
        return nullptr;
    return sprite->m_Frames[static_cast<size_t>(frame)].m_pImage.get();
}

}  // namespace

// Null for a null or unregistered name; the size functions below turn that into 0.
jSprite* DialogSprite(const char16_t* file) {
    if (!file) return nullptr;
    const auto& index = DialogSpriteIndex();
    auto it = index.find(LowerDialogFile(file));
    return it == index.end() ? nullptr : it->second;
}

int SpriteFrameW(const jSprite* sprite, int frame) {
    const jDib16* img = FrameImage(sprite, frame);
    return img ? img->m_nWidth : 0;
}
int SpriteFrameH(const jSprite* sprite, int frame) {
    const jDib16* img = FrameImage(sprite, frame);
    return img ? img->m_nHeight : 0;
}
int SprW(const char16_t* file) { return SpriteFrameW(DialogSprite(file)); }
int SprH(const char16_t* file) { return SpriteFrameH(DialogSprite(file)); }

// Each Finish appends an entry without looking for an earlier one, so a dialog finished twice is
// listed twice.
std::vector<CGUIDialog*>& BuiltGameDialogs() {
    static std::vector<CGUIDialog*> built;
    return built;
}

// sizeFrame is only measured here; Frame chooses the background frame to show. A background that
// is not found gives a 0 by 0 dialog, which Size can then set explicitly.
CDialogBuild::CDialogBuild(CGUIDialog& dialog, int id, const char16_t* background, int sizeFrame) : d(dialog) {
    d.SetCallback(OnGUIEvent);
    d.m_nID = id;
    d.m_pBackgroundSprite = DialogSprite(background);
    W = SpriteFrameW(d.m_pBackgroundSprite, sizeFrame);
    H = SpriteFrameH(d.m_pBackgroundSprite, sizeFrame);
    d.SetSize(W, H);
}

// Replaces W and H as well, so steps that place controls from the dialog's width, such as
// EventList, need this call before them.
void CDialogBuild::Size(int w, int h) {
    W = w;
    H = h;
    d.SetSize(w, h);
}
void CDialogBuild::Center() { d.CenterOnScreen(0, 0); }
void CDialogBuild::At(int x, int y) {
    d.m_x = x;
    d.m_y = y;
    // The position fields are written directly, so the bounding box has to be brought up to date
    // by hand.
    d.UpdateBoundingBox();
}
void CDialogBuild::Caption(int height) { d.m_nCaptionHeight = static_cast<int16_t>(height); }
void CDialogBuild::NoCallback() { d.SetCallback(nullptr); }
void CDialogBuild::Show(bool show) { d.SetVisible(show); }
void CDialogBuild::Frame(int frame) { d.m_nBackgroundFrame = frame; }

// The file is resolved at this moment; an unregistered name passes a null sprite on to the dialog.
void CDialogBuild::Button(int id, int x, int y, const char16_t* file, bool keep) {
    d.AddButton(id, x, y, DialogSprite(file), 0, keep);
}
void CDialogBuild::Static(int id, int x, int y, const char16_t* file, bool keep) {
    d.AddStatic(id, x, y, DialogSprite(file), 0, keep);
}
void CDialogBuild::Slot(int id, int x, int y, int w, int h, bool keep) { d.AddSlot(id, x, y, 0, w, h, keep); }
void CDialogBuild::Check(int id, int x, int y, const char16_t* file, bool keep, bool checked) {
    d.AddCheckBox(id, x, y, DialogSprite(file), 0, keep, checked);
}
void CDialogBuild::Radio(int id, int group, int x, int y, const char16_t* file, bool keep, bool checked) {
    d.AddRadioButton(id, group, x, y, DialogSprite(file), 0, keep, checked);
}
void CDialogBuild::Edit(int id, int bytes, int px, int x, int y, int w, int h, bool keep) {
    d.AddIMEEditBox(id, nullptr, bytes, px, x, y, w, h, keep);
}
void CDialogBuild::Combo(int id, int x, int y, int w, int h) { d.AddComboBox(id, x, y, w, h, nullptr, 0, 0); }
void CDialogBuild::ListBox(int id, int x, int y, int w, int h) { d.AddListBox(id, x, y, w, h, nullptr, 0); }
void CDialogBuild::ListControl(int id, int x, int y, int w, int h, int columns) {
    d.AddListControl(id, x, y, w, h, columns, nullptr, 0, 0);
}
void CDialogBuild::InvenGrid(int id, int x, int y, int cellW, int cellH, int columns, int rows) {
    d.AddInvenListBox(id, x, y, cellW, cellH, columns, rows);
}
void CDialogBuild::SCol(int id, int x, int y, int itemW, int itemH, int rows) {
    d.AddListBoxSCol(id, x, y, itemW, itemH, rows);
}
void CDialogBuild::MCol(int id, int x, int y, int colW, int itemH, int rows) {
    d.AddListBoxMCol(id, x, y, colW, itemH, rows);
}
void CDialogBuild::Tree(int id, int x, int y, int itemW, int itemH, int rows) {
    d.AddListBoxTree(id, x, y, itemW, itemH, rows);
}
void CDialogBuild::TextButton(int id, int x, int y, const char16_t* caption, bool keep) {
    d.AddTextButton(id, x, y, caption, keep);
}

// Takes the sprite itself, for callers that do not go through the file name index.
void CDialogBuild::ButtonOn(int id, int x, int y, jSprite* sprite, bool keep) {
    d.AddButton(id, x, y, sprite, 0, keep);
}

// Searches from the highest index down, so among controls sharing an id the one at the highest
// index is found: with id 7 at indexes 2 and 5, index 5 is returned.
CGUIControl* CDialogBuild::Get(int id) {
    for (int i = d.GetControlCount() - 1; i >= 0; --i)
        if (CGUIControl* c = d.GetControlAt(i); c && c->m_nID == id) return c;
    return nullptr;
}
void CDialogBuild::Hide(int id) {
    if (CGUIControl* c = Get(id)) c->SetVisible(false);
}
void CDialogBuild::SizeOf(int id, int w, int h) {
    if (CGUIControl* c = Get(id)) c->SetSize(w, h);
}
void CDialogBuild::Width(int id, int w) {
    if (CGUIControl* c = Get(id)) c->SetSize(w, c->m_height);
}
// The type is checked before the cast, so an id belonging to another kind of control is ignored.
// The frame number is stored in the static's button state.
void CDialogBuild::StaticFrame(int id, int frame) {
    if (CGUIControl* c = Get(id); c && c->m_nType == GUI_CONTROL_STATIC) static_cast<CGUIStatic*>(c)->m_nButtonState = frame;
}
// Buttons are accepted too, through the same cast, which relies on the button class deriving from
// CGUIStatic.
void CDialogBuild::SetText(int id, const char16_t* text) {
    if (CGUIControl* c = Get(id); c && (c->m_nType == GUI_CONTROL_STATIC || c->m_nType == GUI_CONTROL_BUTTON))
        static_cast<CGUIStatic*>(c)->SetText(text);
}
void CDialogBuild::Number(int id, int n) {
    if (CGUIControl* c = Get(id); c && c->m_nType == GUI_CONTROL_BUTTON) static_cast<CGUIButton*>(c)->m_nKeptValue = n;
}
namespace {
CGUIIMEEditBox* EditOf(CGUIControl* c) {
    return c && c->m_nType == GUI_CONTROL_EDITBOX ? static_cast<CGUIIMEEditBox*>(c) : nullptr;
}
}  // namespace
void CDialogBuild::EditLines(int id, bool wrapped, int lineHeight) {
    if (CGUIIMEEditBox* e = EditOf(Get(id))) {
        e->m_bMultiLine = wrapped;
        // Stored in a signed byte, so the line height has to stay within 127.
        e->m_cLineStep = static_cast<int8_t>(lineHeight);
    }
}
void CDialogBuild::ClearEdit(int id) {
    if (CGUIIMEEditBox* e = EditOf(Get(id))) e->Clear();
}
void CDialogBuild::Focus(int id) {
    CGUIControl* c = Get(id);
    if (!c) return;
    d.RequestFocus(c);
    c->OnFocusIn();
}
// Widths go to columns 0, 1, 2 and so on in the order given; {200} sets column 0 and leaves the
// others as they are.
void CDialogBuild::Columns(int id, std::initializer_list<int> widths) {
    CGUIControl* c = Get(id);
    if (!c || c->m_nType != GUI_CONTROL_LISTCONTROL) return;
    int column = 0;
    for (int w : widths) static_cast<CGUIListControl*>(c)->SetColumnWidth(column++, w);
}
void CDialogBuild::ListRows(int id, std::initializer_list<int> textIds, bool selectFirst) {
    CGUIControl* c = Get(id);
    if (!c || c->m_nType != GUI_CONTROL_LISTCONTROL) return;
    auto* l = static_cast<CGUIListControl*>(c);
    for (int t : textIds) l->AddItem(GetStringText(t), 0xFFFFFFFFu, 0, 1);
    // GetItem may return null, so an empty list is left without a selection. The rectangles are
    // updated once, after all rows are in.
    if (selectFirst)
        if (ListCtrlItem* first = l->GetItem(0)) first->bSelected = true;
    l->UpdateRects();
}
// The list is added first because the following steps find it by id. The two -1 arguments leave
// the border and the horizontal text offset unchanged.
void CDialogBuild::HiddenList(int id, int x, int y, int w, int h, int columns, int scrollBar, int margin, int row,
                              int textDy, std::initializer_list<int> widths) {
    ListControl(id, x, y, w, h, columns);
    ListLook(id, scrollBar, -1, margin, row, -1, textDy);
    Hide(id);
    Columns(id, widths);
}
// Sets the same three fields as ListLook(id, 16, 0, 0) would on a grid, but does not update the
// control's rectangles itself.
void CDialogBuild::GridLook(int id) {
    if (CGUIControl* c = Get(id); c && c->m_nType == GUI_CONTROL_INVENLISTBOX) {
        auto* g = static_cast<CGUIInvenListBox*>(c);
        g->m_nSBWidth = 16;
        g->m_nBorder = 0;
        g->m_nMargin = 0;
    }
}

namespace {
// A negative argument means "leave as it is", while 0 is a real value. It is a template so that
// one body serves the separate list classes.
template <class List>
void SetListLook(List* l, int scrollBar, int border, int margin, int row) {
    if (scrollBar >= 0) l->m_nSBWidth = scrollBar;
    if (border >= 0) l->m_nBorder = border;
    if (margin >= 0) l->m_nMargin = margin;
    if (row >= 0) l->m_nItemHeight = row;
}
// Lists that draw each row's text at an offset inside the row.
template <class List>
void SetTextOffset(List* l, int textDx, int textDy) {
    if (textDx >= 0) l->m_cTextOffsetX = static_cast<int8_t>(textDx);
    if (textDy >= 0) l->m_cTextOffsetY = static_cast<int8_t>(textDy);
}
// Lists whose text dy insets the text rectangle (and counts toward the visible rows); their text
// dx is the horizontal inset.
template <class List>
void SetRowInset(List* l, int textDx, int textDy) {
    // This is the same field that margin sets, and it runs after SetListLook, so textDx wins:
    // margin 8 with textDx 3 ends as 3, and with textDx -1 stays 8.
    if (textDx >= 0) l->m_nMargin = textDx;
    if (textDy >= 0) l->m_cRowInset = static_cast<int8_t>(textDy);
}
}  // namespace

// The control's type selects the class to cast to and which meaning the text offsets have. Types
// not listed return before the rectangle update.
void CDialogBuild::ListLook(int id, int scrollBar, int border, int margin, int row, int textDx, int textDy) {
    CGUIControl* c = Get(id);
    if (!c) return;
    switch (c->m_nType) {
    case GUI_CONTROL_LISTBOX: {
        auto* l = static_cast<CGUIListBox*>(c);
        SetListLook(l, scrollBar, border, margin, row);
        SetTextOffset(l, textDx, textDy);
        break;
    }
    case GUI_CONTROL_LISTCONTROL: {
        auto* l = static_cast<CGUIListControl*>(c);
        SetListLook(l, scrollBar, border, margin, row);
        SetTextOffset(l, textDx, textDy);
        break;
    }
    case GUI_CONTROL_LISTBOX_SCOL: {
        auto* l = static_cast<CGUIListBoxSCol*>(c);
        SetListLook(l, scrollBar, border, margin, row);
        SetRowInset(l, textDx, textDy);
        break;
    }
    case GUI_CONTROL_LISTBOX_TREE: {
        auto* l = static_cast<CGUIListBoxTree*>(c);
        SetListLook(l, scrollBar, border, margin, row);
        SetRowInset(l, textDx, textDy);
        break;
    }
    case GUI_CONTROL_LISTBOX_MCOL: {
        auto* l = static_cast<CGUIListBoxMCol*>(c);
        SetListLook(l, scrollBar, border, margin, row);
        SetRowInset(l, textDx, textDy);
        // The scroll bar is added to the current width, so the step is not repeatable: two calls
        // with 16 widen the list by 32.
        if (scrollBar > 0) l->SetSize(l->m_width + scrollBar, l->m_height);
        break;
    }
    case GUI_CONTROL_INVENLISTBOX: {
        // A grid takes only these three values; the row height and text offsets are ignored.
        auto* g = static_cast<CGUIInvenListBox*>(c);
        if (scrollBar >= 0) g->m_nSBWidth = scrollBar;
        if (border >= 0) g->m_nBorder = border;
        if (margin >= 0) g->m_nMargin = margin;
        break;
    }
    default: return;
    }
    c->UpdateRects();
}

void CDialogBuild::ShopTitle(int id) {
    Static(id, 17, 57);
    SizeOf(id, 280, 24);
}
// Rows are 42 high, so six of them take 252 pixels before border and inset. The row argument of -1
// keeps the height given to MCol.
void CDialogBuild::ShopList(int id, int rows) {
    MCol(id, 4, 91, 152, 42, rows);
    ListLook(id, 16, 1, 8, -1, -1, 2);
}
void CDialogBuild::ExchangeShop(const ExchangeShopMembers& m, int closeX) {
    At(300, 150);
    Caption(20);
    Button(1, closeX, 7, u"btn_CloseDialog.spr");
    Button(m.trade, m.tradeX, m.tradeY, m.tradeFile);
    Button(m.close, m.closeX, m.closeY, m.closeFile);
    ShopTitle(m.title);
    ShopList(m.list, 6);
}

// The list's height of 104 equals four rows of 26. The close button stands 30 left of the dialog's
// right edge, so W must be final here: a width of 300 puts it at 270.
void CDialogBuild::EventList(int x, int list, int listW, int ok, int cancel, int buttonsX, int buttonsY) {
    At(x, 100);
    Caption(20);
    ListControl(list, 54, 73, listW, 104, 1);
    ListLook(list, 16, -1, -1, 26);
    Columns(list, {200});
    Button(1, W - 30, 7, u"btn_CloseDialog.spr");
    Button(ok, buttonsX, buttonsY, u"btn_ok.spr", false);
    Button(cancel, buttonsX + 45, buttonsY, u"btn_Cancel.spr", false);
}

// s.frame is passed twice because the constructor only measures it, while Frame makes it the
// background shown.
void BuildExchangeShopDialog(const ExchangeShopDialog& s) {
    CDialogBuild b(*s.dialog, s.id, s.background, s.frame);
    b.Frame(s.frame);
    b.ExchangeShop(s.members, SprW(s.background) - 30);
    b.Finish(false);
}

// Accepts statics only, unlike SetText, which also writes to buttons.
void CDialogBuild::Text(int id, int textId) {
    if (CGUIControl* c = Get(id); c && c->m_nType == GUI_CONTROL_STATIC)
        static_cast<CGUIStatic*>(c)->SetText(GetStringText(textId));
}
void CDialogBuild::TextW(int id, int width, int textId) {
    Width(id, width);
    Text(id, textId);
}

// Returns 0 for an unknown id, which cannot be told apart from a control placed at 0.
int CDialogBuild::X(int id) {
    CGUIControl* c = Get(id);
    return c ? c->m_x : 0;
}
int CDialogBuild::Y(int id) {
    CGUIControl* c = Get(id);
    return c ? c->m_y : 0;
}

// The manager and the built list are given the dialog's address, so the dialog must outlive this
// builder. The flag chooses between the background list and the ordinary one; a dialog without
// controls skips the rectangle update.
void CDialogBuild::Finish(bool backgroundList) {
    if (d.GetControlCount() > 0) d.UpdateRects();
    (backgroundList ? g_GUIManager.m_BackgroundDialogs : g_GUIManager.m_Dialogs).Add(&d);
    BuiltGameDialogs().push_back(&d);
}
