// The change report's worker: each send, then its pause on the platform clock (a virtual clock
// advances by the pause instead of waiting).
#include "stage/MyStageChangeReport.h"

#include "platform/Clock.h"

void StageArrivalReport::Start(std::vector<Step> steps) {
    Wait();
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_sentMs.clear();
    }
    m_worker = std::thread([this, steps = std::move(steps)]() {
        for (const Step& step : steps) {
            if (step.send) step.send();
            {
                std::lock_guard<std::mutex> hold(m_lock);
                m_sentMs.push_back(plat::clock::Ms());
            }
            if (step.pauseMs) plat::clock::Sleep(step.pauseMs);
        }
    });
}

void StageArrivalReport::Wait() {
    if (m_worker.joinable()) m_worker.join();
}

std::vector<uint32_t> StageArrivalReport::SentMs() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_sentMs;
}
