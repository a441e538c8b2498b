#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <vector>

// Time limits for calls that wait on a network connection of a library we do not control (a
// database driver). A driver blocked on a server that stopped answering (not down, just silent)
// waits for ever; shutting its socket down makes the blocked call return with an error.
namespace SocketWatch {

struct Socket
{
    int fd = -1;
    quint64 inode = 0; // tells the socket apart from a later one that reuses the number
};
using Sockets = std::vector<Socket>;

// The sockets this process has open (none where the system does not list them).
Sockets openSockets();
// The sockets of `after` that are not in `before`: those a call in between opened.
Sockets added(const Sockets &before, const Sockets &after);

// While it lives, a call may wait on the sockets for the given time. When the time runs out the
// sockets are shut down (both ways) and expired() turns true. No sockets: no limit.
class Deadline
{
public:
    Deadline(const Sockets &sockets, std::chrono::milliseconds limit);
    ~Deadline();
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;

    bool expired() const { return m_expired.load(); }

private:
    quint64 m_id = 0;
    std::atomic<bool> m_expired{false};
};

} // namespace SocketWatch
