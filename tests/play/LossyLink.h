#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace support {

enum class Fault { None, Refusal, Hang, ServerError, CutOff, WrongTypes };

/// Stands between a player and a server and passes everything on, but can spoil the calls of the game server and the
/// backend, or break the connection in place of the reply to a challenge's save, after the server has carried it out.
class LossyLink {
public:
    explicit LossyLink(const std::string& serverUrl);
    ~LossyLink();

    const std::string& url() const { return _url; }
    void setFault(Fault fault);
    void loseRepliesToSaves(int count) { _repliesToLose = count; }
    int repliesStillToLose() const { return _repliesToLose; }

private:
    std::unique_ptr<httplib::Server> _listener;
    std::string _url;
    std::atomic<int> _repliesToLose = 0;
    std::atomic<Fault> _fault = Fault::None;
    std::thread _thread;
};

} // namespace support
