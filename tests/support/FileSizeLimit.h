#pragma once
// While it lives, files this process writes may grow to a given size only: a write
// beyond fails with "File too large" (EFBIG), as a write onto a full disk fails. The
// application itself keeps the system from ending the process at such a write.
#include <sys/resource.h>

namespace torva::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t Bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = Bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
};

} // namespace torva::test
