/*
 * Reduces the recorded calls to their names, in the order made.
 */
#include "support/RecordingScene.h"

namespace fixture {

std::vector<std::string> RecordingScene::Ops() const {
    std::vector<std::string> out;
    for (const Call& c : calls) out.push_back(c.op);
    return out;
}

}  // namespace fixture
