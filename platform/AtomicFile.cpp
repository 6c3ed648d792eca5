#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "platform/RegularFile.h"

namespace velorine {

namespace detail {

struct PendingTemporary {
    std::atomic<int> state{0};
    char name[PATH_MAX];
    PendingTemporary* next = nullptr;  // set before the node is linked, never changed after
};

}  // namespace detail

namespace {

constexpr std::size_t kBufferBytes = 64 * 1024;
constexpr std::uint64_t kWritebackBytes = 8 << 20;
constexpr int kMaxLinks = 40;  // as the kernel's own limit on a path's symbolic links

// Named temporaries to remove when a signal ends the process, however many are open at once
// (every worker of a batch has its own). A handler may only read memory that is fully written
// and call async-signal-safe functions, so the names live in a list that only grows: a node,
// once linked, is never freed or unlinked, only reused for a later name, and it is marked live
// only once its name is complete. A name is registered before its file is made, and made only
// while the handler is not running, so that a signal never misses a file another thread is
// making at that very moment.
namespace pending {

enum : int { kFree, kWriting, kLive, kRemoving };

using Node = detail::PendingTemporary;
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<Node*>::is_always_lock_free,
              "read by the signal handler");

std::atomic<Node*> head{nullptr};
std::atomic<bool> ending{false};
std::atomic<int> creating{0};  // threads making a registered name's file
std::once_flag handlersInstalled;
constexpr int kSignals[] = {SIGHUP, SIGINT, SIGTERM};
struct sigaction previous[std::size(kSignals)];

extern "C" void RemoveAndResignal(int signal) {
    ending.store(true);
    // Files being made at this moment are waited for, briefly: the thread the signal came to
    // may be one of their makers.
    for (int i = 0; i < 2000 && creating.load() != 0; ++i) {
        const timespec pause{0, 50000};
        ::nanosleep(&pause, nullptr);
    }
    for (Node* n = head.load(std::memory_order_acquire); n; n = n->next) {
        int live = kLive;
        // Taken from its writer, which may be releasing it at this moment: it is left as it is.
        if (n->state.compare_exchange_strong(live, kRemoving)) ::unlink(n->name);
    }
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        if (kSignals[i] == signal) ::sigaction(signal, &previous[i], nullptr);
    ::raise(signal);  // delivered, with the previous disposition, once the handler returns
}

// Only signals left at their default (ending the process) are taken: a program that handles
// one itself keeps its handler.
void InstallHandlers() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction current {};
        if (::sigaction(kSignals[i], nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
            (current.sa_flags & SA_SIGINFO))
            continue;
        struct sigaction remove {};
        remove.sa_handler = RemoveAndResignal;
        sigemptyset(&remove.sa_mask);
        ::sigaction(kSignals[i], &remove, &previous[i]);
    }
}

// The node now holding name for the handler, or null when none can be had (no memory for a
// node: the name is still removed on every failure path, only not on signals).
Node* Claim(const std::string& name) {
    if (name.size() >= PATH_MAX) return nullptr;
    std::call_once(handlersInstalled, InstallHandlers);
    Node* node = nullptr;
    for (Node* n = head.load(std::memory_order_acquire); n && !node; n = n->next) {
        int free = kFree;
        if (n->state.compare_exchange_strong(free, kWriting)) node = n;
    }
    if (!node) {
        node = new (std::nothrow) Node;
        if (!node) return nullptr;
        node->state.store(kWriting, std::memory_order_relaxed);
        node->next = head.load(std::memory_order_relaxed);
        while (!head.compare_exchange_weak(node->next, node, std::memory_order_release)) {
        }
    }
    std::memcpy(node->name, name.c_str(), name.size() + 1);
    node->state.store(kLive, std::memory_order_release);
    return node;
}

// Makes the file of a registered name (make returns a descriptor or 0 on success, -1 with errno
// set), unless a signal is ending the process: then -1 with EINTR.
template <typename Make>
int Create(Make make) {
    creating.fetch_add(1);
    if (ending.load()) {
        creating.fetch_sub(1);
        errno = EINTR;
        return -1;
    }
    const int result = make();
    const int error = errno;
    creating.fetch_sub(1);
    errno = error;
    return result;
}

void Release(Node*& node) {
    if (!node) return;
    int live = kLive;
    node->state.compare_exchange_strong(live, kFree);  // a handler that took it keeps it
    node = nullptr;
}

}  // namespace pending

// The named temporary everywhere, as on a filesystem without unnamed files (FUSE folders): set
// by the tests of what a signal leaves behind, which cannot mount such a filesystem.
bool NamedTemporariesForced() {
    static const bool forced = std::getenv("VELORINE_NAMED_TEMPORARIES") != nullptr;
    return forced;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A hidden name beside the target; the base is shortened so that the name stays within the
// filesystem's 255 bytes.
std::string TemporaryName(const std::string& folder, const std::string& target) {
    static std::atomic<unsigned> counter{0};
    return (folder == "/" ? "" : folder) + "/." + BaseOf(target).substr(0, 200) + "." +
           std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

// The file a write to path replaces: path with its symbolic links followed. exists says whether
// it is there; anything there must be a regular file.
int ResolveTarget(const std::string& path, std::string& target, bool& exists) {
    std::string at = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno != ENOENT) return errno;
            target = at;
            exists = false;
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) {
            if (S_ISDIR(st.st_mode)) return EISDIR;
            if (!S_ISREG(st.st_mode)) return kNotRegularFile;
            target = at;
            exists = true;
            return 0;
        }
        char link[PATH_MAX];
        const ssize_t n = ::readlink(at.c_str(), link, sizeof link);
        if (n < 0) return errno;
        if (std::size_t(n) == sizeof link) return ENAMETOOLONG;
        std::string next(link, std::size_t(n));
        if (next.empty()) return ENOENT;
        if (next.front() != '/') next = FolderOf(at) + "/" + next;
        at = std::move(next);
    }
    return ELOOP;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

// What a write to path itself replaces: nothing, a regular file or a symbolic link.
int CheckName(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return kNotRegularFile;
    return 0;
}

// Whether a failed rename or link says the filesystem cannot do it at all, rather than why it
// could not be done this time.
bool Unsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP ||
           error == EPERM;
}

}  // namespace

AtomicFile::AtomicFile(std::string path, Temporary temporary, Links links)
    : path_(std::move(path)), temporary_(temporary), links_(links) {}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Fail(int error) {
    if (error_ == 0) error_ = error != 0 ? error : EIO;
    return false;
}

std::string AtomicFile::ErrorText() const {
    if (error_ == kNotRegularFile) return "not a regular file, so it is not replaced";
    return SystemReason(error_);
}

bool AtomicFile::Open() {
    if (fd_ >= 0 || error_ != 0) return Fail(EBADF);
    bool exists = false;
    if (links_ == Links::Replace) {
        target_ = path_;
        if (const int error = CheckName(path_); error != 0) return Fail(error);
    } else if (const int error = ResolveTarget(path_, target_, exists); error != 0) {
        return Fail(error);
    }
    const std::string folder = FolderOf(target_);
    if (temporary_ == Temporary::Unnamed && !NamedTemporariesForced() && OpenUnnamed(folder))
        return true;
    return OpenNamed(folder);
}

bool AtomicFile::OpenUnnamed(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return false;  // no such files here: the named temporary says what is wrong
    // The unnamed file is linked into place through /proc, which may be missing.
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    if (::access(proc.c_str(), F_OK) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    unnamed_ = true;
    temporaryPath_ = proc;
    return true;
}

bool AtomicFile::OpenNamed(const std::string& folder) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = TemporaryName(folder, target_);
        pending_ = pending::Claim(name);
        const int fd = pending::Create([&] {
            return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        });
        if (fd < 0) {
            const int error = errno;
            pending::Release(pending_);
            if (error == EEXIST) continue;
            return Fail(error);
        }
        fd_ = fd;
        linkedName_ = name;
        temporaryPath_ = name;
        return true;
    }
    return Fail(EEXIST);
}

bool AtomicFile::Write(const void* data, std::size_t size) {
    if (error_ != 0) return false;
    if (fd_ < 0) return Fail(EBADF);
    const char* bytes = static_cast<const char*>(data);
    if (buffer_.size() + size <= kBufferBytes) {
        buffer_.insert(buffer_.end(), bytes, bytes + size);
        return true;
    }
    if (!Flush()) return false;
    if (size < kBufferBytes) {
        buffer_.assign(bytes, bytes + size);
        return true;
    }
    return Put(bytes, size);
}

bool AtomicFile::Flush() {
    if (error_ != 0) return false;
    const bool ok = Put(buffer_.data(), buffer_.size());
    buffer_.clear();
    return ok;
}

bool AtomicFile::Put(const char* data, std::size_t size) {
    if (!WriteAll(fd_, data, size)) return Fail(errno);
    written_ += size;
    // The disk is set to work on what is written while the rest is made, so that the sync at
    // the commit waits for the last part only. A filesystem that cannot is synced at the end.
    if (written_ - scheduled_ >= kWritebackBytes) {
        (void)::sync_file_range(fd_, off64_t(scheduled_), off64_t(written_ - scheduled_),
                                SYNC_FILE_RANGE_WRITE);
        scheduled_ = written_;
    }
    return true;
}

bool AtomicFile::LinkUnnamed() {
    const std::string folder = FolderOf(target_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = TemporaryName(folder, target_);
        pending_ = pending::Claim(name);
        if (pending::Create([&] {
                return ::linkat(AT_FDCWD, temporaryPath_.c_str(), AT_FDCWD, name.c_str(),
                                AT_SYMLINK_FOLLOW);
            }) != 0) {
            const int error = errno;
            pending::Release(pending_);
            if (error == EEXIST) continue;
            return Fail(error);
        }
        linkedName_ = name;
        return true;
    }
    return Fail(EEXIST);
}

bool AtomicFile::Prepare() {
    if (prepared_ || error_ != 0) return error_ == 0;
    if (fd_ < 0) Fail(EBADF);
    Flush();
    // The old file's permissions and owner; what stands there now must still be a regular file
    // (or, for the name itself, a link to replace).
    struct stat old {};
    if (error_ == 0 && ::lstat(target_.c_str(), &old) == 0) {
        struct stat now {};
        if (S_ISLNK(old.st_mode) && links_ == Links::Replace) {
            // A link has no permissions of its own to hand on.
        } else if (!S_ISREG(old.st_mode)) {
            Fail(kNotRegularFile);
        } else if (::fstat(fd_, &now) != 0) {
            Fail(errno);
        } else {
            // Only root may give a file away; anyone else keeps being its owner.
            if (now.st_uid != old.st_uid || now.st_gid != old.st_gid)
                (void)!::fchown(fd_, old.st_uid, old.st_gid);
            if ((now.st_mode & 07777) != (old.st_mode & 07777) &&
                ::fchmod(fd_, old.st_mode & 07777) != 0)
                Fail(errno);
        }
    }
    if (error_ == 0 && ::fsync(fd_) != 0) Fail(errno);
    if (error_ != 0) {
        Discard();
        return false;
    }
    prepared_ = true;
    return true;
}

bool AtomicFile::PlaceNamedWithoutReplacing() {
    if (::renameat2(AT_FDCWD, linkedName_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (!Unsupported(errno)) return Fail(errno);
    if (::link(linkedName_.c_str(), target_.c_str()) == 0) {
        ::unlink(linkedName_.c_str());
        return true;
    }
    if (!Unsupported(errno)) return Fail(errno);
    // Neither: what is there is looked at as late as can be.
    struct stat st {};
    if (::lstat(target_.c_str(), &st) == 0) return Fail(EEXIST);
    if (errno != ENOENT) return Fail(errno);
    if (::rename(linkedName_.c_str(), target_.c_str()) != 0) return Fail(errno);
    return true;
}

bool AtomicFile::Place(bool replace) {
    if (unnamed_ && !replace) {
        // Straight to its name: the file never has another one, even for a moment.
        if (::linkat(AT_FDCWD, temporaryPath_.c_str(), AT_FDCWD, target_.c_str(),
                     AT_SYMLINK_FOLLOW) != 0)
            Fail(errno);
    } else if (unnamed_) {
        LinkUnnamed();
    }
    if (fd_ >= 0 && ::close(fd_) != 0) Fail(errno);
    fd_ = -1;
    if (error_ == 0 && !linkedName_.empty()) {
        if (replace) {
            if (::rename(linkedName_.c_str(), target_.c_str()) != 0) Fail(errno);
        } else {
            PlaceNamedWithoutReplacing();
        }
    }
    if (error_ != 0) {
        Discard();
        return false;
    }
    pending::Release(pending_);
    linkedName_.clear();
    temporaryPath_.clear();
    // The move itself must survive a crash; some filesystems cannot sync a folder, and the file
    // is in place whatever this says.
    if (const int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool AtomicFile::Commit() { return Prepare() && Place(true); }

bool AtomicFile::CommitNew() { return Prepare() && Place(false); }

void AtomicFile::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    prepared_ = false;
    if (!linkedName_.empty()) ::unlink(linkedName_.c_str());
    pending::Release(pending_);
    linkedName_.clear();
    temporaryPath_.clear();
    buffer_.clear();
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, int& error) {
    AtomicFile file(path);
    const bool ok = file.Open() && file.Write(bytes) && file.Commit();
    error = file.Error();
    return ok;
}

}  // namespace velorine
