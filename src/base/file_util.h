#pragma once
// Small file helpers shared by every subsystem. Text is bytes: nothing here converts
// encodings or line ends.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrin {

// Whether a file (not a folder) exists at `path`.
bool FExists(const std::filesystem::path& path);
// Whether a folder exists at `path`.
bool DirExists(const std::filesystem::path& path);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Replaces `target` with `content` so that a crash or a full disk never leaves the user with
// neither the old nor the new file: the content goes to `scratch` first, is flushed to the
// disk, and only then renamed over `target`. On failure the old file is untouched and the
// scratch file is removed.
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view content,
                     const std::filesystem::path& scratch);

// Replaces a file that lives for one run only (the sample files, deleted at start and at exit
// and made again from the library at every selection) through a scratch file and a rename, so
// no reader meets half a file, but without the flush to the disk: after a crash nothing of it
// is used again, and a day's rows need not wait for the disk at every refresh of auto plot.
bool WriteRunFile(const std::filesystem::path& target, std::string_view content,
                  const std::filesystem::path& scratch);

// Writes `content` to `path` and flushes it to the disk (no rename: for files that are put in
// place later). A failed write removes the partial file.
bool WriteFileDurably(const std::filesystem::path& path, std::string_view content);

// Flushes an open file's data to the disk.
bool SyncFile(std::FILE* file);
// Flushes a folder's entries (the renames and removals in it) to the disk.
bool SyncFolder(const std::filesystem::path& folder);

// Same, with a scratch name made from the target's ("name.ext" -> "name.ext.new").
bool WriteFileAtomic(const std::filesystem::path& target, std::string_view content);

// Appends `content` to the file (created when missing) and flushes it to the disk.
bool AppendToFile(const std::filesystem::path& path, std::string_view content);

// Appends nothing, but creates the file when missing (as opening it for appending does).
bool TouchFile(const std::filesystem::path& path);

// Deletes a file when present; a missing file is not an error.
bool RemoveFileIfPresent(const std::filesystem::path& path);

// Which file a path names (its device and inode) and its size: a file put in the place of
// another has another identity. `ok` is false when the path names none.
struct FileIdentity {
  std::uint64_t device = 0, inode = 0, size = 0;
  bool ok = false;
};
FileIdentity IdentityOf(const std::filesystem::path& path);

}  // namespace kestrin
