/*
 * Replaces a file by writing its bytes to a temporary beside it, syncing and closing that,
 * renaming it over the file and then syncing the folder. Write runs these steps in order, after
 * clearing what dead writers of the same file left behind. A failure between creating the
 * temporary and renaming it goes through Abandon, while a failed folder sync is reported with the
 * new content already in place. Temporaries carry their writer's process id in the name, and
 * TemporaryOwner is the parser on which both the cleanup and the folder scans rely.
 */
#include "platform/framework/save/AtomicFileWriter.h"

#include <fcntl.h>
#include <signal.h>  // NOLINT(modernize-deprecated-headers): kill() is POSIX, declared here and not in <csignal>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string_view>

#include "platform/framework/save/SaveFileError.h"

namespace framework {

namespace {

constexpr std::size_t kSuffixDigits = 16;

// A bare name such as "a.binary" has an empty parent path, which can be neither listed nor opened,
// so "." stands in for it.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// Without the cast a char with a negative value would be undefined behaviour in isdigit and
// isxdigit. Empty text fails, so a name with nothing between its dots is refused.
bool AllOf(std::string_view text, int (*test)(int)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

void AtomicFileWriter::Write(const std::filesystem::path& path, std::span<const std::byte> bytes) {
    RemoveStaleTemporaries(path);
    std::string temporary;
    const int descriptor = CreateTemporary(path, temporary);
    if (const int error = WriteAll(descriptor, bytes); error != 0) Abandon(path, temporary, descriptor, "cannot write " + temporary, error);
    // The bytes must be on disk before the rename; otherwise a crash could leave the file's name
    // on incomplete content.
    if (calls_.Sync(descriptor) != 0) Abandon(path, temporary, descriptor, "cannot sync " + temporary, errno);
    // A failing close can be the first report of a failed write.
    if (calls_.Close(descriptor) != 0) Abandon(path, temporary, -1, "cannot close " + temporary, errno);
    // The rename swaps the name in one step, so a reader finds the old file or the new one and no
    // mixture.
    if (calls_.Rename(temporary.c_str(), path.c_str()) != 0)
        Abandon(path, temporary, -1, "cannot rename " + temporary + " over the file", errno);
    // The content is already replaced here, so SyncFolder throws its own error: Abandon would say
    // that the file is unchanged.
    SyncFolder(path);
}

std::vector<std::filesystem::path> AtomicFileWriter::TemporariesOf(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    // A folder that is missing or cannot be listed ends the loop instead of throwing, and what was
    // found so far is returned.
    for (std::filesystem::directory_iterator it(FolderOf(path), error), end; !error && it != end; it.increment(error))
        if (TemporaryOwner(path, it->path().filename().string())) found.push_back(it->path());
    return found;
}

std::vector<std::filesystem::path> AtomicFileWriter::TemporariesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // An error set here does not end the walk, because a successful increment clears it before
        // the loop condition is tested.
        if (!it->is_regular_file(error)) continue;
        // "<file>.<pid>.<suffix>.tmp" is a temporary of "<file>" when the rest parses.
        const std::string name = it->path().filename().string();
        // Counts back from the end over ".tmp" (4), the digits (16) and a dot. For
        // "a.binary.123.0123456789abcdef.tmp", 33 characters long, suffixDot is 12 and pidDot is
        // 8, which leaves "a.binary" as the file. A name too short gives 0 and is skipped. These
        // positions are just a guess at the split; TemporaryOwner checks the whole name.
        const std::size_t suffixDot = name.size() >= 4 + kSuffixDigits + 1 ? name.size() - 4 - kSuffixDigits - 1 : 0;
        const std::size_t pidDot = suffixDot > 0 ? name.rfind('.', suffixDot - 1) : std::string::npos;
        if (pidDot == std::string::npos || pidDot == 0) continue;
        if (TemporaryOwner(it->path().parent_path() / name.substr(0, pidDot), name)) found.push_back(it->path());
    }
    return found;
}

std::optional<pid_t> AtomicFileWriter::TemporaryOwner(const std::filesystem::path& path, const std::string& candidate) {
    const std::string prefix = path.filename().string() + ".";
    constexpr std::string_view kExtension = ".tmp";
    // The size test keeps prefix and extension from sharing a dot: for the file "x", the name
    // "x.tmp" matches both, and the length of the middle part would wrap below zero.
    if (candidate.size() < prefix.size() + kExtension.size() || !candidate.starts_with(prefix) || !candidate.ends_with(kExtension))
        return std::nullopt;
    const std::string_view middle = std::string_view(candidate).substr(prefix.size(), candidate.size() - prefix.size() - kExtension.size());
    const std::size_t dot = middle.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view pid = middle.substr(0, dot);
    const std::string_view suffix = middle.substr(dot + 1);
    // Nine digits at most keep stol and the cast in range, as 999999999 fits in a 32-bit integer.
    if (pid.size() > 9 || !AllOf(pid, isdigit) || suffix.size() != kSuffixDigits || !AllOf(suffix, isxdigit)) return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

void AtomicFileWriter::RemoveStaleTemporaries(const std::filesystem::path& path) {
    for (const std::filesystem::path& temporary : TemporariesOf(path)) {
        // The value is present because TemporariesOf lists just the names TemporaryOwner accepts.
        // Signal 0 below delivers nothing and merely asks whether the process exists; EPERM means
        // that it does, under another user.
        const pid_t owner = *TemporaryOwner(path, temporary.filename().string());
        // This process writes from one thread, so a temporary of its own is a leftover; another
        // process that still runs may be writing its temporary now.
        const bool ownerRuns = owner != ::getpid() && (::kill(owner, 0) == 0 || errno == EPERM);
        // A leftover that cannot be removed costs room, not the save.
        if (!ownerRuns) calls_.Unlink(temporary.c_str());
    }
}

int AtomicFileWriter::CreateTemporary(const std::filesystem::path& path, std::string& temporary) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0;; ++attempt) {
        char suffix[kSuffixDigits + 1];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
        // Building on the full path keeps the temporary in the file's own folder, as a rename
        // cannot cross file systems.
        temporary = path.string() + "." + std::to_string(::getpid()) + "." + suffix + ".tmp";
        // O_EXCL makes an existing name fail with EEXIST instead of being opened; a new random
        // suffix is then tried, up to four names in all.
        const int descriptor = calls_.Open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) return descriptor;
        // Another writer's name (as unlikely as it is) is no failure; anything else is.
        if (errno != EEXIST || attempt == 3)
            throw SaveFileError(path, "cannot create " + temporary + ": " + std::strerror(errno) + "; the file is unchanged");
    }
}

int AtomicFileWriter::WriteAll(int descriptor, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        // A write may take fewer bytes than offered: if 60 of 100 are taken, the loop goes on with
        // the remaining 40.
        const ssize_t written = calls_.Write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // No progress without an error would repeat forever, so it counts as an I/O error.
        if (written == 0) return EIO;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

void AtomicFileWriter::SyncFolder(const std::filesystem::path& path) {
    const std::filesystem::path folder = FolderOf(path);
    // The rename changed the folder's entries, and syncing the file alone does not make those
    // durable.
    const int descriptor = calls_.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    int error = descriptor < 0 ? errno : 0;
    // Some file systems cannot sync a folder at all; that is no failure of the save.
    if (descriptor >= 0 && calls_.Sync(descriptor) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
    if (descriptor >= 0) calls_.Close(descriptor);
    if (error != 0) throw SaveFileError(path, "the file was replaced, but syncing its folder failed: " + std::string(std::strerror(error)));
}

void AtomicFileWriter::Abandon(const std::filesystem::path& path, const std::string& temporary, int descriptor, const std::string& step,
                               int error) {
    // A descriptor of -1 was already passed to Close; closing it again could hit another file that
    // has since been given its number.
    if (descriptor >= 0) calls_.Close(descriptor);
    calls_.Unlink(temporary.c_str());
    throw SaveFileError(path, step + ": " + std::strerror(error) + "; the file is unchanged");
}

}  // namespace framework
