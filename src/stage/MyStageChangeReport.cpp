// The change report's worker: each send, then its pause on the platform clock (a virtual clock
// advances by the pause instead of waiting).
#include "stage/MyStageChangeReport.h"

#include "platform/Clock.h"

// Sends one part of a report from a worker thread and the rest from the thread that calls Pump.
// Start finishes the previous report and stores the main sends before the worker exists; the
// worker raises the done flag as its last act, and only then does Pump join it and run the stored
// sends.
void StageArrivalReport::Start(std::vector<Step> worker, std::vector<std::function<void()>> mainThread) {
    Wait();
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_sentMs.clear();
    }
    m_mainSends = std::move(mainThread);
    m_bWorkerDone = false;
    m_worker = std::thread([this, steps = std::move(worker)]() {
        for (const Step& step : steps) {
            if (step.send) step.send();
            Stamp();
            if (step.pauseMs) plat::clock::Sleep(step.pauseMs);
        }
        m_bWorkerDone = true;
    });
}

void StageArrivalReport::Pump() {
    if (!m_bWorkerDone.load()) return;
    Join();
    std::vector<std::function<void()>> sends;
    // Emptied before sending, so later calls of Pump find nothing and no request goes out twice.
    sends.swap(m_mainSends);
    for (const auto& send : sends) {
        if (send) send();
        Stamp();
    }
}

void StageArrivalReport::Wait() {
    Join();
    Pump();
}

void StageArrivalReport::Join() {
    if (m_worker.joinable()) m_worker.join();
}

void StageArrivalReport::Stamp() {
    std::lock_guard<std::mutex> hold(m_lock);
    m_sentMs.push_back(plat::clock::Ms());
}

std::vector<uint32_t> StageArrivalReport::SentMs() const {
    std::lock_guard<std::mutex> hold(m_lock);
    return m_sentMs;
}
