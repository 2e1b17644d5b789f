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

class CItemEnchantPanel {
public:
    static void Reset() { ++s_nResets; }
    static inline int s_nResets = 0;
};

class CPvpDuel {
public:
    // The duel match's reset when the game is left; counted.
    static void Reset() { ++s_nResets; }
    static inline int s_nResets = 0;
    VD_FEATURE_CALL(CPvpDuel, Start)
    VD_FEATURE_CALL(CPvpDuel, ShowScoreList)
    VD_FEATURE_CALL(CPvpDuel, SetOpponent)
    VD_FEATURE_CALL(CPvpDuel, SetResult)
    // The two duellists, the four timers, the shown flag, the state and the value the
    // messages set.
    static inline int32_t s_anDuellists[2] = {-1, -1};
    static inline int32_t s_anCountdowns[2] = {};
    static inline int32_t s_anTimers[4] = {};
    static inline uint8_t s_bShown = 0;
    static inline int32_t s_nState = 0, s_nValue = 0;
    // The two names of message 674 ("%s").
    static inline std::u16string s_aszNames[2];
};


