#pragma once
// TODO(features): the feature objects the field messages hand their records to (the OX quiz,
// the event and war windows, the seasonal events, the duel and the collections) replace
// these. Until each is built, its operations record the call: the operation's name and the
// bytes it was given, in arrival order; the few values other code reads are kept as well.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FeatureCallPending {
    std::string op;
    std::vector<uint8_t> bytes;
};
std::vector<FeatureCallPending>& FeatureCallsPending();
void RecordFeatureCall(const char* op, const void* bytes, size_t size);
// The calls of one operation ("Class::Operation"), oldest first.
std::vector<const FeatureCallPending*> FeatureCallsOf(const char* op);

// A stand-in operation of class Class that takes a received record and records it.
#define VD_FEATURE_CALL(Class, Op)                                                                  \
    static void Op(const uint8_t* record, int size) {                                               \
        RecordFeatureCall(#Class "::" #Op, record, size > 0 ? static_cast<size_t>(size) : 0);       \
    }
