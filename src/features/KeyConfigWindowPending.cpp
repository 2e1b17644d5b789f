// TODO(features): replaced by the key configuration window (see the header).
#include "features/KeyConfigWindowPending.h"

#include <cstdint>

#include "features/FeatureCallsPending.h"

void RefreshActionSlotPending(int slot) {
    // The copy fixes the recorded payload at four bytes, whatever the width of int.
    const int32_t v = slot;
    RecordFeatureCall("CKeyConfig::RefreshActionSlot", &v, sizeof v);
}
void RefreshPrintSlotPending(int slot) {
    const int32_t v = slot;
    RecordFeatureCall("CKeyConfig::RefreshPrintSlot", &v, sizeof v);
}
// Calls without a slot are recorded with a null payload of size 0.
void ClearAllBindingsPending() { RecordFeatureCall("CKeyConfig::ClearAllBindings", nullptr, 0); }
void LoadDefaultActionBindingsPending() { RecordFeatureCall("CKeyConfig::LoadActionBindings", nullptr, 0); }
void LoadDefaultPrintBindingsPending() {
    // Two records are made, in the order of the steps they stand for, so a reader of the log can
    // tell this from the single action-key load.
    RecordFeatureCall("CKeyConfig::CopyDefaultBindings", nullptr, 0);
    RecordFeatureCall("CKeyConfig::LoadPrintBindings", nullptr, 0);
}
