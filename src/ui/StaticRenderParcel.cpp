#include "ui/StaticRenderParcel.h"

#include <ctime>
#include <string>

#include "core/NumberText.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "tables/StringTbl.h"
#include "ui/InterfaceHelpers.h"
#include "ui/ParcelList.h"
#include "ui/StaticRenderCaptions.h"

namespace {

enum : int { kStaticParcelImageNumber = 724 };
constexpr uint32_t kSentColour = 0xFF32FF32u;

// The picked entry of the received list, or -1.
int PickedParcel() {
    const int n = g_nDialog15302Selected;
    return n >= 0 && n < kParcelEntries ? n : -1;
}

// The line becomes the static's own text, then is drawn centred on its origin.
void OwnLineCentred(CGUIStatic& s, const StaticOrigin& o, const char16_t* text, uint32_t colour) {
    s.SetText(text);
    g_pFontManager->DrawText(o.x, o.y, s.GetText(), kStyleCentred, 1.0f, colour, 255, 0xFF000000u);
}

}  // namespace

void DrawParcelSenderStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    const int n = PickedParcel();
    if (n < 0) return;
    char16_t name[kParcelSenderBytes + 1];
    ParcelSender(n, name, kParcelSenderBytes + 1);
    OwnLineCentred(s, o, name, kWhiteText);
    // The picked slot is framed, a pixel further left per column and higher per row as its icon.
    const CGUIControl* slot = s.m_pDialog->GetSlot(15313 + n);
    jSprite* frame = slot ? GetGUISprite(kStaticParcelImageNumber) : nullptr;
    if (frame)
        frame->Draw(0, s.m_pDialog->m_x - 6 + slot->m_x - n % 6, s.m_pDialog->m_y - 7 + slot->m_y - n / 6);
}

void DrawParcelAmountStatic(CGUIStatic& s) {
    StaticOrigin o;
    const int n = PickedParcel();
    if (n < 0 || !StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    char16_t amount[32];
    FormatThousands(ParcelAmount(n), amount);
    OwnLineCentred(s, o, amount, kWhiteText);
}

void DrawParcelSentStatic(CGUIStatic& s) {
    StaticOrigin o;
    const int n = PickedParcel();
    if (n < 0 || !StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    const std::time_t when = ParcelSentTime(n);
    std::tm local{};
    std::u16string line;
    // A time the C library cannot place shows an empty date.
    if (localtime_r(&when, &local))
        line = FormatFilled(GetStringText(1074007),
                            {int64_t{local.tm_year + 1900}, int64_t{local.tm_mon + 1}, int64_t{local.tm_mday},
                             int64_t{local.tm_hour}, int64_t{local.tm_min}});
    OwnLineCentred(s, o, line.c_str(), kSentColour);
}
