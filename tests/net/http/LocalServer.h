#pragma once

#include <httplib.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace velmora::test {

// An HTTP(S) server on 127.0.0.1 with a port of its own, answering on its own
// threads for as long as the object lives.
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
        if (thread_.joinable()) {
            while (!server_->is_running()) {
                std::this_thread::yield();
            }
            server_->stop();
            thread_.join();
        }
    }

    httplib::Server& Http() { return *server_; }

    // Binds, then answers in the background; connections made before the
    // answering thread runs wait in the listen queue.
    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            throw std::runtime_error("cannot bind a local port");
        }
        thread_ = std::thread([this] { server_->listen_after_bind(); });
    }

    int Port() const { return port_; }
    std::string Url(const std::string& object, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + object;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

} // namespace velmora::test
