#ifndef ZEQA_TESTS_CALLFILTER_H
#define ZEQA_TESTS_CALLFILTER_H

// System calls of one thread held back or refused at a chosen moment, so
// that a race or a missing file-system feature happens when a test wants it
// (Linux only: seccomp).

#include <QtGlobal>

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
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
// StopAtSync's calls wait on, 0 for a filter without one, -1 where the
// machine refuses.
inline int filterThisThread(Filter filter)
{
    if (filter == Filter::None)
        return 0;
    std::vector<sock_filter> program = filterProgram(filter);
    const sock_fprog fprog{ushort(program.size()), program.data()};
    const unsigned flags = filter == Filter::StopAtSync ? SECCOMP_FILTER_FLAG_NEW_LISTENER : 0;
    const long listener = auditArch == 0 || ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0
                              ? -1
                              : ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, flags, &fprog);
    return listener < 0 ? -1 : flags ? int(listener) : 0;
}

#endif
