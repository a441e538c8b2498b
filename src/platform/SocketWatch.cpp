#include "SocketWatch.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>

namespace SocketWatch {

namespace {

bool stillTheSame(const Socket &s)
{
    struct stat st {};
    return ::fstat(s.fd, &st) == 0 && S_ISSOCK(st.st_mode) && quint64(st.st_ino) == s.inode;
}

// One thread for every deadline of the process; it sleeps until the earliest one.
class Watcher
{
public:
    using Clock = std::chrono::steady_clock;

    quint64 add(const Sockets &sockets, Clock::time_point when, std::atomic<bool> *expired)
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
        const quint64 id = m_next++;
        m_entries.emplace(id, Entry{when, sockets, expired});
        // A deadline after the one the thread waits for is found when it wakes; a statement per
        // fetched row then costs no wake-up.
        if (when < m_waitingUntil)
            m_wake.notify_one();
        return id;
    }

    void remove(quint64 id)
    {
        std::lock_guard lock(m_mutex);
        m_entries.erase(id);
    }

    ~Watcher()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    struct Entry
    {
        Clock::time_point when;
        Sockets sockets;
        std::atomic<bool> *expired;
    };

    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stopping) {
            auto next = m_entries.end();
            for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
                if (!it->second.expired->load() && (next == m_entries.end() || it->second.when < next->second.when))
                    next = it;
            if (next == m_entries.end()) {
                m_waitingUntil = Clock::time_point::max();
                m_wake.wait(lock);
            } else if (Clock::now() >= next->second.when) {
                // The entry stays until its deadline object goes, so the flag stays valid. The
                // flag comes first: the blocked call returns as soon as its socket is shut down
                // and must then find its time expired.
                next->second.expired->store(true);
                for (const Socket &s : next->second.sockets)
                    if (stillTheSame(s))
                        ::shutdown(s.fd, SHUT_RDWR);
            } else {
                m_waitingUntil = next->second.when;
                m_wake.wait_until(lock, m_waitingUntil);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<quint64, Entry> m_entries;
    quint64 m_next = 1;
    Clock::time_point m_waitingUntil = Clock::time_point::max();
    bool m_stopping = false;
    std::thread m_thread;
};

Watcher &watcher()
{
    static Watcher w;
    return w;
}

} // namespace

Sockets openSockets()
{
    Sockets out;
    DIR *dir = ::opendir("/proc/self/fd");
    if (!dir)
        return out;
    const int own = ::dirfd(dir);
    while (const dirent *e = ::readdir(dir)) {
        char *end = nullptr;
        const long fd = std::strtol(e->d_name, &end, 10);
        if (end == e->d_name || *end != '\0' || fd == own)
            continue;
        struct stat st {};
        if (::fstat(int(fd), &st) == 0 && S_ISSOCK(st.st_mode))
            out.push_back({int(fd), quint64(st.st_ino)});
    }
    ::closedir(dir);
    return out;
}

Sockets added(const Sockets &before, const Sockets &after)
{
    Sockets out;
    for (const Socket &s : after) {
        const bool known = std::any_of(before.begin(), before.end(),
                                       [&](const Socket &b) { return b.fd == s.fd && b.inode == s.inode; });
        if (!known)
            out.push_back(s);
    }
    return out;
}

Deadline::Deadline(const Sockets &sockets, std::chrono::milliseconds limit)
{
    if (!sockets.empty())
        m_id = watcher().add(sockets, std::chrono::steady_clock::now() + limit, &m_expired);
}

Deadline::~Deadline()
{
    if (m_id)
        watcher().remove(m_id);
}

} // namespace SocketWatch
