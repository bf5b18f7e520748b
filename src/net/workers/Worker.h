#pragma once

#include "net/workers/WorkerHandler.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace velmora {

// A millisecond tick count; only differences matter.
using TickSource = std::function<std::int64_t()>;

// One worker thread with a message queue and thread timers. Messages are
// handled one at a time in arrival order; timer ticks come when the queue is
// empty. Everything the thread uses lives in a shared state that the thread
// keeps alive, so a worker that will not stop in time can be let go without
// leaving it anything destroyed to touch.
class CWorker {
public:
    // The command code of a timer tick posted by hand (value: the timer id).
    static constexpr int kTimerTick = 0x0113;

    // owner may be null: reports are then dropped. ticks defaults to the
    // steady clock; a test can pass its own and call Wake after moving it.
    CWorker(std::shared_ptr<IWorkerHandler> handler, IReportSink* owner, TickSource ticks = {});
    ~CWorker();
    CWorker(const CWorker&) = delete;
    CWorker& operator=(const CWorker&) = delete;

    // Queues a message; dropped once the worker is halted.
    void Post(CWorkerMessage message);
    void Post(int code, std::int64_t value = 0) { Post(CWorkerMessage{code, value, nullptr, {}}); }
    // Queues a tick of timer id, as if it had fallen due.
    void PostTimerTick(int timerId) { Post(kTimerTick, timerId); }
    // Makes the thread look at its timers again (after a test moved its ticks).
    void Wake();

    // No output from now on: pending messages and timers are dropped, the
    // transfer in flight is cancelled. Returns once no report is being posted.
    void Halt();
    bool IsHalted() const;
    // Halts, quits and joins, waiting at most maxWait. False when the thread
    // did not end in time: it is then let go and ends on its own.
    bool Shutdown(std::chrono::milliseconds maxWait = std::chrono::seconds(5));

    // Waits until the queue is empty, no timer is due and nothing is being
    // handled. False when that did not happen within maxWait.
    bool WaitUntilIdle(std::chrono::milliseconds maxWait = std::chrono::seconds(10));

private:
    struct CState;
    static void Run(std::shared_ptr<CState> state);

    std::shared_ptr<CState> state_;
    std::thread thread_;
};

} // namespace velmora
