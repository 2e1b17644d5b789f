/*
 * Takes the typed one-time code out of its box, sends it as multibyte text in a login packet and
 * overwrites its buffers as it goes.
 */
#include "ui/handlers/session/OtpEntry.h"

#include <string>

#include "core/TextUtil.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/GuiEvents.h"
#include "net/CPacket.h"
#include "platform/CodePage.h"
#include "scenes/MyLogin.h"
#include "ui/events/AnswerKit.h"
#include "ui/handlers/session/ChannelSecretSend.h"

namespace {

constexpr int kOtpCodeBox = 71686, kOtpCodeChars = 6, kOtpWrongLengthText = 100301;
constexpr size_t kOtpMostBytes = 256;

template <typename C>
void WipeOtpText(std::basic_string<C>& s) {
    // Stores through a volatile pointer have to be carried out, while plain stores to a string
    // about to be cleared could be optimized away. clear() by itself just sets the length to 0.
    volatile C* p = s.data();
    for (size_t i = 0; i < s.size(); ++i) p[i] = 0;
    s.clear();
}

}  // namespace

void SendOtpCode() {
    CGUIDialog& dialog = g_MyLogin.m_OtpDialog;
    auto* box = static_cast<CGUIIMEEditBox*>(dialog.GetControl(kOtpCodeBox, GUI_CONTROL_EDITBOX));
    char16_t typed[16] = {};
    const int length = box ? box->GetText(typed) : 0;
    std::u16string text(typed, static_cast<size_t>(length));
    for (char16_t& c : typed) c = 0;
    // A missing box gives length 0 and is refused here too, so box is not null further down. The
    // dialog stays open after a refusal.
    if (length != kOtpCodeChars) {
        WipeOtpText(text);
        return RefuseBox(kOtpWrongLengthText);
    }
    CPacketOtpLogin otp;
    otp.m_strCode = plat::text::ToMbString(g_nCodePage, text);
    if (otp.m_strCode.size() > kOtpMostBytes) otp.m_strCode.resize(kOtpMostBytes);
    WipeOtpText(text);
    // The result is not looked at: the scene waits for the server's answer either way.
    SendChannelSecret(otp);
    WipeOtpText(otp.m_strCode);
    for (char16_t& c : box->m_Buffer.m_text) c = 0;
    box->Clear();
    dialog.m_bFocus = false;
    dialog.SetVisible(false);
    g_MyLogin.m_nOTPState = 1;
}
