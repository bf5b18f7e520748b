#pragma once

#include "core/messages/Report.h"
#include "core/settings/Options.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace velmora {

// One entry of a worker's queue: a command code and its argument. Objects
// travel with the message and belong to it.
struct CWorkerMessage {
    int code = 0;
    std::int64_t value = 0;
    std::unique_ptr<COptions> settings; // a copy taken when the command was posted
    std::u16string text;

    // A command with its value and, when given, a copy of the settings.
    static CWorkerMessage Command(int code, std::int64_t value, const COptions* settings) {
        CWorkerMessage message;
        message.code = code;
        message.value = value;
        if (settings != nullptr) {
            message.settings = std::make_unique<COptions>(*settings);
        }
        return message;
    }
};

// What a handler may do from its worker thread. Reports posted here reach the
// owner unless the worker has been halted (then they are dropped).
class IWorkerContext : public IReportSink {
public:
    // A thread timer: OnTimer(id) every periodMs; late ticks merge.
    virtual void SetTimer(int id, std::int64_t periodMs) = 0;
    virtual void KillTimer(int id) = 0;
    // Becomes true when the worker is halted: transfers in flight end.
    virtual const std::atomic<bool>& CancelFlag() const = 0;
    virtual bool HasOwner() const = 0;
};

// The work of one worker thread: commands and timer ticks, one at a time.
class IWorkerHandler {
public:
    virtual ~IWorkerHandler() = default;
    virtual void OnCommand(CWorkerMessage& message, IWorkerContext& context) = 0;
    virtual void OnTimer(int /*timerId*/, IWorkerContext& /*context*/) {}
};

} // namespace velmora
