/*
 * Runs one background thread that accepts connections on a loopback port one at a time. It splits
 * each byte stream into requests at the blank line that ends the headers, records each request's
 * first line under a mutex, and sends back whatever the Answer callback returns for that line. The
 * constructor binds and starts the thread, so the port is live once it returns. The destructor
 * raises stop_, which every poll loop checks every 20 ms, then joins and closes the listener.
 * TakeRequestLines drains what was recorded, so each test case sees only its own requests.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace velmora::test {

// A bare HTTP peer on 127.0.0.1 that sees request lines exactly as they were
// sent and answers each with the bytes the test chose.
class CRawServer {
public:
    using Answer = std::function<std::string(const std::string& requestLine)>;

    // closeAfterReply: every answer ends its connection (for answers that
    // would otherwise leave the client waiting for more).
    explicit CRawServer(Answer answer, bool closeAfterReply = false)
        : answer_(std::move(answer)), closeAfterReply_(closeAfterReply) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The zeroed address asks for port zero, so the system picks a free port; getsockname then
        // reads back which one it chose.
        if (listener_ < 0 ||
            ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot listen on a local port");
        }
        port_ = ntohs(address.sin_port);
        // The thread starts only after listener_ and port_ are set, since Serve polls listener_ at
        // once.
        thread_ = std::thread([this] { Serve(); });
    }
    CRawServer(const CRawServer&) = delete;
    CRawServer& operator=(const CRawServer&) = delete;
    ~CRawServer() {
        // Raising stop_ first makes every WaitReadable loop give up within about 20 ms, so the
        // join returns even while a conversation is still open.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    std::string Url(const std::string& object) const {
        return "http://127.0.0.1:" + std::to_string(port_) + object;
    }
    std::vector<std::string> TakeRequestLines() {
        const std::lock_guard lock(mutex_);
        // Swaps in an empty vector, so a second call right after returns nothing.
        return std::exchange(lines_, {});
    }

private:
    bool WaitReadable(int fd) const {
        pollfd entry{fd, POLLIN, 0};
        while (!stop_) {
            // The 20 ms timeout lets the loop notice stop_ regularly; a timeout or a poll error
            // just polls again.
            if (::poll(&entry, 1, 20) > 0) {
                return true;
            }
        }
        return false;
    }

    void Serve() {
        // Connections are served strictly one after another; a second client waits in the backlog
        // until the current one ends.
        while (WaitReadable(listener_)) {
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection >= 0) {
                Converse(connection);
                ::close(connection);
            }
        }
    }

    void Converse(int connection) {
        std::string pending;
        char buffer[4096];
        while (WaitReadable(connection)) {
            const auto got = ::recv(connection, buffer, sizeof(buffer), 0);
            // Zero means the peer closed and a negative value is an error; either ends the
            // conversation.
            if (got <= 0) {
                return;
            }
            pending.append(buffer, static_cast<std::size_t>(got));
            // One read may hold several requests, so every complete header block in pending is
            // handled before reading again.
            for (auto end = pending.find("\r\n\r\n"); end != std::string::npos;
                 end = pending.find("\r\n\r\n")) {
                // Only the text before the first CRLF is kept, e.g. "GET /a HTTP/1.1"; the headers
                // are dropped.
                const std::string line = pending.substr(0, pending.find("\r\n"));
                pending.erase(0, end + 4);
                {
                    const std::lock_guard lock(mutex_);
                    lines_.push_back(line);
                }
                const std::string reply = answer_(line);
                // An empty reply ends the conversation unanswered, and Serve then closes the
                // socket.
                if (reply.empty() ||
                    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL) < 0 ||
                    closeAfterReply_) {
                    return;
                }
            }
        }
    }

    Answer answer_;
    bool closeAfterReply_ = false;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace velmora::test
