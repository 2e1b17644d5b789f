// The in-game dialog builder on arbitrary sprites and convenient-function records: the frame
// counts and sizes (0 included) of the sprites its sizes and placements read, the 128 records of
// the inventory's side list, its page and the resolution index, then a build and the tear-down.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "FuzzBytes.h"
#include "core/ScreenSize.h"
#include "gui/GUISprites.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "support/SolidSprite.h"
#include "ui/CWindowMode.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"

namespace {

// The sprites whose frames decide sizes and placements.
constexpr const char16_t* kFiles[] = {
    u"Dialog_KeyConfig.spr",     u"Dialog_QuickSlot_ReS3.spr", u"Dialog_Exp_ReS3.spr",
    u"HpSpExp_ReS3.spr",         u"Dialog_info_Renewal.spr",   u"btn_Menu_Main_Char_ReS3.spr",
    u"Dialog_charinfo.spr",      u"Dialog_VLM_Vrd.spr",        u"Dialog_char.spr",
    u"btn_VLM_CHAR_INFO.spr",    u"Dialog_inven.spr",          u"btn_inven_expert_show.spr",
    u"btn_inven_extend.spr",     u"Dialog_Inven_Expend.spr",   u"dialog_minimap2.spr",
    u"Dialog_MFriend.spr",       u"Dialog_MArea.spr",          u"Dialog_Message.spr",
    u"Dialog_quest_call_open.spr", u"Dialog_PartyMenu.spr",    u"btn_LeaderEntrust.spr",
    u"Dialog_Shop.spr",          u"dialog_store.spr",          u"Dialog_Captions.spr",
    u"Dialog_EmoticonList.spr",  u"Dialog_Emoticon.spr",       u"btn_CloseDialog.spr",
};

struct World {
    std::unique_ptr<jD3DDevice> device = std::make_unique<jD3DDevice>();
    std::vector<TB_CONVENIENTFUNCTION> records = std::vector<TB_CONVENIENTFUNCTION>(128);
    World() {
        device->Create(nullptr, 1024, 768, true);
        device->SetScreenTransform(1024, 768);
        g_pD3DDevice = device.get();
        SetConvenientSlotTable(records.data(), static_cast<int>(records.size()));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    vdfuzz::Bytes in{data, size};
    for (const char16_t* file : kFiles) {
        jSprite* slot = DialogSprite(file);
        if (!slot) std::abort();
        const int frames = in.Byte() % 11;  // frame 9 of the inventory counts
        std::vector<fixture::SolidFrame> f;
        for (int i = 0; i < frames; ++i) f.push_back({in.Byte() % 64 * 8, in.Byte() % 64 * 8, 0x808080});
        if (f.empty() || !fixture::FillSolidSprite(*slot, f)) slot->Clear();
    }
    for (TB_CONVENIENTFUNCTION& r : world.records) {
        r = TB_CONVENIENTFUNCTION{};
        const int32_t entry = in.Byte();
        std::memcpy(&r.aby4[0], &entry, sizeof entry);
        r.aby4[4] = in.Byte() & 1;
        r.aby4[7] = in.Byte();
    }
    g_ConvenientPage = in.Byte() % 40;
    g_nResolution = in.Byte() % 5;

    // The sprites are the input's: the tables run without registering the files again.
    BuildGameDialogTables();
    if (g_ConvenientPageCount < 1 || g_WindowModeList.size() != static_cast<size_t>(kWindowModeCount)) std::abort();
    DestroyGameDialogs();
    if (GameDialogsBuilt()) std::abort();
    for (const char16_t* file : kFiles) DialogSprite(file)->Clear();
    g_ConvenientPage = 0;
    g_nResolution = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Every sprite one frame of 40 x 40, no usable record.
    std::vector<uint8_t> plain;
    for (size_t i = 0; i < std::size(kFiles); ++i) plain.insert(plain.end(), {1, 5, 5});
    out->push_back(plain);
    // Ten frames everywhere, five usable records, page 1, the second resolution.
    std::vector<uint8_t> rich;
    for (size_t i = 0; i < std::size(kFiles); ++i) {
        rich.push_back(10);
        for (int f = 0; f < 10; ++f) rich.insert(rich.end(), {static_cast<uint8_t>(3 + f), 7});
    }
    for (int r = 0; r < 128; ++r)
        rich.insert(rich.end(), {static_cast<uint8_t>(r < 5 ? 10 + r : 0), 1, static_cast<uint8_t>(r)});
    rich.insert(rich.end(), {1, 1});
    out->push_back(rich);
}
