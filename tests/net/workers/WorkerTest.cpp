#include "net/workers/Worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr int kSetTimer = 1; // sets timer 7 with the message's value as period
constexpr int kHold = 2;     // waits until released (at most ten seconds)
constexpr int kThrow = 3;    // throws what the message's value names
constexpr int kNote = 4;     // only noted
constexpr int kTimerId = 7;

// Notes what it handles, in order; can hold the thread and can throw.
class CScriptedHandler final : public IWorkerHandler {
public:
    void OnCommand(CWorkerMessage& message, IWorkerContext& context) override {
        Note("command " + std::to_string(message.code));
        switch (message.code) {
        case kSetTimer:
            context.SetTimer(kTimerId, message.value);
            break;
        case kHold: {
            std::unique_lock lock(mutex_);
            held_ = true;
            changed_.notify_all();
            changed_.wait_for(lock, 10s, [this] { return released_; });
            break;
        }
        case kThrow:
            if (message.value == 0) {
                throw std::runtime_error("handler failed");
            }
            static_cast<void>(std::vector<int>().at(1)); // out of range
            break;
        default:
            break;
        }
    }
    void OnTimer(int timerId, IWorkerContext&) override {
        Note("timer " + std::to_string(timerId));
    }

    bool WaitUntilHeld() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 10s, [this] { return held_; });
    }
    void Release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    std::vector<std::string> Handled() {
        const std::lock_guard lock(mutex_);
        return handled_;
    }

private:
    void Note(std::string what) {
        const std::lock_guard lock(mutex_);
        handled_.push_back(std::move(what));
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool released_ = false;
    std::vector<std::string> handled_;
};

TEST(Worker, AThrowingHandlerLeavesTheThreadWorking) {
    auto handler = std::make_shared<CScriptedHandler>();
    CWorker worker(handler, nullptr);
    worker.Post(kThrow, 0);
    worker.Post(kThrow, 1);
    worker.Post(kNote);
    ASSERT_TRUE(worker.WaitUntilIdle());
    EXPECT_EQ(handler->Handled(),
              (std::vector<std::string>{"command 3", "command 3", "command 4"}));
    EXPECT_TRUE(worker.Shutdown());
}

TEST(Worker, MessagesComeBeforeATimerThatIsDue) {
    auto handler = std::make_shared<CScriptedHandler>();
    std::atomic<std::int64_t> ticks{0};
    CWorker worker(handler, nullptr, [&ticks] { return ticks.load(); });
    worker.Post(kSetTimer, 100);
    worker.Post(kHold);
    ASSERT_TRUE(handler->WaitUntilHeld());
    // While the thread is held, the timer falls due and two messages queue.
    ticks = 100;
    worker.Post(kNote);
    worker.Post(kNote);
    handler->Release();
    worker.Wake();
    ASSERT_TRUE(worker.WaitUntilIdle());
    EXPECT_EQ(handler->Handled(), (std::vector<std::string>{"command 1", "command 2", "command 4",
                                                            "command 4", "timer 7"}));
    EXPECT_TRUE(worker.Shutdown());
}

TEST(Worker, AShutdownThatTimesOutLetsTheThreadGo) {
    auto handler = std::make_shared<CScriptedHandler>();
    {
        CWorker worker(handler, nullptr);
        worker.Post(kHold);
        ASSERT_TRUE(handler->WaitUntilHeld());
        worker.Post(kNote); // dropped: the worker halts before it is handled
        EXPECT_FALSE(worker.Shutdown(50ms));
        EXPECT_TRUE(worker.IsHalted());
        worker.Post(kNote); // after the halt: dropped
    }                       // the worker object goes while its thread is still held
    handler->Release();
    // The thread ends on its own, handling nothing more.
    for (int i = 0; i < 1000 && handler.use_count() > 1; ++i) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(handler.use_count(), 1) << "the let-go thread still holds the handler";
    EXPECT_EQ(handler->Handled(), (std::vector<std::string>{"command 2"}));
}

} // namespace
} // namespace velmora
