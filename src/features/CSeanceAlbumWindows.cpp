// The album's four windows: their sprites, controls and places, the card pictures of the card
// pack, and the drawing of the album, catalogue, mix and help windows and of the card tooltip.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/MousePosition.h"
#include "core/ScreenSize.h"
#include "data/CItemManager.h"
#include "data/ItemRecords.h"
#include "features/CSeanceAlbum.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/FillSprite.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "media/text/jFontManager.h"
#include "objects/jObject.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "ui/StaticRenderShopWindows.h"
#include "ui/events/GuiEventDispatch.h"

namespace {

constexpr int kCardPack = 79;
// Sprite numbers run on from here in table order, so a name's index plus 456 is its number:
// u"spr_Seance_Album_Peg.spr" is entry 12 and becomes 468, which is kSprPeg. The 39 entries fill
// 456 to 494.
constexpr int kFirstSprite = 456;
constexpr const char16_t* kAlbumSprites[] = {
    u"Dialog_Seance_Album.spr",        u"btn_Seance_Album_Close.spr",     u"tab_Seance_Album_Main.spr",
    u"btn_SeanceCardHelp.spr",         u"btn_Seance_Album_LeftArrow.spr", u"btn_Seance_Album_RightArrow.spr",
    u"radio_Seance_Album_Num1.spr",    u"radio_Seance_Album_Num2.spr",    u"radio_Seance_Album_Num3.spr",
    u"radio_Seance_Album_Num4.spr",    u"radio_Seance_Album_Num5.spr",    u"radio_Seance_Album_Num6.spr",
    u"spr_Seance_Album_Peg.spr",       u"spr_Seance_Album_Shadow.spr",    u"spr_Seance_Card_Grade.spr",
    u"tab_Seance_Album_Sub1.spr",      u"tab_Seance_Album_Sub2.spr",      u"btn_Seance_Album_Delete.spr",
    u"spr_Seance_Album_Equip.spr",     u"Seance_Book_Mix_EF.spr",         u"spr_Seance_Album_Sort.spr",
    u"btn_Seance_Album_Sort.spr",      u"Dialog_SeanceCardMix.spr",       u"btn_SeanceCardMixOK.spr",
    u"btn_SeanceCardMixCancel.spr",    u"spr_SeanceCardMix_Gauge.spr",    u"Dialog_SeanceCardHelp.spr",
    u"btn_SeanceCardHelp1.spr",        u"btn_SeanceCardHelp2.spr",        u"btn_SeanceCardHelp3.spr",
    u"Dialog_SeanceCardChange.spr",    u"btn_WoodCardChange.spr",         u"btn_BlueCardChange.spr",
    u"btn_SilverCardChange.spr",       u"btn_GoldCardChange.spr",         u"btn_CancelCardChange.spr",
    u"btn_BackGroundArrow.spr",        u"btn_SeanceArrowUp.spr",          u"btn_SeanceArrowDown.spr"};
// Inserting or dropping a name shifts the number of each name after it, so the SeanceSprite values
// must move in step with the table.
static_assert(std::size(kAlbumSprites) == 39);

// Only the first number of a run is named. The page radios count up from kSprPage1, the help
// radios from kSprHelp1 and the four change buttons from kSprWood, so those sprites must stay next
// to each other.
enum SeanceSprite : int {
    kSprAlbum = 456, kSprClose = 457, kSprModeTab = 458, kSprHelpBtn = 459, kSprLeft = 460, kSprRight = 461,
    kSprPage1 = 462, kSprPeg = 468, kSprShadow = 469, kSprGrade = 470, kSprSub1 = 471, kSprSub2 = 472,
    kSprDelete = 473, kSprEquip = 474, kSprMixMark = 475, kSprSort = 476, kSprSortBtn = 477, kSprMix = 478,
    kSprMixOk = 479, kSprMixCancel = 480, kSprGauge = 481, kSprHelp = 482, kSprHelp1 = 483, kSprChange = 486,
    kSprWood = 487, kSprChangeCancel = 491,
};

jSprite* Spr(int n) { return GetGUISprite(n); }
int FrameWOf(int sprite, int frame = 0) { return SpriteFrameW(Spr(sprite), frame); }
int FrameHOf(int sprite, int frame = 0) { return SpriteFrameH(Spr(sprite), frame); }

// A missing sprite or a frame out of range draws nothing, so callers pass computed frames without
// checking them. Opaque white takes the plain Draw; any other colour goes through DrawEx as a tint
// with its alpha in the top byte.
void DrawFrame(int sprite, int frame, int x, int y, uint32_t colour = 0xFFFFFFFFu) {
    jSprite* s = Spr(sprite);
    if (!s || frame < 0 || frame >= s->GetFrameCount()) return;
    if (colour == 0xFFFFFFFFu)
        s->Draw(frame, x, y);
    else
        s->DrawEx(frame, x, y, 0, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// Makes a static without text that serves as a named rectangle: the drawing code looks it up by id
// and places cards, shadows and pegs from its m_x and m_y, so moving the control moves the
// pictures.
void SizedStatic(CGUIDialog& d, int id, int x, int y, int w, int h) {
    CGUIStatic* s = nullptr;
    if (d.AddStatic(id, x, y, nullptr, 0, true, &s) && s) s->SetSize(w, h);
}

// The controls are emptied first, so building a window again does not add its controls twice. The
// window takes its size from frame 0 of its background, which is why positions measured from
// m_width come after this call.
void Background(CGUIDialog& d, int id, int sprite) {
    d.RemoveAllControls();
    d.m_nID = id;
    d.m_pBackgroundSprite = Spr(sprite);
    d.SetSize(FrameWOf(sprite), FrameHOf(sprite));
    d.SetCallback(OnGUIEvent);
}

// The location is computed afresh from the screen size, so repeated calls do not drift. The
// bounding box and the control rectangles are refreshed afterwards because they depend on the new
// location.
void Centre(CGUIDialog& d) {
    d.SetLocation(GetScreenWidth() / 2 - d.m_width / 2, GetScreenHeight() / 2 - d.m_height / 2);
    d.UpdateBoundingBox();
    d.UpdateRects();
}

// The builder's list lets the dialog teardown empty the windows with the others.
void AppendSeanceDialog(CGUIDialog& d) {
    // Each list is searched before adding, so a second build leaves one entry for the window in
    // both. The early return further down skips only the manager's list; the builder's list has
    // been dealt with by then.
    auto& built = BuiltGameDialogs();
    if (std::find(built.begin(), built.end(), &d) == built.end()) built.push_back(&d);
    for (int i = 0; i < g_GUIManager.m_Dialogs.GetSize(); ++i)
        if (g_GUIManager.m_Dialogs[i] == &d) return;
    g_GUIManager.m_Dialogs.Add(&d);
}

// Undoes AppendSeanceDialog. With builtList false the builder's list is left as it is and just the
// manager's list and the active pointer are cleaned.
void WithdrawSeanceDialog(CGUIDialog& d, bool builtList) {
    if (builtList) {
        auto& built = BuiltGameDialogs();
        built.erase(std::remove(built.begin(), built.end(), &d), built.end());
    }
    // The manager's list is touched only while the manager still exists. The walk runs backwards
    // so that removing an entry does not make the loop skip the one that slides into its place.
    if (!CGUIManager::s_bGone)
        for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
            if (g_GUIManager.m_Dialogs[i] == &d) g_GUIManager.m_Dialogs.Remove(i);
    // The active pointer must not go on naming a window that has left the lists.
    if (g_pDialogActive == &d) g_pDialogActive = nullptr;
}

void SetVisibleOf(CGUIDialog& d, int id, bool visible) {
    if (CGUIControl* c = d.FindControl(id)) c->SetVisible(visible);
}

// The colour's top byte is split off and passed as a separate alpha, while the colour itself is
// made opaque: 0x96FFFF00 goes out as 0xFFFFFF00 with alpha 150.
void DrawSeanceText(int x, int y, const char16_t* text, float scale, uint32_t colour, uint32_t flags = kTextDraw) {
    if (!g_pFontManager || !text) return;
    g_pFontManager->DrawText(x, y, text, flags, scale, colour | 0xFF000000u, static_cast<int>(colour >> 24), 0xFF000000u);
}

void FlushSeanceText() {
    if (g_pFontManager) g_pFontManager->Flush();
}

// Formats into 32 bytes, cutting off anything longer, then widens byte by byte, which is right for
// plain ASCII formats like the ones used here. A format with a single %d leaves b unused.
std::u16string SeanceNumber(const char* format, int a, int b = 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, a, b);
    return std::u16string(buf, buf + std::strlen(buf));
}

}  // namespace

void CheckSeanceRadio(CGUIDialog& d, int id) {
    if (CGUIRadioButton* r = d.GetRadioButton(id)) r->SetCheckedInternal(true, true, false);
}

// The load call stands left of the && so that it runs even after an earlier failure; one bad
// sprite makes the result false but does not keep the later ones from loading.
bool CSeanceAlbum::LoadSprites() {
    bool all = true;
    for (int i = 0; i < static_cast<int>(std::size(kAlbumSprites)); ++i)
        all = LoadRegistrySprite(kFirstSprite + i, kAlbumSprites[i]) && all;
    g_pAlbumSortSprite = Spr(kSprSort);
    return all;
}

// Searches the card pack for the entry that carries the id and reads its picture on first use.
// Null means a bad id, no pack, no such entry or a failed read. The sprite returned lives inside
// the pack's entry, so callers must not delete it.
jSprite* CSeanceAlbum::GetCardSprite(int id) const {
    if (!IsCardId(id) || !g_pSpritePackList) return nullptr;
    jSpritePack* pack = g_pSpritePackList->GetPack(kCardPack);
    if (!pack) return nullptr;
    for (size_t i = 0; i < pack->m_vSprites.size(); ++i) {
        jSpritePackEntry* e = pack->m_vSprites[i];
        if (!e || !e->HasId(id)) continue;
        // Sprites and offsets are parallel lists: the same index names the entry and the place to
        // read it from, so an entry without an offset cannot be loaded.
        if (i >= pack->m_vOffsets.size()) return nullptr;
        if (!e->IsLoaded() && !pack->ReadSpriteOnDemand(i, u"./data/OBJ/Seance/Cards.csp")) return nullptr;
        return &e->m_Sprite;
    }
    return nullptr;
}

// Fills the four windows with their controls, then centres, hides and registers them. The sprites
// have to be loaded before this, as window sizes and several control sizes are read from their
// frames.
void CSeanceAlbum::BuildDialogs() {
    CGUIDialog& a = m_Album;
    Background(a, kAlbum, kSprAlbum);
    // Render draws the mode tab's picture at the same offset, 41 and 65, so the two places must be
    // changed together.
    SizedStatic(a, kModeTab, 41, 65, FrameWOf(kSprModeTab), FrameHOf(kSprModeTab));
    a.AddRadioButton(kKind1Tab, 1, 57, 108, Spr(kSprSub1), 0, true, true);
    a.AddRadioButton(kKind0Tab, 1, 122, 108, Spr(kSprSub2), 0, true, false);
    // The group list lies over the two kind tabs, which is why it starts hidden; SetModeControls
    // shows either the tabs or the list, never both.
    SizedStatic(a, kGroupList, 58, 108, FrameWOf(kSprSort), FrameHOf(kSprSort));
    SetVisibleOf(a, kGroupList, false);
    a.AddButton(kGroupArrow, 58 + 125, 108 + 5, Spr(kSprSortBtn), 0, true);
    SetVisibleOf(a, kGroupArrow, false);
    a.AddButton(kHelpButton, 555, 109, Spr(kSprHelpBtn), 0, true);
    a.AddButton(kPrevPage, 613, 109, Spr(kSprLeft), 0, true);
    // The page radios use group 2 and the kind tabs group 1, so choosing a page leaves the kind
    // alone. They stand 16 pixels apart: the third is at 629 + 32 = 661.
    for (int i = 0; i < kPages; ++i)
        a.AddRadioButton(kFirstPageRadio + i, 2, 629 + 16 * i, 108, Spr(kSprPage1 + i), 0, true, i == 0);
    a.AddButton(kNextPage, 725, 109, Spr(kSprRight), 0, true);
    a.AddButton(kClose, a.m_width - 35, 110, Spr(kSprClose), 0, true);
    // These two statics frame the equip slots. Each lies 4 pixels left of and 12 above its slot
    // (614, 133 against 618, 145), and DrawAlbumLayers finds them by the same bare numbers.
    SizedStatic(a, 70537, 614, 133, 126, 194);
    SizedStatic(a, 70538, 614, 343, 126, 194);
    static constexpr int kCellX[4] = {78, 213, 348, 483};
    // Four cells to a row: index 5 has column 5 % 4 = 1, so x is 213, and being past 3 it goes to
    // the lower row at 355.
    for (int i = 0; i < kCells; ++i) SizedStatic(a, kFirstCell + i, kCellX[i % 4], i < 4 ? 145 : 355, 126, 194);
    // kSlot1 is the upper slot and kSlot0 the lower one. DrawAlbumLayers reaches them as kSlot0 -
    // s, which needs kSlot1 to be one below kSlot0.
    SizedStatic(a, kSlot1, 618, 145, 126, 194);
    SizedStatic(a, kSlot0, 618, 355, 126, 194);
    CGUIButton* del = nullptr;
    if (a.AddButton(kDelete, 100, 100, Spr(kSprDelete), 0, true, &del) && del) del->SetSize(25, 23);
    SetVisibleOf(a, kDelete, false);

    CGUIDialog& m = m_MixDialog;
    Background(m, kMix, kSprMix);
    SizedStatic(m, kMixFirst, 38, 18, 126, 194);
    SizedStatic(m, kMixSecond, 227, 18, 126, 194);
    CGUIButton* b = nullptr;
    if (m.AddButton(kMixOk, 138, 312, Spr(kSprMixOk), 0, true, &b) && b) b->SetSize(51, 16);
    if (m.AddButton(kMixCancel, 204, 312, Spr(kSprMixCancel), 0, true, &b) && b) b->SetSize(51, 16);

    CGUIDialog& h = m_HelpDialog;
    Background(h, kHelp, kSprHelp);
    // The radios stand at x 21, 115 and 209. Render turns the checked one's index into the
    // background frame, so their order is the order of the help pages.
    for (int i = 0; i < 3; ++i) h.AddRadioButton(kFirstHelpRadio + i, 1, 21 + 94 * i, 23, Spr(kSprHelp1 + i), 0, true, i == 0);
    h.AddButton(kHelpClose, h.m_width - 44, 18, Spr(kSprDelete), 0, true);

    CGUIDialog& c = m_ChangeDialog;
    Background(c, kChange, kSprChange);
    for (int i = 0; i < 4; ++i)
        if (c.AddButton(kFirstChangeButton + i, 18, 38 + 28 * i, Spr(kSprWood + i), 0, true, &b) && b) b->SetSize(123, 24);
    if (c.AddButton(kChangeCancel, 78, 169, Spr(kSprChangeCancel), 0, true, &b) && b) b->SetSize(48, 16);

    for (CGUIDialog* d : {&a, &m, &h, &c}) {
        Centre(*d);
        d->SetVisible(false);
        AppendSeanceDialog(*d);
    }
    // The quick slot belongs to another window, which may not exist yet, so both lookups are
    // tested before its hover mark is cleared.
    if (CGUIDialog* panel = FindGameDialog(kPanel))
        if (CGUIControl* slot = panel->FindControl(kQuickSlot)) slot->m_bMouseOver = false;
}

// Places the windows anew for the current screen size. The help window is then moved 13 right and
// 43 down from the centre; since Centre starts from scratch, the shift does not add up over
// repeated calls.
void CSeanceAlbum::CenterDialogs() {
    Centre(m_Album);
    Centre(m_MixDialog);
    Centre(m_ChangeDialog);
    Centre(m_HelpDialog);
    m_HelpDialog.SetLocation(m_HelpDialog.m_x + 13, m_HelpDialog.m_y + 43);
    m_HelpDialog.UpdateBoundingBox();
    m_HelpDialog.UpdateRects();
}

// Puts the controls back to the opening state: first kind tab, first page and first help page
// checked, album tabs shown, catalogue controls hidden and all four windows closed. The quick list
// on the panel is closed too.
void CSeanceAlbum::ResetControls() {
    CheckSeanceRadio(m_Album, kKind1Tab);
    CheckSeanceRadio(m_Album, kFirstPageRadio);
    SetVisibleOf(m_Album, kKind1Tab, true);
    SetVisibleOf(m_Album, kKind0Tab, true);
    for (int id : {kGroupList, kGroupArrow, kDelete}) SetVisibleOf(m_Album, id, false);
    m_Album.SetVisible(false);
    SetVisibleOf(m_MixDialog, kMixOk, false);
    m_MixDialog.SetVisible(false);
    CheckSeanceRadio(m_HelpDialog, kFirstHelpRadio);
    m_HelpDialog.SetVisible(false);
    m_ChangeDialog.SetVisible(false);
    if (CGUIDialog* panel = FindGameDialog(kPanel)) {
        if (CGUIControl* slot = panel->FindControl(kQuickSlot)) slot->m_bMouseOver = false;
        for (int id : {kQuickList, kQuickUp, kQuickDown}) SetVisibleOf(*panel, id, false);
    }
}

// Switches the shared strip between album and catalogue. The album shows as many page radios as
// m_nPageCount, the catalogue two, one for each ten cards of a group; radios past that count are
// hidden.
void CSeanceAlbum::SetModeControls(bool album) {
    const int pages = album ? m_nPageCount : 2;
    for (int i = 0; i < kPages; ++i) SetVisibleOf(m_Album, kFirstPageRadio + i, i < pages);
    SetVisibleOf(m_Album, kKind1Tab, album);
    SetVisibleOf(m_Album, kKind0Tab, album);
    SetVisibleOf(m_Album, kGroupList, !album);
    SetVisibleOf(m_Album, kGroupArrow, !album);
}

void CSeanceAlbum::WithdrawDialogs(bool builtList) {
    for (CGUIDialog* d : {&m_ChangeDialog, &m_HelpDialog, &m_MixDialog, &m_Album}) WithdrawSeanceDialog(*d, builtList);
}

// The windows leave the shared lists before the objects go, so the manager no longer reaches them
// during the release.
void CSeanceAlbum::Release() {
    WithdrawDialogs(true);
    ReleaseObjects();
}

// Draws what lies under a card: the shadow, and unless shadowOnly is set the card's back at 0x66,
// about 40 percent opacity. The place comes from the control, so an id the window lacks draws
// nothing.
void CSeanceAlbum::DrawBacking(int control, const CGUIDialog& d, bool shadowOnly) {
    CGUIControl* c = const_cast<CGUIDialog&>(d).FindControl(control);
    if (!c) return;
    DrawFrame(kSprShadow, 3, FrameWOf(kSprShadow, 3) / 2 + d.m_x + c->m_x - 5, d.m_y + c->m_y + 4);
    if (!shadowOnly) DrawFrame(kSprShadow, 2, d.m_x + c->m_x + 3, d.m_y + c->m_y, 0x66FFFFFFu);
}

// Control 0 means the card in hand: it follows the mouse, less the point where it was gripped.
// Otherwise ids above kSlot0 belong to the mix window and the rest to the album, so the numbering
// of the controls decides the window.
void CSeanceAlbum::DrawCard(int control, const SeanceCard& card, int alpha) {
    int x = g_nMouseX - m_nDragX, y = g_nMouseY - m_nDragY;
    if (control != 0) {
        CGUIDialog& d = control > kSlot0 ? m_MixDialog : m_Album;
        CGUIControl* c = d.FindControl(control);
        if (!c) return;
        x = d.m_x + c->m_x, y = d.m_y + c->m_y;
    }
    // In the catalogue with no group chosen the picture is withheld on purpose, and the card after
    // kFirstCardId stands in for it, as it does for a catalogue card without a picture. In the
    // album a missing picture draws nothing at all.
    jSprite* image = m_nMode == 1 && m_nGroup < 0 ? nullptr : GetCardSprite(card.nId);
    if (!image) {
        if (m_nMode != 1) return;
        image = GetCardSprite(kFirstCardId + 1);
        if (!image) return;
    }
    // The fade value becomes the top byte of each colour below, so picture, marks and texts fade
    // together: 150 gives 0x96.
    const uint32_t a = static_cast<uint32_t>(alpha & 0xFF) << 24;
    image->DrawEx(0, x, y, 0, 1.0f, 0.0f, a | 0xFFFFFFu, 0.0f, 0.0f);
    const int iw = SpriteFrameW(image), ih = SpriteFrameH(image);
    const ItemRec6800000* r = g_ItemManager.FindItem6800000(card.nId);
    if (r) DrawSeanceText(x + 20, y + ih - 21, SeanceNumber("%d", SeanceCardRequiredLevel(*r)).c_str(), 0.66f, a | 0xFFFF00u);
    // Grade, step marks and time belong to cards of kind 1; other kinds end with the picture and
    // the level.
    if (card.nKind != 1) return;
    // Steps are stored from zero, so nMaxStep 4 is grade 5 and uses frame 5. The cap at 10 keeps
    // the number within the grade frames, and frame 0 is the small step mark.
    int grade = card.nMaxStep + 1;
    if (grade > 10) grade = 10;
    if (grade >= 1) {
        int w = FrameWOf(kSprGrade, grade);
        // The picture is set against the right edge by its width; odd widths count as 5 less, so
        // one of 31 is placed as if it were 26 and ends 5 pixels further right.
        if (w % 2 == 1) w -= 5;
        DrawFrame(kSprGrade, grade, x + iw - w - 10, y + ih - 26, a | 0xFFFFFFu);
    }
    int px = x + iw - 18 - (grade == 3 || grade == 5 || grade == 7 || grade == 9 ? 1 : 0);
    // Marks run from right to left, one more than nStep because it counts from zero: nStep 2 draws
    // three. Each moves left by the mark's width plus one pixel, and ten is the most drawn.
    for (int k = 0; k <= card.nStep && k < 10; ++k) {
        DrawFrame(kSprGrade, 0, px, y + ih - 25, a | 0xFFFFFFu);
        px -= FrameWOf(kSprGrade, 0) + 1;
    }
    // Catalogue cards show 0:00 whatever they hold. In the album 125 reads 2:05.
    const int t = m_nMode == 1 ? 0 : card.nTime;
    DrawSeanceText(x + iw - 34, y + ih - 40, SeanceNumber("%d:%02d", t / 60, t % 60).c_str(), 0.5f, a | 0xFFFFFFu,
                   kTextDraw | kTextCentre);
}

// Paints from the bottom up: shadows and backs, slot frames, cards, slot edges, pegs, effect and
// last the card in hand. Changing the order lets cards cover their pegs or slide over the slot
// edges.
void CSeanceAlbum::DrawAlbumLayers() {
    CGUIDialog& a = m_Album;
    for (int id = kFirstCell; id <= kSlot0; ++id) DrawBacking(id, a, true);
    for (int id = kFirstCell; id <= kLastCell; ++id)
        if (CGUIControl* c = a.FindControl(id)) DrawFrame(kSprShadow, 2, a.m_x + c->m_x + 3, a.m_y + c->m_y, 0x66FFFFFFu);
    // Two passes blend the translucent frame twice, which makes it denser than its 0x59 alpha
    // gives in one pass.
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 2; ++k)
            if (CGUIControl* c = a.FindControl(70537 + k)) {
                DrawFrame(kSprShadow, 1, a.m_x + c->m_x + 3, a.m_y + c->m_y, 0x59FFFFFFu);
                DrawFrame(kSprEquip, k, a.m_x + c->m_x, a.m_y + c->m_y);
            }
    // Mix hints appear while a kind 1 card taken from an album page is in hand, and only with the
    // mix and help windows closed.
    const bool marking = m_Held.nId > 0 && m_Held.nKind == 1 && m_nHeldPage >= 0 && !m_MixDialog.IsVisible() &&
                         !m_HelpDialog.IsVisible();
    for (int id = kFirstCell; id <= kLastCell; ++id) {
        const SeanceCard* card = GetCard(m_nKindTab, m_nPage, id);
        if (!card) continue;
        // The card in hand is left out of its own cell, since it is drawn at the mouse below. Id,
        // page and cell must all match, so another card with the same id still shows.
        if (card->nId == m_Held.nId && m_nHeldPage == m_nPage && m_nHeldCell == id) continue;
        DrawCard(id, *card, 255);
        if (!marking || m_nKindTab != 1) continue;
        CGUIControl* c = a.FindControl(id);
        // CanMix gets the card with the higher nMaxStep first, and the held one on a tie: held 2
        // against 4 in the cell passes the cell's card first. A result of 2 draws the animated
        // mark, any other dims the cell.
        const bool heldFirst = m_Held.nMaxStep >= card->nMaxStep;
        if (CanMix(heldFirst ? &m_Held : card, heldFirst ? card : &m_Held, false) == 2) {
            if (jSprite* s = Spr(kSprMixMark)) s->DrawCenter(m_nMarkerFrame, a.m_x + c->m_x + 102, a.m_y + c->m_y + 49);
        } else {
            DrawFrame(kSprShadow, 0, a.m_x + c->m_x, a.m_y + c->m_y, 0x66FFFFFFu);
        }
    }
    // Index 1 is the upper slot and index 0 the lower. A slot whose card is in hand stays empty.
    for (int s = 1; s >= 0; --s) {
        const int control = kSlot0 - s;
        if (m_nHeldCell == control && m_Held.nId > 0) continue;
        if (m_aSlots[s].nId > 0) DrawCard(control, m_aSlots[s], 255);
    }
    // The side pieces of the slot frames come after the cards so that they overlap the card's
    // edges.
    for (int k = 0; k < 2; ++k)
        if (CGUIControl* c = a.FindControl(70537 + k)) {
            DrawFrame(kSprEquip, 2, a.m_x + c->m_x, a.m_y + c->m_y + 27);
            DrawFrame(kSprEquip, 3, a.m_x + c->m_x + 108, a.m_y + c->m_y + 27);
        }
    for (int id = kFirstCell; id <= kSlot0; ++id)
        if (CGUIControl* c = a.FindControl(id)) DrawFrame(kSprPeg, 0, a.m_x + c->m_x + 49, a.m_y + c->m_y - 1);
    // The effect is tied to the page and kind it was started on; turning the page hides it without
    // ending it.
    if (m_pEffectObject && m_nEffectPage == m_nPage && m_nEffectKind == m_nKindTab) {
        const RECT view{0, 0, GetScreenWidth(), GetScreenHeight()};
        m_pEffectObject->Draw(view, 0xFFFFFFFFu);
    }
    if (m_Held.nId > 0 && !m_MixDialog.IsVisible()) DrawCard(0, m_Held, 150);
}

// All ten places, the two slots included, serve as catalogue cells here, which relies on the slot
// ids following the cell ids.
void CSeanceAlbum::DrawCatalogueLayers() {
    CGUIDialog& a = m_Album;
    for (int id = kFirstCell; id <= kSlot0; ++id) DrawBacking(id, a, false);
    const int group = m_nGroup < 0 ? 0 : m_nGroup;
    // Each page covers ten entries of the group: cell 3 of page 1 shows entry 13.
    for (int i = 0; i < 10; ++i) DrawCard(kFirstCell + i, m_aCatalogue[group][m_nCataloguePage * 10 + i], 255);
    for (int id = kFirstCell; id <= kSlot0; ++id)
        if (CGUIControl* c = a.FindControl(id)) DrawFrame(kSprPeg, 0, a.m_x + c->m_x + 49, a.m_y + c->m_y - 1);
    CGUIControl* list = a.FindControl(kGroupList);
    const int listY = list ? list->m_y : 108;
    const char16_t* caption = m_nGroup < 0 ? GetStringText(1034043) : m_aszGroupNames[m_nGroup];
    DrawSeanceText(a.m_x + 123, a.m_y + listY + 3, caption, 0.7f, 0xFFFFFF00u, kTextDraw | kTextCentre);
    if (!m_bGroupListOpen) return;
    // Rows start 23 pixels below the list and are 21 apart, so the third is at 65. m_nGroupRow
    // counts from one, which leaves 0 for no row lit.
    for (int g = 0; g < kGroups; ++g) {
        const int y = a.m_y + listY + 23 + 21 * g;
        DrawFrame(kSprSort, 1, a.m_x + (list ? list->m_x : 58), y, 0x80FFFFFFu);
        DrawSeanceText(a.m_x + 123, y + 3, m_aszGroupNames[g], 0.7f, m_nGroupRow == g + 1 ? 0xFF00FFFFu : 0xFFFFFF00u,
                       kTextDraw | kTextCentre);
    }
}

// Draws the window and also sends the mix request, so the request goes out only while this window
// is being drawn.
void CSeanceAlbum::DrawMixWindow() {
    CGUIDialog& m = m_MixDialog;
    if (!m.IsVisible()) return;
    if (g_GUIManager.Topmost() != &m) BringToFront(m);
    m.OnRender();
    DrawBacking(kMixFirst, m, false);
    DrawBacking(kMixSecond, m, false);
    DrawCard(kMixFirst, m_aMix[0], m_nMixAlpha);
    DrawCard(kMixSecond, m_aMix[1], m_nMixAlpha);
    for (int id : {kMixFirst, kMixSecond})
        if (CGUIControl* c = m.FindControl(id)) DrawFrame(kSprPeg, 0, m.m_x + c->m_x + 49, m.m_y + c->m_y - 1);
    // The text's width is taken off the x position so the number ends at 95 however many digits it
    // has.
    const std::u16string n = SeanceNumber("%d", m_nMixNumber);
    const int w = g_pFontManager ? g_pFontManager->GetTextWidth(n.c_str()) : 0;
    DrawSeanceText(m.m_x + 95 - w, m.m_y + 270, n.c_str(), 1.0f, 0xFFFF0000u);
    if (m_bMixRunning)
        if (jSprite* g = Spr(kSprGauge)) g->DrawPercent(0, m.m_x + 28, m.m_y + 230, 0.0f, 0.0f, m_fGauge, 100.0f, 0xFFFFFFFFu);
    // The request waits until the cards have nearly faded out. m_bMixSent then keeps the following
    // frames from sending it again.
    if (m_bMixRunning && m_nMixAlpha <= 10 && !m_bMixSent) {
        PKT_SEANCE_CARD_MIX r;
        r.Init();
        // The page goes out counted from one, the two cells from zero: page 0 with the fourth cell
        // sends 1 and 3.
        r.Set<int32_t>(12, m_nPage + 1);
        r.Set<int32_t>(16, m_nMixFirstCell - kFirstCell);
        r.Set<int32_t>(20, m_nMixSecondCell - kFirstCell);
        g_FieldServer.Send(r.Data(), PKT_SEANCE_CARD_MIX::kSize);
        m_nMixAlpha = 0;
        m_bMixSent = 1;
    }
}

// Draws the whole album scene over a half-dark screen, then the tooltip, which is outside the
// visibility test because the panel's quick slots need it with the album closed.
void CSeanceAlbum::Render() {
    if (m_Album.IsVisible()) {
        g_sprFill.DrawStretch(0, 0, 0, GetScreenWidth(), GetScreenHeight(), 0, 0x7F000000u);
        m_Album.OnRender();
        DrawFrame(kSprModeTab, m_nMode, m_Album.m_x + 41, m_Album.m_y + 65);
        if (m_nMode == 0)
            DrawAlbumLayers();
        else
            DrawCatalogueLayers();
        // The layers' texts (the cards' levels and times, the catalogue's caption) lie on the
        // album: drawn now, before a window over it draws its own texts with them, and before a
        // text box later in the frame takes every text still queued into its frame.
        FlushSeanceText();
        DrawMixWindow();
        FlushSeanceText();
        if (m_pResultObject) {
            const RECT view{0, 0, GetScreenWidth(), GetScreenHeight()};
            m_pResultObject->Draw(view, 0xFFFFFFFFu);
            // The animation is deleted once its last frame has used up its delay, so that frame
            // stays visible for its full time. Clearing the pointer stops the next frame from
            // drawing it.
            if (m_pResultObject->IsLastFrame() && m_pResultObject->GetFrameDelay() <= 0) {
                delete m_pResultObject;
                m_pResultObject = nullptr;
            }
        }
        if (m_HelpDialog.IsVisible()) {
            if (g_GUIManager.Topmost() != &m_HelpDialog) BringToFront(m_HelpDialog);
            for (int i = 0; i < 3; ++i)
                if (IsRadioChecked(&m_HelpDialog, kFirstHelpRadio + i)) m_HelpDialog.SetBackgroundFrame(i);
            m_HelpDialog.OnRender();
        }
    }
    DrawTooltip();
}

// Kinds 0 and 1 are fixed two-line hints shown only while the album is closed; 2 to 4 describe a
// card from an album cell, the equip slot or the quick list. The catalogue shows none.
void CSeanceAlbum::DrawTooltip() {
    if (IsOpen() && m_nMode == 1) return;
    if (m_nTooltipKind < 0 || m_nTooltipKind > 4) return;
    if ((m_nTooltipKind == 0 || m_nTooltipKind == 1) && IsOpen()) return;
    if (!g_pFontManager) return;
    int x = g_nMouseX, y = g_nMouseY + 30;
    // Each call moves y down 16 pixels, so the order of the calls is the order of the lines.
    auto line = [&](const std::u16string& text, uint32_t colour) {
        DrawSeanceText(x, y, text.c_str(), 1.0f, colour);
        y += 16;
    };
    auto text = [](int id) {
        const char16_t* t = GetStringText(id);
        return std::u16string(t ? t : u"");
    };
    if (m_nTooltipKind == 0) {
        line(text(1015249), 0xFFFFF200u);
        line(text(1015080), 0xFF438CCAu);
        return;
    }
    if (m_nTooltipKind == 1) {
        line(text(151003), 0xFF54B1FFu);
        line(text(151004), 0xFF64FF64u);
        return;
    }
    if (!IsCardId(m_nTooltipId)) return;
    const ItemRec6800000* r = g_ItemManager.FindItem6800000(m_nTooltipId);
    if (!r) return;
    line(r->name.s, 0xFF54B1FFu);
    const int required = SeanceCardRequiredLevel(*r);
    line(text(1015282) + SeanceNumber(" %d", required), g_MyInfoState.m_byLevel < required ? 0xFFFF0000u : 0xFFFFFFFFu);
    // Time, attribute and steps belong to one owned card rather than to the item record, so they
    // need both the flag and a card found by the tooltip's kind. Without either, the name, level
    // and description remain.
    if (SeanceCardTimedFlag(*r)) {
        SeanceCard* card = nullptr;
        if (m_nTooltipKind == 2) card = GetCard(m_nKindTab, m_nPage, m_nHoverCell);
        if (m_nTooltipKind == 3) card = m_aSlots[1].nId >= 1 ? &m_aSlots[1] : nullptr;
        if (m_nTooltipKind == 4) card = GetCard(1, 0, m_nQuickSelection);
        if (card) {
            line(text(1015283) + SeanceNumber(" %3d:%02d", card->nTime / 60, card->nTime % 60), 0xFFFFFFFFu);
            static constexpr struct {
                int text;
                uint32_t colour;
            } kAttr[6] = {{101031, 0xFFFF0000u}, {101032, 0xFF00AAFFu}, {101033, 0xFFFFFF00u},
                          {101034, 0xFFFFFFFFu}, {101035, 0xFFC832C8u}, {101036, 0xFF00FF00u}};
            const int attr = SeanceCardAttribute(*r);
            // Attributes count from one and the table from zero; a value outside 1 to 6 gets no
            // line.
            if (attr >= 1 && attr <= 6) line(text(101030) + u" " + text(kAttr[attr - 1].text), kAttr[attr - 1].colour);
            line(text(1015285) + SeanceNumber(" %d ", card->nStep + 1) + text(1015472), 0xFFFFFFFFu);
            // The cap is stored in the card itself, not just in the text, so later readers see at
            // most 9, shown as 10.
            if (card->nMaxStep > 9) card->nMaxStep = 9;
            line(text(1015286) + SeanceNumber(" %d ", card->nMaxStep + 1) + text(1015472), 0xFFFFFFFFu);
        }
    }
    line(r->description.s, 0xFF64FF64u);
}
