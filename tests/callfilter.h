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
#include <linux/fs.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

// What a seccomp filter does to the thread that installs it.
enum class Filter {
    None,
    NoUnnamedFiles, // open with O_TMPFILE fails as where the file system has none
    NoFlagChanges,  // inode flags cannot be set (EPERM), as flags that need a right
    UnmappedOwners, // fchown fails (EINVAL) as for an owner with no id in a user namespace
    NoNameSwaps,    // RENAME_EXCHANGE fails (EINVAL) as where the file system has none
    StopAtSync,     // fsync and fdatasync wait for the test's main thread
    StopAtRename,   // renames wait for the test's main thread
    StopAtCreate,   // opens that may create a file (O_CREAT) wait for it
    StopAtLookUp,   // reading a symbolic link (/proc/self/fd's too) waits for it
    StopAtReserve,  // fallocate waits for it
    NoStatx,        // statx fails (ENOSYS) as before Linux 4.11 or under an older filter
    OldStatx,       // statx answers as before Linux 5.8, without the mount-root attribute
};

#if defined(__x86_64__)
constexpr quint32 auditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr quint32 auditArch = AUDIT_ARCH_AARCH64;
#else
constexpr quint32 auditArch = 0;
#endif

// Calls of `numbers` get `action`: all of them, or those whose argument
// `argument` has one of the bits of `value` set or equals it.
struct CallRule {
    enum Test { AnyCall, HasBits, Equals };
    std::vector<int> numbers;
    Test test;
    int argument;
    quint32 value;
    quint32 action;
};

inline std::vector<CallRule> rulesOf(Filter filter)
{
    const quint32 refuse = SECCOMP_RET_ERRNO;
    const quint32 hold = SECCOMP_RET_USER_NOTIF;
    switch (filter) {
    case Filter::None:
        return {};
    case Filter::NoUnnamedFiles:
        return {
            {{__NR_openat}, CallRule::HasBits, 2, O_TMPFILE & ~O_DIRECTORY, refuse | EOPNOTSUPP}};
    case Filter::NoFlagChanges:
        return {{{__NR_ioctl}, CallRule::Equals, 1, quint32(FS_IOC_SETFLAGS), refuse | EPERM}};
    case Filter::UnmappedOwners:
        return {{{__NR_fchown}, CallRule::AnyCall, 0, 0, refuse | EINVAL}};
    case Filter::NoNameSwaps:
        return {{{__NR_renameat2}, CallRule::HasBits, 4, RENAME_EXCHANGE, refuse | EINVAL}};
    case Filter::StopAtSync:
        return {{{__NR_fsync, __NR_fdatasync}, CallRule::AnyCall, 0, 0, hold}};
    case Filter::StopAtRename:
        return {{{
#ifdef __NR_rename
                     __NR_rename,
#endif
                     __NR_renameat, __NR_renameat2},
                 CallRule::AnyCall,
                 0,
                 0,
                 hold}};
    case Filter::StopAtCreate:
        return {{{__NR_openat}, CallRule::HasBits, 2, O_CREAT, hold}};
    case Filter::StopAtLookUp:
        return {{{
#ifdef __NR_readlink
                     __NR_readlink,
#endif
                     __NR_readlinkat},
                 CallRule::AnyCall,
                 0,
                 0,
                 hold}};
    case Filter::StopAtReserve:
        return {{{__NR_fallocate}, CallRule::AnyCall, 0, 0, hold}};
    case Filter::NoStatx:
        return {{{__NR_statx}, CallRule::AnyCall, 0, 0, refuse | ENOSYS}};
    case Filter::OldStatx:
        return {{{__NR_statx}, CallRule::AnyCall, 0, 0, hold}};
    }
    return {};
}

// Whether the filter's calls wait for a listener.
inline bool holdsCalls(Filter filter)
{
    for (const CallRule &rule : rulesOf(filter))
        if (rule.action == SECCOMP_RET_USER_NOTIF)
            return true;
    return false;
}

// A call's argument as the filter reads it: the low word of the 64 bits,
// which comes first on the little-endian machines of auditArch.
constexpr quint32 argumentOffset(int argument)
{
    return quint32(offsetof(seccomp_data, args) + sizeof(quint64) * size_t(argument));
}

inline std::vector<sock_filter> filterProgram(Filter filter)
{
    std::vector<sock_filter> program{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, auditArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    for (const CallRule &rule : rulesOf(filter)) {
        const bool readsArgument = rule.test != CallRule::AnyCall;
        for (const int number : rule.numbers) {
            // Past this rule's return when the call is another.
            const quint8 pastReturn = readsArgument ? 3 : 1;
            program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
            program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, quint32(number), 0, pastReturn));
            if (readsArgument) {
                const quint16 test = rule.test == CallRule::HasBits ? BPF_JSET : BPF_JEQ;
                program.push_back(
                    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argumentOffset(rule.argument)));
                program.push_back(BPF_JUMP(BPF_JMP | test | BPF_K, rule.value, 0, 1));
            }
            program.push_back(BPF_STMT(BPF_RET | BPF_K, rule.action));
        }
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    return program;
}

// Puts the calling thread under `filter`; without TSYNC it holds for this
// thread alone, and for the threads it starts; several filters add up.
// Returns the listener that a Stop filter's calls wait on, 0 for a filter
// without one, -1 with errno set where the machine refuses (a kernel before
// 5.0 has no listeners).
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
    const unsigned flags = holdsCalls(filter) ? SECCOMP_FILTER_FLAG_NEW_LISTENER : 0;
    const long listener = ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0
                              ? -1
                              : ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, flags, &fprog);
    return listener < 0 ? -1 : flags ? int(listener) : 0;
}

// A held statx (OldStatx) answered as a kernel before 5.8 answers it. The
// thread that waits in it is one of this process's (filterThisThread), so
// its descriptors and memory are this thread's too: the call is made here,
// and the attribute taken out of what it wrote.
inline seccomp_notif_resp statxBeforeLinux58(const seccomp_notif &call)
{
    seccomp_notif_resp answer{};
    answer.id = call.id;
    auto *status = reinterpret_cast<struct statx *>(call.data.args[4]);
    if (::syscall(SYS_statx, int(call.data.args[0]),
                  reinterpret_cast<const char *>(call.data.args[1]), int(call.data.args[2]),
                  unsigned(call.data.args[3]), status) != 0) {
        answer.error = -errno;
        return answer;
    }
    status->stx_attributes_mask &= ~quint64(STATX_ATTR_MOUNT_ROOT);
    status->stx_attributes &= ~quint64(STATX_ATTR_MOUNT_ROOT);
    return answer;
}

// Lets each call that `listener` holds go on as it would have, until
// `finished`; `atHeldCall` runs on this thread while each waits, with the
// call's number among the held ones, from 0. A held statx is answered
// instead, as statxBeforeLinux58 answers it.
// Returns an empty string, or why the calls cannot go on (a kernel before
// 5.5 answers EINVAL). The listener is closed either way, at once on a
// refusal: that fails the held call and every later one with ENOSYS
// instead of leaving their thread waiting for good.
inline QString letHeldCallsGoOn(int listener, const std::atomic<bool> &finished,
                                const std::function<void(int)> &atHeldCall)
{
    const auto refused = [](const char *step) {
        return QStringLiteral("this kernel does not let a held call go on (%1: %2)")
            .arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
    };
    QString refusal;
    int held = 0;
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
        seccomp_notif_resp answer{};
        if (call.data.nr == __NR_statx) {
            answer = statxBeforeLinux58(call);
        } else {
            if (atHeldCall)
                atHeldCall(held);
            ++held;
            answer.id = call.id;
            answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        }
        if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer) != 0 && errno != ENOENT)
            refusal = refused("SECCOMP_IOCTL_NOTIF_SEND with SECCOMP_USER_NOTIF_FLAG_CONTINUE");
    }
    ::close(listener);
    return refusal;
}

#endif
