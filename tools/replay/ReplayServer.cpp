#include "ReplayServer.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <chrono>

namespace velmora::replay {

namespace {

constexpr std::string_view kFaultPrefix = "/fault/";
constexpr int kThreads = 16;
constexpr int kTooManyRequests = 429;

// Parses the whole text as an int. Trailing characters, overflow or a value outside [low, high]
// give nothing; for example, "12a" fails, and so does "-1" when low is 0.
std::optional<int> NumberIn(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// Text before the first colon is the name and the rest is the number. Without a colon each kind
// takes its fallback value, while a colon followed by an empty number fails to parse.
std::optional<CFault> CFault::Parse(std::string_view text) {
    const auto colon = text.find(':');
    const std::string_view name = text.substr(0, colon);
    const std::string_view number =
        colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    const bool hasNumber = colon != std::string_view::npos;
    auto make = [&](EKind kind, int low, int high, int fallback) -> std::optional<CFault> {
        if (!hasNumber) {
            return CFault{kind, fallback};
        }
        const auto value = NumberIn(number, low, high);
        return value ? std::optional<CFault>(CFault{kind, *value}) : std::nullopt;
    };
    if (name == "delay") {
        return make(EKind::Delay, 0, CReplayServer::kMaxDelayMs, 1000);
    }
    // The fallback -1 means no byte count was given, which Handle turns into keeping half the
    // body.
    if (name == "truncate") {
        return make(EKind::Truncate, 0, 1 << 30, -1);
    }
    if (name == "status") {
        return make(EKind::Status, 100, 599, 500);
    }
    // close takes no number, so "close:5" matches nothing and is refused.
    if (name == "close" && !hasNumber) {
        return CFault{EKind::Close, 0};
    }
    if (name == "limit") {
        return make(EKind::Limit, 0, CReplayServer::kMaxRetryAfterSeconds,
                    CReplayServer::kDefaultRetryAfterSeconds);
    }
    return std::nullopt;
}

CReplayServer::CReplayServer(IDocumentSource& source, const IClock& clock, TimeSec simulatedStart,
                             double speed)
    : source_(source), clock_(clock), simulatedStart_(simulatedStart),
      speed_(speed > 0 ? speed : 1.0), startTick_(clock.TickMs()),
      server_(std::make_unique<httplib::Server>()) {
    // Requests are served by a pool of 16 threads, so source_.Answer can be called from several
    // threads at once.
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server_->set_tcp_nodelay(true);
    server_->set_read_timeout(10);
    server_->set_payload_max_length(64 * 1024);
    // Every GET path comes here; no other HTTP method has a handler.
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    });
}

CReplayServer::~CReplayServer() {
    Stop();
}

// A second Start while the thread is running returns -1. Port 0 lets httplib pick a free port, and
// the chosen port is returned.
int CReplayServer::Start(int port) {
    if (thread_.joinable()) {
        return -1;
    }
    const bool bound = port == 0 ? (port = server_->bind_to_any_port("127.0.0.1")) > 0
                                 : server_->bind_to_port("127.0.0.1", port);
    if (!bound) {
        return -1;
    }
    // listen_after_bind blocks this thread until the server is stopped.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    return port;
}

// Setting stopping_ cuts short any delay sleeping in Sleep. stop is sent only after the listen
// loop reports it is running, then the thread is joined.
void CReplayServer::Stop() {
    stopping_ = true;
    if (thread_.joinable()) {
        while (!server_->is_running()) {
            std::this_thread::yield();
        }
        server_->stop();
        thread_.join();
    }
}

// Example: 90 s of clock time at speed 60 gives start + 5400 s. Fractions of a second are
// truncated.
TimeSec CReplayServer::SimulatedNow() const {
    const double elapsedMs = static_cast<double>(clock_.TickMs() - startTick_);
    return simulatedStart_ + static_cast<TimeSec>(elapsedMs * speed_ / 1000.0);
}

// Sleeps in slices of at most 20 ms so that Stop ends a requested delay within about one slice.
void CReplayServer::Sleep(int milliseconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!stopping_ && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(milliseconds, 20)));
    }
}

// Faults are handled in a fixed order. A bad fault gets a 400 before the source is asked. Status
// and limit faults answer without the source. A delay sleeps and then answers normally. Truncate
// and close send the real reply cut short.
void CReplayServer::Handle(const httplib::Request& request, httplib::Response& response) {
    CDocumentRequest document;
    document.origin = "http://" + request.get_header_value("Host");
    document.path = request.path;
    std::optional<CFault> fault;
    bool badFault = false;
    // Example: /fault/delay:500/v2/build gives the fault text delay:500 and the routed path
    // /v2/build, while /fault/close with nothing after it routes to /.
    if (document.path.rfind(kFaultPrefix, 0) == 0) {
        const auto end = document.path.find('/', kFaultPrefix.size());
        const std::string faultText =
            document.path.substr(kFaultPrefix.size(), end - kFaultPrefix.size());
        fault = CFault::Parse(faultText);
        badFault = !fault;
        document.path = end == std::string::npos ? std::string("/") : document.path.substr(end);
    }
    for (const auto& [key, value] : request.params) {
        document.query.emplace(key, value);
    }
    // A fault in the path, even a bad one, takes precedence over the fault query parameter.
    if (!fault && !badFault && request.has_param("fault")) {
        fault = CFault::Parse(request.get_param_value("fault"));
        badFault = !fault;
    }

    CDocumentReply reply;
    if (badFault) {
        reply = ErrorReply(400, "unknown fault");
    } else if (fault && fault->kind == CFault::EKind::Status) {
        reply = ErrorReply(fault->value, "fault requested");
    } else if (fault && fault->kind == CFault::EKind::Limit) {
        reply = CurrentErrorReply(kTooManyRequests, "too many requests");
        response.set_header("Retry-After", std::to_string(fault->value));
    } else {
        if (fault && fault->kind == CFault::EKind::Delay) {
            Sleep(fault->value);
        }
        try {
            // Any std::exception from the source becomes a generic 500 reply.
            reply = source_.Answer(document, SimulatedNow());
        } catch (const std::exception&) {
            reply = ErrorReply(500, "internal error");
        }
    }

    response.status = reply.status;
    if (fault && (fault->kind == CFault::EKind::Truncate || fault->kind == CFault::EKind::Close)) {
        // Announce the whole length, send less, then close the connection.
        const std::size_t announced = std::max<std::size_t>(reply.body.size(), 1);
        std::size_t kept = 0;
        if (fault->kind == CFault::EKind::Truncate) {
            kept = fault->value < 0 ? announced / 2 : static_cast<std::size_t>(fault->value);
            kept = std::min(kept, announced - 1);
        }
        auto body = std::make_shared<std::string>(reply.body.substr(0, kept));
        response.set_content_provider(
            announced, reply.contentType,
            [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // Writes the kept bytes once, then returns false at the next offset, so the
                // provider stops short of the announced length.
                if (offset < body->size()) {
                    sink.write(body->data() + offset, body->size() - offset);
                    return true;
                }
                return false;
            });
        return;
    }
    response.set_content(std::move(reply.body), reply.contentType);
}

} // namespace velmora::replay
