#pragma once
// While it lives, files this process writes may grow to a given size only: a write
// beyond fails with "File too large" (EFBIG), as a write onto a full disk fails.
#include <sys/resource.h>

#include <csignal>

namespace torva::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t Bytes) : previousSignal_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousSignal_)(int);
};

} // namespace torva::test
