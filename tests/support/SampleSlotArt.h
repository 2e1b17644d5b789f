#pragma once
// The sample folder's art of the slot bars: the 60 cooldown frames (frame k covers the top
// (60 - k) / 60 of a 34-pixel slot, frame 0 the whole slot, which is also the bars' dark
// cover), the lock mark of a locked quick slot, the small frame behind the status icons and the
// key caps the bars show for their keys.
#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

// The bytes of one of "cooltime.spr", "slot_Close.spr", "SItem.spr", "spr_ShortCutPrint.spr" and
// the toggle bar's switch "Toggle_btn.spr"; empty for any other name.
std::vector<uint8_t> SampleSlotArtBytes(const std::string& name);
// The switch's size and its track's colours, off and on.
constexpr int kToggleSwitchW = 24, kToggleSwitchH = 12;
constexpr uint32_t kToggleSwitchOffRgb = 0x505860, kToggleSwitchOnRgb = 0x40B060;

}  // namespace fixture
