/*
 * Builds the dialogs and looping effect objects that are shared across the client, once per
 * process unless reset. InitCommonUI takes the lock, runs BuildCommonUI on the main thread and
 * remembers its result for later callers. The build loads the sprites first, because dialogs take
 * their size from their background frame, then fills and registers each dialog, and finally loads
 * the effect packs the four effect objects draw from. Every dialog built here reports to the same
 * callback, OnGUIEvent, so control ids are what tells events apart.
 */
#include "ui/CommonUI.h"

#include <memory>
#include <mutex>

#include "core/ScreenSize.h"
#include "core/MainThreadCall.h"
#include "media/SkillList.h"
#include "core/TextUtil.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUISlider.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/PackLookup.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "objects/jObject.h"
#include "tables/StringTbl.h"
#include "ui/GuiEventWindows.h"
#include "ui/events/GuiEventDispatch.h"

// Allocated and never deleted, so the references stay valid until the process ends and no dialog
// destructor runs during static teardown.
CGUIDialog& g_GameMenuDialog = *new CGUIDialog;
CGUIDialog& g_GameMenuDialog2 = *new CGUIDialog;
CGUIDialog& g_OptionDialog = *new CGUIDialog;
CGUIDialog& g_ServerMessageDialog = *new CGUIDialog;
CGUIDialog& g_InputBoxDialog = *new CGUIDialog;
CGUIDialog& g_InputBoxDialog2 = *new CGUIDialog;
CGUIDialog& g_MoneyInputDialog = *new CGUIDialog;
CGUIDialog& g_GameInfoDialog = *new CGUIDialog;

// The position in this list is the index GetCommonEffectObject takes, so reordering it changes
// what callers get.
const int kCommonEffectKinds[kCommonEffectCount] = {2241, 2250, 2747, 2759};

namespace {
// The slots are null until SetUpEffectObjects fills them and again after a reset. The array itself
// is not freed, like the dialogs above.
std::unique_ptr<jObject>* const g_apEffects = new std::unique_ptr<jObject>[kCommonEffectCount];

jSprite* SlotCommonUI(int n) { return &g_GUISprites[n]; }

// Leaves both sizes at 0 when the frame or its image is missing, so a dialog whose sprite did not
// load gets no area instead of a stale size.
void FrameSize(int slot, int frame, int& w, int& h) {
    w = h = 0;
    if (jSpriteFrame* f = g_GUISprites[slot].GetFrame(frame); f && f->m_pImage) {
        w = f->m_pImage->m_nWidth;
        h = f->m_pImage->m_nHeight;
    }
}

// Id, callback, background slot and frame, the frame's size.
void PrepareCommonUI(CGUIDialog& d, int id, int slot, int frame) {
    // Removing the old controls first lets a dialog be built again after a reset without doubling
    // its controls.
    d.RemoveAllControls();
    d.m_nID = id;
    d.SetCallback(OnGUIEvent);
    d.m_pBackgroundSprite = SlotCommonUI(slot);
    d.m_nBackgroundFrame = frame;
    int w = 0, h = 0;
    FrameSize(slot, frame, w, h);
    d.SetSize(w, h);
}

// Centred and raised by 50, the game menus' and the options window's place.
void PlaceRaised(CGUIDialog& d) {
    d.SetLocation(GetScreenWidth() / 2 - d.m_width / 2, GetScreenHeight() / 2 - d.m_height / 2 - 50);
}

// The manager stores the dialog's address and does not get a copy. Call it once per build, after
// the controls are in place, so that UpdateRects covers them.
void Register(CGUIDialog& d) {
    d.UpdateRects();
    g_GUIManager.m_Dialogs.Add(&d);
}

void Unregister(CGUIDialog& d) {
    // Goes backwards so that removing an entry does not shift the ones still to be looked at;
    // repeated entries of the same dialog all go.
    for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i)
        if (g_GUIManager.m_Dialogs[i] == &d) g_GUIManager.m_Dialogs.Remove(i);
}

// Both menus share this layout, with buttons 39 pixels apart starting at y 39. They differ in id,
// background and fourth button, and only menu 17000 has a fifth one at y 195.
void BuildGameMenu(CGUIDialog& d, int id, int slot, int lastId, int lastSlot) {
    PrepareCommonUI(d, id, slot, 0);
    PlaceRaised(d);
    d.m_nCaptionHeight = 20;
    d.AddButton(1, d.m_width - 30, 7, SlotCommonUI(239), 0, true);
    d.AddButton(17025, 28, 39, SlotCommonUI(648), 0, false);
    d.AddButton(17012, 28, 78, SlotCommonUI(649), 0, false);
    d.AddButton(17013, 28, 117, SlotCommonUI(650), 0, false);
    d.AddButton(lastId, 28, 156, SlotCommonUI(lastSlot), 0, false);
    if (id == 17000) d.AddButton(17023, 28, 195, SlotCommonUI(652), 0, false);
    Register(d);
}

enum class KindCommonUI { Button, Check, Radio, Static, Slider, Track };
// One row of the options window. Fields a kind has no use for are ignored: checked matters to
// check boxes and radio buttons, group to radio buttons alone.
struct OptionControl {
    KindCommonUI kind;
    int id;
    int x, y;
    int slot;  // -1: no sprite
    bool keep, checked, hidden;
    int group;
    int extra;  // the radios' 2
};
// Controls are added in row order, and each track comes just before the slider lying on it.
// Several pages share the same area, so hidden rows overlap visible ones: 17041 at 304, 95 sits
// over 17020 at 304, 100. Setting hidden wrongly would show both at once.
constexpr OptionControl kOptionControls[] = {
    {KindCommonUI::Check, 17021, 149, 100, 66, true, true, false, 0, 0},
    {KindCommonUI::Check, 17020, 304, 100, 66, true, true, false, 0, 0},
    {KindCommonUI::Check, 17001, 459, 100, 66, true, true, false, 0, 0},
    {KindCommonUI::Check, 17002, 149, 135, 66, true, true, false, 0, 0},
    {KindCommonUI::Check, 17004, 304, 135, 66, true, true, false, 0, 0},
    {KindCommonUI::Check, 17005, 459, 135, 66, true, true, false, 0, 0},
    {KindCommonUI::Check, 17003, 149, 170, 66, true, true, false, 0, 0},
    {KindCommonUI::Radio, 17010, 204, 95, 234, true, true, false, 13, 0},
    {KindCommonUI::Radio, 17011, 421, 95, 234, true, false, false, 13, 0},
    {KindCommonUI::Radio, 17055, 156, 167, 234, true, true, true, 13, 2},
    {KindCommonUI::Radio, 17056, 309, 167, 234, true, true, true, 13, 2},
    {KindCommonUI::Radio, 17057, 462, 167, 234, true, true, true, 13, 2},
    {KindCommonUI::Radio, 17058, 156, 196, 234, true, true, true, 13, 2},
    {KindCommonUI::Radio, 17059, 309, 196, 234, true, true, true, 13, 2},
    {KindCommonUI::Check, 11028, 123, 268, 66, false, false, true, 0, 0},
    {KindCommonUI::Check, 11029, 239, 268, 66, false, false, true, 0, 0},
    {KindCommonUI::Check, 11030, 355, 268, 66, false, false, true, 0, 0},
    {KindCommonUI::Check, 11031, 123, 297, 66, false, false, true, 0, 0},
    {KindCommonUI::Check, 11032, 239, 297, 66, false, false, true, 0, 0},
    {KindCommonUI::Check, 11033, 355, 297, 66, false, false, true, 0, 0},
    {KindCommonUI::Check, 11034, 123, 326, 66, false, false, true, 0, 0},
    {KindCommonUI::Check, 17048, 239, 326, 66, false, false, true, 0, 0},
    {KindCommonUI::Check, 11071, 355, 326, 66, false, false, true, 0, 0},
    {KindCommonUI::Check, 17049, 471, 268, 66, false, false, true, 0, 0},
    {KindCommonUI::Check, 17050, 471, 297, 66, false, false, true, 0, 0},
    {KindCommonUI::Check, 17030, 408, 250, 66, true, true, false, 0, 0},
    {KindCommonUI::Track, 17031, 157, 253, 660, false, false, false, 0, 0},
    {KindCommonUI::Slider, 17033, 157, 249, -1, false, false, false, 0, 0},
    {KindCommonUI::Static, 17037, 391, 250, -1, true, false, false, 0, 0},
    {KindCommonUI::Check, 17019, 408, 276, 66, true, true, false, 0, 0},
    {KindCommonUI::Track, 17034, 157, 280, 660, false, false, false, 0, 0},
    {KindCommonUI::Slider, 17018, 157, 276, -1, false, false, false, 0, 0},
    {KindCommonUI::Static, 17038, 391, 276, -1, true, false, false, 0, 0},
    {KindCommonUI::Check, 17017, 408, 302, 66, true, true, false, 0, 0},
    {KindCommonUI::Track, 17032, 157, 307, 660, false, false, false, 0, 0},
    {KindCommonUI::Slider, 17016, 157, 303, -1, false, false, false, 0, 0},
    {KindCommonUI::Static, 17039, 391, 303, -1, true, false, false, 0, 0},
    {KindCommonUI::Check, 17053, 408, 328, 66, true, true, false, 0, 0},
    {KindCommonUI::Radio, 17040, 149, 95, 234, true, false, true, 20, 0},
    {KindCommonUI::Radio, 17041, 304, 95, 234, true, true, true, 20, 0},
    {KindCommonUI::Radio, 17042, 459, 95, 234, true, false, true, 20, 0},
    {KindCommonUI::Radio, 17043, 149, 124, 234, true, false, true, 20, 0},
    {KindCommonUI::Radio, 17044, 304, 124, 234, true, false, true, 20, 0},
    {KindCommonUI::Radio, 17045, 459, 124, 234, true, false, true, 20, 0},
    {KindCommonUI::Check, 17046, 149, 153, 66, true, true, true, 0, 0},
    {KindCommonUI::Button, 17035, 199, 374, 655, true, false, false, 0, 0},
    {KindCommonUI::Button, 17036, 272, 374, 656, true, false, false, 0, 0},
    {KindCommonUI::Radio, 17027, 304, 25, 657, true, true, false, 1, 0},
    {KindCommonUI::Radio, 17028, 373, 25, 658, true, false, false, 1, 0},
    {KindCommonUI::Radio, 17029, 442, 25, 659, true, false, false, 1, 0},
};
constexpr int kTrackW = 212, kTrackH = 8, kSliderW = 208, kSliderH = 16;

void BuildOptionWindow() {
    CGUIDialog& d = g_OptionDialog;
    PrepareCommonUI(d, 17026, 654, 0);
    PlaceRaised(d);
    d.m_nCaptionHeight = 20;
    d.AddButton(1, d.m_width - 30, 7, SlotCommonUI(239), 0, true);
    for (const OptionControl& c : kOptionControls) {
        jSprite* sprite = c.slot >= 0 ? SlotCommonUI(c.slot) : nullptr;
        // Collects the control whatever its type, so the settings common to all kinds are applied
        // in one place after the switch.
        CGUIControl* made = nullptr;
        switch (c.kind) {
        case KindCommonUI::Button: {
            CGUIButton* b = nullptr;
            d.AddButton(c.id, c.x, c.y, sprite, 0, c.keep, &b);
            made = b;
            break;
        }
        case KindCommonUI::Check: {
            CGUICheckBox* b = nullptr;
            d.AddCheckBox(c.id, c.x, c.y, sprite, 0, c.keep, c.checked, &b);
            made = b;
            break;
        }
        case KindCommonUI::Radio: {
            CGUIRadioButton* b = nullptr;
            d.AddRadioButton(c.id, c.group, c.x, c.y, sprite, 0, c.keep, c.checked, &b);
            made = b;
            break;
        }
        case KindCommonUI::Static:
        case KindCommonUI::Track: {
            CGUIStatic* s = nullptr;
            d.AddStatic(c.id, c.x, c.y, sprite, 0, c.keep, &s);
            // A plain static keeps the size it was created with; only the track gets the fixed bar
            // size, 4 pixels wider than the slider.
            if (s && c.kind == KindCommonUI::Track) s->SetSize(kTrackW, kTrackH);
            made = s;
            break;
        }
        case KindCommonUI::Slider: {
            CGUISlider* s = nullptr;
            d.AddSlider(c.id, c.x, c.y, kSliderW, kSliderH, 0, 100, 100, c.keep, &s);
            made = s;
            break;
        }
        }
        // The Add call left its out pointer null, so there is nothing to configure; the remaining
        // rows are still built.
        if (!made) continue;
        made->m_nExtraValue = c.extra;
        if (c.hidden) made->SetVisible(false);
    }
    Register(d);
}

void BuildServerMessageBox() {
    CGUIDialog& d = g_ServerMessageDialog;
    PrepareCommonUI(d, 37775, 564, 0);
    // Centred across the screen with its lower edge on the screen's bottom edge, unlike the raised
    // menus.
    d.SetLocation(GetScreenWidth() / 2 - d.m_width / 2, GetScreenHeight() - d.m_height);
    CGUIStatic* s = nullptr;
    if (d.AddStatic(37776, 30, 16, nullptr, 0, true, &s) && s) s->SetSize(140, s->m_height);
    d.AddButton(37777, 149, 101, SlotCommonUI(GUI_SPRITE_BTN_OK), 0, true);
    Register(d);
}

// Set up by its own initialiser and not passed to Register here, which is why it is also absent
// from kBuilt.
void BuildMessageBox() {
    InitMessageBoxDialog();
    g_MessageBoxDialog.CenterOnScreen(0, 0);
    g_MessageBoxDialog.UpdateRects();
}

// The three button arrays run in parallel and must each hold buttonCount entries. The struct only
// borrows them, so they have to live through the BuildInputBox call.
struct InputBoxLayout {
    int id;
    int slot, frame;
    int editW, editByteLimit, editWidthLimit, editY;
    const int* buttonIds;
    const int* buttonSlots;
    const int* buttonX;
    int buttonCount, buttonY;
    int buttonValue;  // 18605 in the first box's buttons
};

void BuildInputBox(CGUIDialog& d, const InputBoxLayout& l, const char16_t* label) {
    PrepareCommonUI(d, l.id, l.slot, l.frame);
    d.SetLocation(350, 300);
    // Static id+1, edit box, buttons; the money box numbers its edit box before its static.
    const bool money = l.id == 24010;
    // Box 18600 gets static 18601 and edit box 18602, while money box 24010 gets edit box 24011
    // and static 24012. Code that looks controls up by id depends on this difference.
    const int staticId = money ? l.id + 2 : l.id + 1;
    const int editId = money ? l.id + 1 : l.id + 2;
    CGUIStatic* s = nullptr;
    if (d.AddStatic(staticId, 34, 27, nullptr, 0, true, &s) && s) {
        s->SetSize(150, s->m_height);
        if (label) s->SetText(label);
    }
    d.AddIMEEditBox(editId, nullptr, l.editByteLimit, l.editWidthLimit, 22, l.editY, l.editW, 13, true);
    for (int i = 0; i < l.buttonCount; ++i) {
        CGUIButton* b = nullptr;
        d.AddButton(l.buttonIds[i], l.buttonX[i], l.buttonY, SlotCommonUI(l.buttonSlots[i]), 0, true, &b);
        // A layout value of 0 means the button's extra value is left alone.
        if (b && l.buttonValue) b->m_nExtraValue = l.buttonValue;
    }
    Register(d);
}

void BuildInputBoxes() {
    static constexpr int ids1[] = {18603, 18604}, ids2[] = {33003, 33004}, idsM[] = {24013, 24014, 24015};
    static constexpr int slotsOkCancel[] = {GUI_SPRITE_BTN_OK, GUI_SPRITE_BTN_CANCEL}, slotsM[] = {894, 895, 896};
    static constexpr int x2[] = {107, 149}, xM[] = {25, 89, 138};
    // Only this box gets a label text; the other two pass null and their static is left without
    // one.
    BuildInputBox(g_InputBoxDialog, {18600, 260, 1, 131, 4, 36, 62, ids1, slotsOkCancel, x2, 2, 59, 18605},
                  GetStringText(1113058));
    BuildInputBox(g_InputBoxDialog2, {33000, 260, 1, 100, 4, 36, 62, ids2, slotsOkCancel, x2, 2, 59, 0}, nullptr);
    BuildInputBox(g_MoneyInputDialog, {24010, 890, 0, 120, 12, 108, 68, idsM, slotsM, xM, 3, 90, 0}, nullptr);
}

void BuildGameInfoTab() {
    CGUIDialog& d = g_GameInfoDialog;
    d.RemoveAllControls();
    d.m_nID = 19400;
    d.SetCallback(OnGUIEvent);
    d.m_pBackgroundSprite = nullptr;
    int chatW = 0, chatH = 0;
    // The tab has no background of its own and takes its width from frame 0 of sprite slot 2: a
    // frame 400 wide gives a tab 370 wide. That sprite therefore has to be loaded before this
    // runs.
    FrameSize(2, 0, chatW, chatH);
    d.SetSize(chatW - 30, 111);
    d.SetLocation(0, GetScreenHeight() - 250);
    // As high as the dialog itself, so the caption covers its full height.
    d.m_nCaptionHeight = 111;
    CGUIStatic* tab = nullptr;
    if (d.AddStatic(19403, 2, 0, SlotCommonUI(813), 0, false, &tab) && tab) tab->UpdateRects();
    CGUIStatic* body = nullptr;
    if (d.AddStatic(19401, 0, 15, SlotCommonUI(812), 0, false, &body) && body) {
        body->SetSize(d.m_width, 85);
        body->UpdateRects();
    }
    d.SetVisible(true);
    Register(d);
}

bool LoadEffectPacks() {
    static constexpr struct {
        int pack;
        const char16_t* sprites;
        const char16_t* motions;
    } kPacks[] = {
        {47, u"./data/OBJ/effect/other.csp", u"./data/OBJ/effect/other.cmo"},
        {40, u"./data/OBJ/effect/normal.csp", u"./data/OBJ/effect/normal.cmo"},
        {41, u"./data/OBJ/effect/normal1.csp", u"./data/OBJ/effect/normal1.cmo"},
    };
    // Stops at the first pack that fails, leaving those after it unloaded.
    for (const auto& p : kPacks)
        if (!LoadSpritePackWithMotions(p.pack, p.sprites, p.motions, true)) return false;
    return true;
}

// Must follow LoadEffectPacks, since sprites and motions are looked up by kind here. Existing
// objects are reused, and the action is chosen after the new motion is in place.
void SetUpEffectObjects() {
    for (int i = 0; i < kCommonEffectCount; ++i) {
        if (!g_apEffects[i]) g_apEffects[i] = std::make_unique<jObject>();
        jObject& o = *g_apEffects[i];
        o.SetSprite(GetEffectSprite(kCommonEffectKinds[i]));
        o.m_pMotion = GetEffectMotion(kCommonEffectKinds[i]);
        o.ChangeAction(0);
        o.SetLoop(true);
    }
}

int BuildCommonUI() {
    // Has to come before any dialog is built: their sizes are read from these sprites, and a size
    // is not corrected by loading the sprite later.
    for (const GuiSpriteSlot& s : CommonUISpriteSlots()) LoadRegistrySprite(s.id, s.file);
    BuildGameMenu(g_GameMenuDialog, 17000, 646, 17015, 651);
    BuildGameMenu(g_GameMenuDialog2, 17051, 647, 17052, 653);
    BuildOptionWindow();
    PumpMessages();
    BuildServerMessageBox();
    BuildMessageBox();
    BuildInputBoxes();
    BuildGameInfoTab();
    InitSkillList();
    PumpMessages();
    // A failure here returns 0 although the dialogs are already built and registered; the effect
    // objects are then not set up.
    if (!LoadEffectPacks()) return 0;
    SetUpEffectObjects();
    return 1;
}

// Guards g_bRan and g_nResult, and is held for the whole build, so a second caller waits and then
// gets the finished result.
std::mutex g_runLock;
bool g_bRan = false;
int g_nResult = 0;

// What ResetCommonUIForTest undoes. A dialog newly added to the build belongs here too, or a reset
// leaves it registered and the next build adds it again.
CGUIDialog* const kBuilt[] = {&g_GameMenuDialog, &g_GameMenuDialog2, &g_OptionDialog,   &g_ServerMessageDialog,
                              &g_InputBoxDialog, &g_InputBoxDialog2, &g_MoneyInputDialog, &g_GameInfoDialog};
}  // namespace

// Returns null for an index out of range and also before the effects are set up. The object stays
// owned by this module, so a pointer kept across a reset dangles.
jObject* GetCommonEffectObject(int index) {
    if (index < 0 || index >= kCommonEffectCount) return nullptr;
    return g_apEffects[index].get();
}

int InitCommonUI() {
    // The intro's thread and the channel reply may both ask: the first builds, later ones get
    // its result (a second registration would put every dialog twice in the manager's list).
    std::lock_guard lk(g_runLock);
    if (g_bRan) return g_nResult;
    int result = 0;
    // Given up (the asking thread is being stopped): nothing was built, a later call builds.
    if (!RunOnMainThread([&] { result = BuildCommonUI(); })) return 0;
    // A result of 0 is remembered as well: after failed effect packs a later call returns 0 at
    // once and does not register the dialogs again.
    g_nResult = result;
    g_bRan = true;
    return result;
}

void ResetCommonUIForTest() {
    std::lock_guard lk(g_runLock);
    // Unregisters each dialog before emptying it, so the manager no longer lists a dialog that is
    // being taken apart. Sprites and effect packs stay loaded; clearing g_bRan lets the next
    // InitCommonUI build everything again.
    for (CGUIDialog* d : kBuilt) {
        Unregister(*d);
        d->RemoveAllControls();
        d->SetVisible(false);
    }
    for (int i = 0; i < kCommonEffectCount; ++i) g_apEffects[i].reset();
    g_bRan = false;
    g_nResult = 0;
}
