#pragma once

#include "DocumentSource.h"

#include "core/time/Clock.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace velmora::replay {

// A misbehaviour asked for by a request, for testing clients.
struct CFault {
    enum class EKind { Delay, Truncate, Status, Close, Limit };
    EKind kind = EKind::Status;
    int value = 0; // milliseconds, bytes kept, the status code or the seconds to wait

    // "delay:MS", "truncate:BYTES", "status:CODE", "close" or "limit:SECONDS"
    // (status 429 "too many requests" with that Retry-After); nothing when
    // the text is none of them or its number is out of range.
    static std::optional<CFault> Parse(std::string_view text);
};

// Answers the service's paths on 127.0.0.1 from a document source, in
// simulated time: start + (elapsed clock time) x speed.
class CReplayServer {
public:
    static constexpr int kMaxDelayMs = 120000;
    static constexpr int kMaxRetryAfterSeconds = 86400;
    static constexpr int kDefaultRetryAfterSeconds = 60;

    CReplayServer(IDocumentSource& source, const IClock& clock, TimeSec simulatedStart,
                  double speed);
    ~CReplayServer();
    CReplayServer(const CReplayServer&) = delete;
    CReplayServer& operator=(const CReplayServer&) = delete;

    // Listens on 127.0.0.1 (port 0: any free port) and answers in the
    // background. The port, or -1 when it cannot listen.
    int Start(int port);
    void Stop();

    TimeSec SimulatedNow() const;

private:
    void Handle(const httplib::Request& request, httplib::Response& response);
    void Sleep(int milliseconds) const;

    IDocumentSource& source_;
    const IClock& clock_;
    TimeSec simulatedStart_;
    double speed_;
    std::int64_t startTick_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
};

} // namespace velmora::replay
