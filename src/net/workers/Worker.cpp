/*
 * Runs a handler on its own thread. Post queues messages, Run takes them one by one, and timers
 * fire only when the queue is empty. All state lives in CState, which the thread holds by shared
 * pointer, so a detached thread still has it. mutex guards the queue, timers and flags, while
 * postMutex guards the owner and halted so that Halt can wait out a report being posted.
 */
#include "net/workers/Worker.h"

#include "net/workers/ThreadTimers.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>

namespace velmora {

namespace {
std::int64_t SteadyTickMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

// The handler's view of the worker: its reports, timers and cancel flag all go through this same
// object.
struct CWorker::CState final : IWorkerContext {
    std::shared_ptr<IWorkerHandler> handler;
    TickSource ticks;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable changed; // idle or finished
    std::deque<CWorkerMessage> queue;
    CThreadTimers timers;
    bool quit = false;
    bool busy = false;
    bool finished = false;

    // Guards the owner and the halted flag, so that Halt waits for a report
    // that is being posted and none follows it.
    mutable std::mutex postMutex;
    IReportSink* owner = nullptr;
    std::atomic<bool> halted{false};
    std::atomic<bool> cancel{false};

    void Post(CReport report) override {
        // Calling the owner while holding postMutex is what makes Halt return only after a report
        // in flight has been delivered.
        std::lock_guard lock(postMutex);
        if (!halted && owner != nullptr) {
            owner->Post(std::move(report));
        }
    }
    void SetTimer(int id, std::int64_t periodMs) override {
        std::lock_guard lock(mutex);
        timers.Set(id, periodMs, ticks());
    }
    void KillTimer(int id) override {
        std::lock_guard lock(mutex);
        timers.Kill(id);
    }
    const std::atomic<bool>& CancelFlag() const override { return cancel; }
    bool HasOwner() const override {
        std::lock_guard lock(postMutex);
        return owner != nullptr && !halted;
    }

    bool IsIdleLocked() {
        if (finished) {
            return true;
        }
        const auto next = timers.NextDue();
        // Idle means nothing is queued, nothing is being handled and no timer is already due at
        // the current tick.
        return queue.empty() && !busy && (!next || *next > ticks());
    }

    void Dispatch(CWorkerMessage& message) {
        // A failing handler must not take the thread (or the process) down.
        try {
            if (message.code == kTimerTick) {
                handler->OnTimer(static_cast<int>(message.value), *this);
            } else {
                handler->OnCommand(message, *this);
            }
        } catch (const std::exception&) {
        }
    }

    void DispatchTimer(int id) {
        try {
            handler->OnTimer(id, *this);
        } catch (const std::exception&) {
        }
    }
};

CWorker::CWorker(std::shared_ptr<IWorkerHandler> handler, IReportSink* owner, TickSource ticks)
    : state_(std::make_shared<CState>()) {
    state_->handler = std::move(handler);
    state_->ticks = ticks ? std::move(ticks) : TickSource(&SteadyTickMs);
    state_->owner = owner;
    thread_ = std::thread(&CWorker::Run, state_);
}

CWorker::~CWorker() {
    Shutdown();
}

void CWorker::Run(std::shared_ptr<CState> state) {
    std::unique_lock lock(state->mutex);
    while (!state->quit) {
        if (!state->queue.empty()) {
            CWorkerMessage message = std::move(state->queue.front());
            state->queue.pop_front();
            state->busy = true;
            // The lock is released while the handler runs, so Post, SetTimer and KillTimer can be
            // called from any thread, the handler's own included, without deadlock.
            lock.unlock();
            state->Dispatch(message);
            // The message and the objects it owns are released before relocking, outside the
            // mutex.
            message = {};
            lock.lock();
            state->busy = false;
            continue;
        }
        const std::int64_t now = state->ticks();
        if (const auto due = state->timers.TakeDue(now)) {
            state->busy = true;
            lock.unlock();
            state->DispatchTimer(*due);
            lock.lock();
            state->busy = false;
            continue;
        }
        // Reached only with nothing to do, so WaitUntilIdle callers can check their condition
        // again.
        state->changed.notify_all();
        if (const auto next = state->timers.NextDue()) {
            // Sleeps until the earliest timer; a Post or Wake ends the sleep early. With no timer
            // it sleeps until woken.
            state->wake.wait_for(lock, std::chrono::milliseconds(*next - now));
        } else {
            state->wake.wait(lock);
        }
    }
    state->finished = true;
    state->changed.notify_all();
}

void CWorker::Post(CWorkerMessage message) {
    if (state_->halted) {
        return;
    }
    {
        std::lock_guard lock(state_->mutex);
        state_->queue.push_back(std::move(message));
    }
    state_->wake.notify_one();
}

void CWorker::Wake() {
    { std::lock_guard lock(state_->mutex); }
    state_->wake.notify_one();
}

void CWorker::Halt() {
    {
        std::lock_guard lock(state_->postMutex);
        state_->halted = true;
        state_->cancel = true;
    }
    std::deque<CWorkerMessage> dropped;
    {
        std::lock_guard lock(state_->mutex);
        // The dropped messages and their settings copies are destroyed only after the mutex is
        // released.
        dropped.swap(state_->queue);
        state_->timers = CThreadTimers();
    }
    state_->wake.notify_one();
}

bool CWorker::IsHalted() const {
    return state_->halted;
}

bool CWorker::Shutdown(std::chrono::milliseconds maxWait) {
    if (!thread_.joinable()) {
        return true;
    }
    Halt();
    std::unique_lock lock(state_->mutex);
    state_->quit = true;
    state_->wake.notify_one();
    // Run sets finished after its loop, so this wait ends once the thread has made its last
    // handler call.
    const bool ended = state_->changed.wait_for(lock, maxWait, [this] { return state_->finished; });
    lock.unlock();
    if (ended) {
        thread_.join();
    } else {
        // Detaching is possible because the thread holds its own reference to the state.
        thread_.detach();
    }
    return ended;
}

bool CWorker::WaitUntilIdle(std::chrono::milliseconds maxWait) {
    std::unique_lock lock(state_->mutex);
    // Wakes the thread so it reads the ticks again; Run notifies changed whenever it finds nothing
    // to do.
    state_->wake.notify_one();
    return state_->changed.wait_for(lock, maxWait, [this] { return state_->IsIdleLocked(); });
}

} // namespace velmora
