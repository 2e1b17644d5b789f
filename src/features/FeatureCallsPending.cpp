// TODO(features): replaced by the feature objects (see the header).
#include "features/FeatureCallsPending.h"

#include <cstring>

std::vector<FeatureCallPending>& FeatureCallsPending() {
    // Created on the first call, so recording works even while other globals are still being
    // constructed.
    static std::vector<FeatureCallPending> calls;
    return calls;
}

// Copies the bytes, so the caller may reuse its buffer. A null name is kept as "" and a null or
// empty record as no bytes.
void RecordFeatureCall(const char* op, const void* bytes, size_t size) {
    FeatureCallPending call;
    call.op = op ? op : "";
    if (bytes && size) {
        const auto* b = static_cast<const uint8_t*>(bytes);
        call.bytes.assign(b, b + size);
    }
    FeatureCallsPending().push_back(std::move(call));
}

// The pointers lead into the shared list; recording another call can move its elements and leave
// them dangling.
std::vector<const FeatureCallPending*> FeatureCallsOf(const char* op) {
    std::vector<const FeatureCallPending*> out;
    for (const FeatureCallPending& c : FeatureCallsPending())
        if (c.op == op) out.push_back(&c);
    return out;
}
