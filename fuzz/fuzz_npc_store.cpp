// The NPC store tables on arbitrary bytes, then selections through the store opening, its tabs
// and its Buy button: the two table files are the input's first parts (a 16-bit length before
// each), the rest picks the NPC, the map, the selected half, the purse and the view. Every
// request the clicks send must be whole.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "FuzzBytes.h"
#include "FuzzFolder.h"
#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "support/FixtureDir.h"
#include "support/NpcStoreTables.h"
#include "tables/TblClasses.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameDialogs.h"
#include "support/NpcDialogSetUp.h"
#include "ui/NpcDialog.h"
#include "ui/handlers/npc/NpcStoreOpening.h"
#include "ui/handlers/npc/NpcStorePurchase.h"
#include "ui/handlers/npc/NpcStoreState.h"
#include "world/NpcRegistry.h"

namespace {

constexpr int32_t kFuzzNpcs[] = {4213004, 4214001, 4214008, 4316009};

// The dialogs are global and are built once, on first use. The store button is added to the NPC
// dialog after that dialog is built, and its pointer is kept because each input writes an NPC kind
// into it.
struct StoreScene {
    fixture::FixtureDir dir{"fuzznpcstore"};
    CGUIButton* storeButton = nullptr;
    StoreScene() {
        BuildCharacterDialogs();
        BuildPartyTradeDialogs();
        fixture::BuildNpcDialog();
        g_NpcDialog.AddTextButton(49008, 140, 200, u"store", true, &storeButton);
        // Each kind gets a key in the registry with a null object behind it.
        for (int32_t npc : kFuzzNpcs) g_mapNpcByKind[npc] = nullptr;
        g_MyInfoState.m_bLoaded = true;
    }
};

StoreScene& TheStoreScene() {
    static StoreScene* s = new StoreScene;
    return *s;
}

// Bytes 2 and 3 hold the record id, low byte first, so 34 12 reads as 0x1234. The 12-byte minimum
// is tested first, which keeps that read inside the request. The list is emptied at the end so
// that the next step is judged by its own requests alone.
void CheckStoreSent() {
    for (const auto& r : g_FieldServer.m_Sent) {
        if (r.size() < 12) std::abort();
        const uint16_t id = static_cast<uint16_t>(r[2] | r[3] << 8);
        if (RecordSize(id) != r.size()) std::abort();
    }
    g_FieldServer.m_Sent.clear();
}

// Each length is cut to the bytes left: a first length of 500 with 20 bytes remaining gives a
// 20-byte list file and an empty article file. The cursor ends at the first byte of the
// selections.
void LoadStoreTables(const StoreScene& scene, vdfuzz::Bytes& in) {
    const size_t first = in.U16();
    const size_t lists = first < in.n ? first : in.n;
    const std::vector<uint8_t> listBytes(in.p, in.p + lists);
    in.p += lists, in.n -= lists;
    const size_t second = in.U16();
    const size_t articles = second < in.n ? second : in.n;
    const std::vector<uint8_t> articleBytes(in.p, in.p + articles);
    in.p += articles, in.n -= articles;
    fixture::WriteAll(scene.dir.Path() / "tb_NpcStoreL.tbl", listBytes);
    fixture::WriteAll(scene.dir.Path() / "tb_NpcStoreItem.tbl", articleBytes);
    vdfuzz::InFolder here(scene.dir.Path());
    // The tables of the previous input are freed before new ones replace them; on the first run
    // deleting a null pointer does nothing.
    delete g_pNpcStorelTbl;
    delete g_pNpcStoreItemTbl;
    g_pNpcStorelTbl = new NpcStorelTbl;
    g_pNpcStoreItemTbl = new NpcStoreItemTbl;
    // Loaded from the scratch folder (no resource configuration: the working folder itself); a
    // file the reader refuses leaves its table empty.
    g_pNpcStorelTbl->Load();
    g_pNpcStoreItemTbl->Load();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StoreScene& scene = TheStoreScene();
    vdfuzz::Bytes in{data, size};
    LoadStoreTables(scene, in);
    ResetNpcStoreState();
    // An earlier input may have left the dialog visible, so it is hidden before the store opens.
    g_Dialog27000.SetVisible(false);
    const uint8_t pick = in.Byte();
    scene.storeButton->m_nKeptValue = kFuzzNpcs[pick % 4];
    g_nStoreNpcId = static_cast<int32_t>(in.U16());
    g_nTheme = in.Byte() % 4, g_nStage = in.Byte() % 4;
    OpenNpcStore(scene.storeButton);
    CGUIButton* buy = g_Dialog27000.GetButton(27001);
    // The cast gives null if the control is missing or of another class, and the loop then does
    // not run.
    auto* list = dynamic_cast<CGUIListBoxMCol*>(g_Dialog27000.GetControl(27004, GUI_CONTROL_LISTBOX_MCOL));
    while (in.n > 0 && buy && list) {
        // One byte drives several choices and its bits overlap: bit 0 changes the tab, the bits
        // above it pick the tab from -1 to 5, and bits 1, 2 and 3 also set the view, the ready
        // flag and the hidden dialog. For 51 the tab is 25 % 7 - 1 = 3.
        const uint8_t step = in.Byte();
        if (step & 1) SelectNpcStoreTab(static_cast<int>(step >> 1) % 7 - 1);
        // The row runs from -1 to 6 and the half from -1 to 1, so no selection and rows beyond a
        // short list are both tried.
        list->m_nSelected = in.Byte() % 8 - 1;
        list->m_cSelHalf = static_cast<int8_t>(in.Byte() % 3 - 1);
        g_MyInfoState.m_i64Money = static_cast<int64_t>(in.U16()) * 100;
        g_MyInfoState.m_nPvpPoint = in.U16();
        g_bShopView = step & 2 ? 0 : 1;
        g_bShopReqReady = (step & 4) != 0;
        g_Dialog27000.SetVisible((step & 8) == 0);
        // The handler is called directly, so it also runs while the dialog is hidden.
        BuyNpcStoreItem(buy);
        CheckStoreSent();
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    const std::vector<uint8_t> lists = fixture::StoreListFile(fixture::SampleStoreLists());
    const std::vector<uint8_t> articles = fixture::StoreArticleFile(fixture::SampleStoreArticles());
    // Lays the parts out in the order the target reads them: length and bytes of the lists, the
    // same for the articles, the NPC byte, then the selections.
    auto seed = [&](uint8_t npc, std::vector<uint8_t> tail) {
        std::vector<uint8_t> b{static_cast<uint8_t>(lists.size()), static_cast<uint8_t>(lists.size() >> 8)};
        b.insert(b.end(), lists.begin(), lists.end());
        b.push_back(static_cast<uint8_t>(articles.size()));
        b.push_back(static_cast<uint8_t>(articles.size() >> 8));
        b.insert(b.end(), articles.begin(), articles.end());
        b.push_back(npc);
        b.insert(b.end(), tail.begin(), tail.end());
        out->push_back(b);
    };
    // The pedlar's store on theme 1 stage 1: a money purchase, a tab change, a buy-back.
    seed(3, {51, 0, 1, 1, 0, 1, 1, 0x10, 0x27, 0, 0});
    // Step 7 selects tab 2, row 0 and half 1 with 6553500 money; step 6 keeps the tab and tries
    // row 0, half 0 with an empty purse.
    seed(3, {51, 0, 1, 1, 7, 1, 2, 0xFF, 0xFF, 0xFF, 0xFF, 6, 1, 1, 0, 0, 0, 0});
    // Step 0 leaves row and half at -1, the purse empty and the request not ready.
    seed(0, {1, 0, 2, 3, 0, 0, 0, 0, 0, 0, 0});
}
