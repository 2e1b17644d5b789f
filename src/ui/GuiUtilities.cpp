/*
 * Carries out interface actions that span several windows: boxed string-table messages, the Escape
 * sweep, the inventory beside its registration panel and the capture notice. Dialogs are reached
 * by id or through the global manager's lists, and a missing one is passed over. The Escape sweep
 * puts each dialog through the exemptions, then the windows with closing steps of their own, then
 * the plain close; what those steps reset is kept in g_EscapeWindows, which other code can read.
 * The capture path functions only build strings and create no folder or file.
 */
#include "features/CQuestRuntimePanel.h"
#include "features/CTraGrEvent.h"
#include "ui/GuiUtilities.h"

#include <cstdio>
#include <string>

#include "core/ScreenSize.h"
#include "core/CaptureLib.h"
#include "core/CLog.h"
#include "media/misc/CSystemMsg.h"
#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListBoxMCol.h"
#include "gui/CGUIManager.h"
#include "gui/GuiIdSets.h"
#include "gui/MessageBox.h"
#include "media/device/jD3DDevice.h"
#include "protocol/LoginState.h"
#include "platform/Crt.h"
#include "platform/Registry.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "gui/GuiEvents.h"
#include "ui/CWindowMode.h"

EscapeWindows g_EscapeWindows;

namespace {
constexpr int kBoxChars = 256;
constexpr uint32_t kWhiteGuiUtilities = 255;

// The HUD and the always-open windows (id 0: three panels built without one).
constexpr GuiIdRange kEscapeKeeps[] = {{0, 0},         {16011, 16011}, {16053, 16053}, {16060, 16060}, {17047, 17047},
                                       {18000, 18000}, {18020, 18020}, {18400, 18400}, {18609, 18609}, {18621, 18621},
                                       {18669, 18669}, {19200, 19200}, {19400, 19400}, {28000, 28000}, {29000, 29000},
                                       {29050, 29053}, {38000, 38000}, {70820, 70820}};

// CloseTopDialog calls this without a visibility test in its loop, so the focus-out step also runs
// for dialogs that are already hidden.
void Close(CGUIDialog& d) {
    d.SetVisible(false);
    d.OnFocusOut();
}

// The steps of the windows with their own way of closing; true when the dialog was one of them.
bool CloseSpecial(CGUIDialog& d) {
    // A special window that is hidden gives false as well, so CloseTopDialog goes on to treat it
    // as an ordinary dialog.
    switch (d.m_nID) {
    case 71542:
        if (!d.m_bVisible) return false;
        d.SetVisible(false);
        // Dialog 28000 is exempt from Escape, so its control 71504 can be brought back while 71542
        // goes away.
        if (CGUIDialog* bar = FindGameDialog(28000))
            if (CGUIControl* b = bar->FindControl(71504)) b->m_bVisible = true;
        g_EscapeWindows.b71542Closed = true;
        return true;
    case 27006: {
        if (!d.m_bVisible) return false;
        Close(d);
        // The list and both values are cleared together, so no row or value of this visit is left
        // behind.
        if (auto* list = static_cast<CGUIListBoxMCol*>(d.GetControl(27008, GUI_CONTROL_LISTBOX_MCOL))) list->RemoveAllItems();
        g_EscapeWindows.nBuyBackValue = 0;
        g_EscapeWindows.sBuyBackValue = 0;
        // The text-input box closes along with the buy-back window, and the control it answers is
        // forgotten so that it no longer points at one from before the close.
        if (CGUIDialog* input = FindGameDialog(33000); input && input->m_bVisible) {
            input->OnFocusOut();
            input->SetVisible(false);
            g_EscapeWindows.pInputBoxClicked = nullptr;
        }
        // The reverse of both flags' starting values, which are false for A and true for B.
        g_EscapeWindows.bBuyBackFlagA = true;
        g_EscapeWindows.bBuyBackFlagB = false;
        return true;
    }
    default:
        return false;
    }
}
}  // namespace

void ShowMessageBoxById(int textId, int kind, bool centred, int x, int y, int userByte, int singleButton,
                        int textColour) {
    char16_t text[kBoxChars];
    const char16_t* s = GetStringText(textId);
    // The table's text goes in as it is: a '%' in it is no format here. Staff see the id after it.
    std::u16string shown = s ? s : u"";
    // For example, id 1200 with the text "Saved" shows "Saved" at grade 0 and "Saved 1200" at
    // grade 1; an id without a text shows only the number.
    if (g_nAccountGrade > 0) {
        char number[16];
        // The longest result, for -2147483648, takes 13 characters with the space and the
        // terminator, so 16 hold any int.
        std::snprintf(number, sizeof number, " %d", textId);
        shown += std::u16string(number, number + std::char_traits<char>::length(number));
    }
    // The id stands at the end, so it is the first thing lost when a long text is cut to the
    // buffer.
    plat::WcsCopy(text, kBoxChars, shown.c_str());
    ShowMessageBox(std::u16string(text), kind, centred ? 1 : 0, x, y, userByte, singleButton, 0.0f, 0.0f, textColour);
}

void CloseTopDialog() {
    CGrowableArray<CGUIDialog*>& list = g_GUIManager.m_Dialogs;
    if (list.GetSize() == 0) return;
    for (int i = list.GetSize() - 1; i >= 0; --i) {
        CGUIDialog* d = list.GetAt(i);
        if (!d || InIdSet(d->m_nID, kEscapeKeeps)) continue;
        // This dialog and 50400 are spared only while visible; when hidden they go on to the steps
        // below.
        if (g_pTraGrEvent && d == g_pTraGrEvent && d->m_bVisible) continue;
        if (d->m_nID == 50400 && d->m_bVisible && g_EscapeWindows.b50400Running) continue;
        if (CloseSpecial(*d)) continue;
        // While a timed quest counts down, only the special windows close.
        if (g_pQuestRuntimePanel && g_pQuestRuntimePanel->IsRunning()) continue;
        Close(*d);
    }
    // Stands outside the loop so that 29100 closes even when a running quest made the loop pass
    // over it.
    if (CGUIDialog* d = FindGameDialog(29100); d && d->m_bVisible) Close(*d);
}

int GetActiveWindowMode() {
    int mode = 0;
    // The loop doesn't stop at the first open record, so open modes 3 and then 7 give 7.
    for (const CWindowMode* r : g_WindowModeList)
        if (r && r->m_bOpen) mode = r->m_nModeId;
    return mode;
}

void OpenInventoryWithPanel(int) {
    CGUIDialog* inventory = FindGameDialog(11000);
    CGUIDialog* panel = FindGameDialog(15302);
    // Both dialogs must exist before anything changes, the registration state included.
    if (!inventory || !panel) return;
    MyStage& stage = g_MyStage;
    if (stage.m_bRegistrationMode) {
        stage.m_bRegistrationRunning = true;
        ++stage.m_nRegistrationLayouts;
        for (int id = 11060; id <= 11065; ++id)
            if (CGUIControl* c = inventory->FindControl(id)) c->m_bVisible = false;
    }
    panel->SetVisible(true);
    inventory->SetVisible(true);
    const int w = GetScreenWidth(), h = GetScreenHeight();
    // The pair meets around the screen's middle with a 32-pixel overlap. On a 1024 x 768 screen,
    // an inventory 300 wide and 400 high goes to (228, 184) and ends at x 528, while the panel
    // starts at x 496.
    inventory->SetLocation(w / 2 - inventory->m_width + 16, h / 2 - inventory->m_height / 2);
    panel->SetLocation(w / 2 - 16, h / 2 - panel->m_height / 2);
    inventory->UpdateBoundingBox();
    panel->UpdateBoundingBox();
    // Comes before the inventory takes the focus: if the inventory is itself the topmost dialog, a
    // later focus-out would act on the focus just given.
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    inventory->m_bFocus = true;
    inventory->UpdateRects();
}

std::u16string CaptureFolder() {
    const char16_t* sub = GetStringText(1014020);
    std::u16string documents;
    auto key = plat::reg::Key::Open(plat::reg::Root::CurrentUser,
                                    u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", false);
    if (!key || !key->GetString(u"Personal", documents, 260)) return u"c:\\" + std::u16string(sub) + u"\\";
    return documents + u"\\" + sub + u"\\";
}

std::u16string CaptureFileName(const std::u16string& folder, const std::u16string& character, const std::tm& when,
                               int milliseconds) {
    char stamp[64];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 print as 2024-03, and 42
    // milliseconds as 042. The time uses hyphens because Windows file names can't hold colons.
    std::snprintf(stamp, sizeof stamp, " %d-%02d-%02d %02d-%02d-%02d-%03d.avi", when.tm_year + 1900, when.tm_mon + 1,
                  when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec, milliseconds);
    // CaptureFolder's result already ends in a backslash and gets no second one; an empty folder
    // does get one.
    const bool slash = !folder.empty() && folder.back() == u'\\';
    return folder + (slash ? u"" : u"\\") + SanitizeFileNamePart(character) +
           std::u16string(stamp, stamp + std::char_traits<char>::length(stamp));
}

void ToggleMovieCapture() {
    CCaptureLib* lib = g_pCaptureLib;
    if (lib && lib->m_hModule && lib->m_pCapture) {
        // Capturing: a library that starts is never here, so there is nothing to stop.
        return;
    }
    // The capture library does not exist on this system: said once, not at each use.
    static bool s_bLogged = false;
    if (!s_bLogged) {
        s_bLogged = true;
        g_Log.WriteW(u"video capture: %s", GetStringText(100215));
    }
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char16_t notice[kBoxChars];
    // The notice takes the date and the hour only; minutes and seconds are not passed.
    const int args[4] = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour};
    FormatWithInts(notice, kBoxChars, GetStringText(1014019), args, 4);
    std::u16string line = notice;
    line += u" ";
    line += GetStringText(1014006);
    g_SystemMsg.AddMsg(line, kWhiteGuiUtilities, kWhiteGuiUtilities, kWhiteGuiUtilities, 1000);
    CGUIControl* option = nullptr;
    // The option's checkbox may belong to a dialog in either list; the search ends at the first
    // one found.
    for (CGrowableArray<CGUIDialog*>* l : {&g_GUIManager.m_Dialogs, &g_GUIManager.m_BackgroundDialogs})
        for (int i = 0; i < l->GetSize() && !option; ++i)
            if (CGUIDialog* d = l->GetAt(i)) option = d->GetControl(17046, GUI_CONTROL_CHECKBOX);
    CGUIDialog* indicator = FindGameDialog(17047);
    if (option && static_cast<CGUICheckBox*>(option)->m_bChecked && indicator && !indicator->m_bVisible)
        indicator->SetVisible(true);
}
