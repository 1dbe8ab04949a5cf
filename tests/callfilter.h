#ifndef ZEQA_TESTS_CALLFILTER_H
#define ZEQA_TESTS_CALLFILTER_H

// System calls of one thread held back or refused at a chosen moment, so
// that a race or a missing file-system feature happens when a test wants it
// (Linux only: seccomp).

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

// What a seccomp filter does to the thread that installs it.
enum class Filter {
    None,
    NoUnnamedFiles, // open with O_TMPFILE fails as where the file system has none
    StopAtSync,     // fsync and fdatasync wait for the test's main thread
};

#if defined(__x86_64__)
constexpr quint32 auditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr quint32 auditArch = AUDIT_ARCH_AARCH64;
#else
constexpr quint32 auditArch = 0;
#endif

inline std::vector<sock_filter> filterProgram(Filter filter)
{
    const quint32 tmpfileBit = O_TMPFILE & ~O_DIRECTORY;
    std::vector<sock_filter> program{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, auditArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    if (filter == Filter::NoUnnamedFiles) {
        program.insert(program.end(),
                       {
                           BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
                           BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
                           BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, tmpfileBit, 0, 1),
                           BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
                       });
    } else {
        program.insert(program.end(), {
                                          BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fsync, 1, 0),
                                          BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_fdatasync, 0, 1),
                                          BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
                                      });
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    return program;
}

// Puts the calling thread under `filter`; without TSYNC it holds for this
// thread alone, and for the threads it starts. Returns the listener that
// StopAtSync's calls wait on, 0 for a filter without one, -1 with errno set
// where the machine refuses (a kernel before 5.0 has no listeners).
inline int filterThisThread(Filter filter)
{
    if (filter == Filter::None)
        return 0;
    if (auditArch == 0) {
        errno = ENOSYS;
        return -1;
    }
    std::vector<sock_filter> program = filterProgram(filter);
    const sock_fprog fprog{ushort(program.size()), program.data()};
    const unsigned flags = filter == Filter::StopAtSync ? SECCOMP_FILTER_FLAG_NEW_LISTENER : 0;
    const long listener = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0
                              ? -1
                              : ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, flags, &fprog);
    return listener < 0 ? -1 : flags ? int(listener) : 0;
}

// Lets each call that `listener` holds go on as it would have, until
// `finished`; `atFirstCall` runs on this thread while the first one waits.
// Returns an empty string, or why the calls cannot go on (a kernel before
// 5.5 answers EINVAL). The listener is closed either way, at once on a
// refusal: that fails the held call and every later one with ENOSYS
// instead of leaving their thread waiting for good.
inline QString letHeldCallsGoOn(int listener, const std::atomic<bool> &finished,
                                const std::function<void()> &atFirstCall)
{
    const auto refused = [](const char *step) {
        return QStringLiteral("this kernel does not let a held call go on (%1: %2)")
            .arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
    };
    QString refusal;
    bool first = true;
    while (refusal.isEmpty() && !finished) {
        pollfd waiting{listener, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, 20);
        if (ready < 0 && errno != EINTR)
            refusal = refused("poll");
        if (ready <= 0 || !(waiting.revents & POLLIN))
            continue;
        seccomp_notif call{};
        if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) {
            // ENOENT: the call was interrupted before it was received.
            if (errno != EINTR && errno != ENOENT)
                refusal = refused("SECCOMP_IOCTL_NOTIF_RECV");
            continue;
        }
        if (first && atFirstCall)
            atFirstCall();
        first = false;
        seccomp_notif_resp answer{};
        answer.id = call.id;
        answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer) != 0 && errno != ENOENT)
            refusal = refused("SECCOMP_IOCTL_NOTIF_SEND with SECCOMP_USER_NOTIF_FLAG_CONTINUE");
    }
    ::close(listener);
    return refusal;
}

#endif
