/*
 * Points standard error at /dev/null while the object lives, then restores it from a saved
 * duplicate; if that duplicate cannot be made, nothing is redirected.
 */
#include "engine/platform/MutedErrorStream.h"

#include <fcntl.h>
#include <unistd.h>

MutedErrorStream::MutedErrorStream() : original_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (original_ < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedErrorStream::~MutedErrorStream() {
    if (original_ < 0) return;
    dup2(original_, STDERR_FILENO);
    close(original_);
}
