#include "world/SeanceEffectRepeats.h"

#include "core/ScreenSize.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "platform/GfxDevice.h"

namespace {
bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
}  // namespace

SeanceEffectRepeats::SeanceEffectRepeats(jD3DDevice* wrapper, const RECT& view)
    : m_wrapper(wrapper), m_device(wrapper ? wrapper->GetDevice() : nullptr), m_view(view) {}

SeanceEffectRepeats::Inputs SeanceEffectRepeats::Now() const {
    return Inputs{m_view, g_rcClip, g_bNoRotateDraw, m_wrapper->GetBlendWord(), GetScreenWidth(), GetScreenHeight()};
}

bool SeanceEffectRepeats::Same(const Inputs& a, const Inputs& b) {
    return SameRect(a.view, b.view) && SameRect(a.clip, b.clip) && a.noRotate == b.noRotate &&
           a.blendWord == b.blendWord && a.screenW == b.screenW && a.screenH == b.screenH;
}

bool SeanceEffectRepeats::Replay() {
    if (!m_recorded || !m_device || !Same(Now(), m_before) || !m_device->ReplayRecording()) return false;
    // The wrapper keeps the blend word the last draw set; the device's blend already matches it.
    m_wrapper->SetBlendMode(m_after.blendWord);
    ++m_replays;
    return true;
}

bool SeanceEffectRepeats::BeginRun() {
    // The first run may still change what the effects keep; the second is the one to repeat.
    if (++m_runs != 2 || !m_device) return false;
    m_before = Now();
    m_device->StartRecording();
    return true;
}

void SeanceEffectRepeats::EndRun(bool record) {
    if (!record) return;
    m_recorded = m_device->StopRecording();
    m_after = Now();
}
