// The status window's stat point distribution: the pending value of each stat and the points
// still free, in 16-bit arithmetic as the server's values are.
#include "game/MyInfoState.h"

#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"

namespace {

constexpr int kStatusWindow = 24321;
constexpr int kFirstStatBox = 24327;
constexpr int kFreePointsStatic = 24331;
constexpr int16_t kStatMinimum = 3;

void SetBoxText(CGUIDialog* d, int id, const char16_t* text) {
    if (!d) return;
    if (CGUIIMEEditBox* box = d->GetIMEEditBox(id)) {
        box->Clear();
        box->SetText(text);
    }
}

}  // namespace

void MyInfoState::ResetStatPoints() {
    for (int16_t& v : m_asStatEdit) v = kStatMinimum;
    const int sum = m_asStat[0] + m_asStat[1] + m_asStat[2] + m_asStat[3];
    const int bonus = m_sField50 + m_sField51 + m_sField52 + m_sField53;
    m_sStatEditFree = static_cast<int16_t>(m_wStatPoint + sum - bonus - 4 * kStatMinimum);
    CGUIDialog* d = FindGameDialog(kStatusWindow);
    for (int k = 0; k < 4; ++k) SetBoxText(d, kFirstStatBox + k, u"0");
}

void MyInfoState::SetStatEdit(int16_t a, int16_t b, int16_t c, int16_t d) {
    if (m_sStatEditFree < 0) return;
    m_asStatEdit[0] = a, m_asStatEdit[1] = b, m_asStatEdit[2] = c, m_asStatEdit[3] = d;
    for (int k = 0; k < 4; ++k) {
        m_sStatEditFree = static_cast<int16_t>(m_sStatEditFree - m_asStatEdit[k]);
        if (m_sStatEditFree >= 0) continue;
        // More than the free points: this stat and every later one start again from 0.
        m_sStatEditFree = 0;
        CGUIDialog* window = FindGameDialog(kStatusWindow);
        for (int j = k; j < 4; ++j) {
            m_asStatEdit[j] = 0;
            SetBoxText(window, kFirstStatBox + j, u"0");
        }
        if (window)
            if (CGUIStatic* s = window->GetStatic(kFreePointsStatic)) s->SetText(u"0");
        return;
    }
}
