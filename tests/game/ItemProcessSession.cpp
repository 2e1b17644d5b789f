/*
 * Gives each test a field connection and a hand-built processing dialog, and turns the traffic a
 * process causes into packets that can be compared. SetUp registers the dialog with g_GUIManager
 * and clears the global window state, budgets and messages; TearDown clears them again so nothing
 * leaks into the next test. Tests fill an inventory cell and its slot together through Put, then
 * drive the process inside SentBy, which cuts the recorded requests at a marker.
 */
#include "ItemProcessSession.h"

#include <cstring>

#include "game/MyInfoStateProcess.h"
#include "game/MyInfoStateProcessAnim.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "net/CFieldServer.h"
#include "platform/FileSystem.h"
#include "support/PumpMessages.h"
#include "support/RecordImage.h"
#include "ui/ItemProcessWindow.h"

namespace itemprocessfix {

namespace {
constexpr uint16_t kMarker = 228;
}

void ItemProcessSession::SetUp() {
    FieldSessionTest::SetUp();
    Start();
    art = std::make_unique<fixture::ProcessArt>();
    window = std::make_unique<CGUIDialog>(800000);
    for (int id = 800001; id <= 800007; ++id) window->AddSlot(id, 10 * (id - 800000), 20, -1, 32, 32, true);
    for (int id = 800014; id <= 800016; ++id) {
        window->AddButton(id, 0, 0, nullptr, 0, true);
        window->GetButton(id)->SetVisible(false);
    }
    for (int id : {800009, 800013}) window->AddStatic(id, 0, 0, nullptr, 0, true);
    window->SetVisible(true);
    g_GUIManager.m_Dialogs.Add(window.get());
    s = std::make_unique<MyInfoState>();
    s->ResetForStage();
    s->m_bLoaded = true;
    itemprocess::g_ProcessBudgets = {};
    g_ItemProcessWindow = {};
    g_SystemMsg = CSystemMsg();
}

void ItemProcessSession::TearDown() {
    // The manager was handed the bare pointer of window, so its list is emptied before the dialog
    // is destroyed.
    g_GUIManager.m_Dialogs.RemoveAll();
    window.reset();
    s.reset();
    art.reset();
    itemprocess::g_ProcessBudgets = {};
    g_ItemProcessWindow = {};
    g_SystemMsg = CSystemMsg();
    // An animation started by a test can still be in this global table; clearing the entry after
    // the deletes keeps its pointers from being used or freed again.
    for (UIAnimSlot& a : g_aUIAnim) {
        delete a.pObject;
        delete a.pSprite;
        delete a.pMotion;
        a = {};
    }
    plat::fs::InvalidateCache();
    FieldSessionTest::TearDown();
}

std::vector<Bytes> ItemProcessSession::SentBy(const std::function<void()>& work) {
    const size_t before = peer.Requests().size();
    work();
    g_FieldServer.SendReq228(0);
    const auto done = [&] {
        // The last packet recorded may be the marker of an earlier call, so at least one newer
        // packet is required before the wait can end.
        const auto all = peer.Requests();
        return all.size() > before && all.back().packet.size() >= 4 &&
               (all.back().packet[2] | all.back().packet[3] << 8) == kMarker;
    };
    EXPECT_TRUE(fixture::PumpMessagesUntil(done, 5000));
    EXPECT_FALSE(peer.StreamBroken());
    std::vector<Bytes> out;
    const auto all = peer.Requests();
    // Leaves the marker out: with 2 requests before and 4 now, only the packet at index 2 is
    // returned.
    for (size_t i = before; i + 1 < all.size(); ++i) out.push_back(all[i].packet);
    return out;
}

Bytes ItemProcessSession::Request(uint16_t id, const Bytes& body, uint32_t seq) {
    fixture::RecordImage r(12 + body.size());
    // The length field counts the 12 header bytes too, so a body of 8 gives 20.
    r.GameHeader(id, static_cast<uint16_t>(12 + body.size()), seq);
    if (!body.empty()) std::memcpy(r.bytes.data() + 12, body.data(), body.size());
    return r.bytes;
}

void ItemProcessSession::Put(int slotId, int32_t itemId, int page, int index) {
    // Pages count from 1 and the array from 0: page 4, index 9 fills m_aInven[3][9], while the
    // slot keeps 4 and 9.
    s->m_aInven[page - 1][index].nItemID = itemId;
    s->m_aInven[page - 1][index].sCount = 1;
    CGUISlot* c = Slot(slotId);
    c->m_nShownId = itemId;
    c->m_nSourcePage = page;
    c->m_nSourceIndex = index;
}

int ItemProcessSession::InUse(int kind) const {
    int n = 0;
    for (const jObject& o : s->m_aEffectObject) n += o.m_bActive && o.m_nKind == kind ? 1 : 0;
    return n;
}

}  // namespace itemprocessfix
