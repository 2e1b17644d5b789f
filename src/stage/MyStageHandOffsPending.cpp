// TODO(stage): replaced by the stage's own operations (see MyStage.h).
#include "features/FeatureCallsPending.h"
#include "stage/MyStage.h"

namespace {
// A size of 0 or less goes on as 0: cast straight to size_t, -1 would become a huge length. The
// three methods below differ only in the name they pass.
void RecordStageHandOff(const char* op, const uint8_t* record, int size) {
    RecordFeatureCall(op, record, size > 0 ? static_cast<size_t>(size) : 0);
}
}  // namespace

void MyStage::ShowResultNotice(const uint8_t* r, int n) { RecordStageHandOff("MyStage::ShowResultNotice", r, n); }
void MyStage::SetEventPair(const uint8_t* r, int n) { RecordStageHandOff("MyStage::SetEventPair", r, n); }
void MyStage::SetEventFlag(const uint8_t* r, int n) { RecordStageHandOff("MyStage::SetEventFlag", r, n); }
