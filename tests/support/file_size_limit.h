// SPDX-License-Identifier: GPL-3.0-or-later
// A full disk for the files this process writes, without a disk: while it
// lives no file grows beyond `room` bytes, and a write past it fails as a
// write onto a full disk does (with EFBIG instead of ENOSPC), after writing
// what fits. Standard output and error, pipes or terminals, are not limited.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t room)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // The signal would end the process: the write is to fail instead.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{room, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // The same limit in a child process, before it starts its program: the
    // ignored signal stays ignored there.
    static void InChild(rlim_t room)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
