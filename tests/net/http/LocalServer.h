#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace velmora::test {

// An HTTP(S) server on 127.0.0.1 with a port the system picked, answering on
// its own threads for as long as the object lives.
class CLocalServer {
public:
    explicit CLocalServer(
        std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        server_->set_tcp_nodelay(true);
    }
    CLocalServer(const CLocalServer&) = delete;
    CLocalServer& operator=(const CLocalServer&) = delete;

    ~CLocalServer() {
        if (!thread_.joinable()) {
            return;
        }
        if (running_) {
            // stop() ends only a server that runs; this one did.
            server_->stop();
            thread_.join();
        } else {
            // Never started answering: stop() could not end it, so the
            // thread and its server are left to the end of the process.
            thread_.detach();
            static_cast<void>(server_.release());
        }
    }

    httplib::Server& Http() { return *server_; }

    // Binds, then answers in the background; returns once the server answers
    // and throws when it does not within a generous bound.
    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            throw std::runtime_error("cannot bind a local port");
        }
        httplib::Server* server = server_.get();
        thread_ = std::thread([server] { server->listen_after_bind(); });
        running_ = WaitUntilRunning(*server);
        if (!running_) {
            throw std::runtime_error("the local server did not start answering");
        }
    }

    int Port() const { return port_; }
    std::string Url(const std::string& object, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + object;
    }

private:
    // Waits (at most ten seconds) until the listening loop of server runs.
    static bool WaitUntilRunning(const httplib::Server& server) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!server.is_running()) {
            if (std::chrono::steady_clock::now() >= until) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool running_ = false;
};

} // namespace velmora::test
