#pragma once
// The processing window (dialog 800000 with its slots, buttons and statics) over a live field
// connection: what a process sends reaches the loopback field server through the real framing,
// cipher and compression, and is read back byte for byte. A marker request sent behind the
// work shows when everything before it has arrived.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "support/FieldSessionTest.h"
#include "support/ProcessArt.h"

namespace itemprocessfix {

using Bytes = std::vector<uint8_t>;

class ItemProcessSession : public fixture::FieldSessionTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs work, then returns the field requests it sent.
    std::vector<Bytes> SentBy(const std::function<void()>& work);
    // A request as the Part lays it out: the header of id and the body's length (sequence 0)
    // and the body bytes.
    static Bytes Request(uint16_t id, const Bytes& body, uint32_t seq = 0);
    // Puts an item on a page and shows it in a slot of the window.
    void Put(int slotId, int32_t itemId, int page, int index);
    CGUISlot* Slot(int id) { return window->GetSlot(id); }
    // Runs one process step n times.
    void Run(void (MyInfoState::*step)(), int n) {
        for (int i = 0; i < n; ++i) (s.get()->*step)();
    }
    int InUse(int kind) const;

    std::unique_ptr<CGUIDialog> window;
    std::unique_ptr<MyInfoState> s;
    std::unique_ptr<fixture::ProcessArt> art;
};

}  // namespace itemprocessfix
