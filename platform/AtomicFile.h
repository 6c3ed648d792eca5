// Whole files replaced in one step, so that a reader never sees a partial file and a failure
// leaves the old one as it was.
//
// The bytes go to a temporary in the target's folder: an unnamed one (O_TMPFILE) where the
// filesystem has them, which vanishes by itself when the process dies, else a hidden named one,
// removed on every failure path and on SIGHUP, SIGINT and SIGTERM (when the program has not
// taken those signals for itself), however many are open at once. Commit checks that every
// byte is written and on disk (fsync), gives the file the old one's permissions (and owner,
// where allowed), moves it into place and makes the move durable (fsync of the folder).
//
// The environment variable VELORINE_NAMED_TEMPORARIES (any value) makes every temporary a
// named one, for the tests of what a signal leaves behind.
//
// The target must be a regular file or absent: a device, a FIFO or a folder is refused rather
// than replaced (as root, replacing /dev/null through a link would break the system). A
// symbolic link is followed: the file it leads to is replaced and the link stays; or, for a
// file opened for its name itself (Links::Replace), the link is what is replaced, and what it
// leads to is never touched.
//
// CommitNew puts the file in place only where nothing is, in one step that no other process can
// come between (renameat2 with RENAME_NOREPLACE, or link then unlink where the filesystem lacks
// it; an unnamed temporary is linked straight to its name, so that it never has another): two
// writers of one name never replace each other's file. On a filesystem with neither (no hard
// links: FAT), the name is looked at just before the move, which only narrows the window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velorine {

namespace detail {
struct PendingTemporary;
}

class AtomicFile {
public:
    // Named forces the named temporary, for tests and filesystems that refuse O_TMPFILE.
    enum class Temporary { Unnamed, Named };

    // Follow: a symbolic link at path leads to the file replaced. Replace: path itself is the
    // file, a link there is replaced by it.
    enum class Links { Follow, Replace };

    explicit AtomicFile(std::string path, Temporary temporary = Temporary::Unnamed,
                        Links links = Links::Follow);
    ~AtomicFile();  // an uncommitted temporary is dropped
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Checks the target and creates the temporary. False with Error() set.
    bool Open();
    // Buffered; false once any write has failed (the first failure is kept, later bytes are
    // dropped).
    bool Write(const void* data, std::size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // A name under which other code (stdio writers) can open the temporary for writing: the
    // unnamed one as /proc/self/fd/N. Use it instead of Write, and close it before Commit.
    const std::string& TemporaryPath() const { return temporaryPath_; }
    // Everything written reaches the disk, with the old file's permissions, but is not in place
    // yet: a caller that puts several files in place makes them all whole first. False with
    // Error() set and no temporary left. Commit and CommitNew do it when it was not done.
    bool Prepare();
    // Everything written reaches the disk and replaces the target; false with Error() set, the
    // target untouched and no temporary left.
    bool Commit();
    // The same, but only where nothing is at the target: false with Error() EEXIST when a file,
    // a link or anything else is there (left as it is), and no temporary left.
    bool CommitNew();
    // Drops the temporary; the target stays as it was.
    void Discard();

    bool IsOpen() const { return fd_ >= 0; }
    bool Failed() const { return error_ != 0; }
    // errno of the first failure, kNotRegularFile (platform/RegularFile.h) when the target is
    // refused, 0 while all is well.
    int Error() const { return error_; }
    // The system's text for Error(); for a refused target, one that says it is left alone.
    std::string ErrorText() const;
    const std::string& Path() const { return path_; }

private:
    bool Fail(int error);
    bool Flush();
    bool Put(const char* data, std::size_t size);
    bool OpenUnnamed(const std::string& folder);
    bool OpenNamed(const std::string& folder);
    bool LinkUnnamed();
    // Puts the prepared temporary at the target, replacing what is there or not.
    bool Place(bool replace);
    bool PlaceNamedWithoutReplacing();

    std::string path_;    // as given
    std::string target_;  // the file replaced: path_ with its symbolic links followed
    Temporary temporary_;
    Links links_;
    bool prepared_ = false;
    int fd_ = -1;
    bool unnamed_ = false;
    std::string temporaryPath_;  // what TemporaryPath() gives
    std::string linkedName_;     // the named temporary in the folder, while there is one
    detail::PendingTemporary* pending_ = nullptr;  // the name the signal handler removes
    std::vector<char> buffer_;
    std::uint64_t written_ = 0, scheduled_ = 0;  // bytes written, and handed to the disk
    int error_ = 0;
};

// The whole of bytes as the file at path; false with error set (errno or kNotRegularFile).
bool WriteFileAtomically(const std::string& path, std::string_view bytes, int& error);

}  // namespace velorine
