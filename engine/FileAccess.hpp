#pragma once
// Reading and writing the files of the data folder, which anyone with access to the
// device may have replaced: a pipe, a device, a link to somewhere else, a huge file.
// Every reader and writer of that folder goes through these.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes when it is a regular file (not a link) of at most maxBytes. A missing file
// gives nothing quietly; anything else gives nothing with one warning that starts
// with `who` (then the caller's default holds). `refused`, when given, tells the two apart.
std::optional<std::string> ReadDataFile(const std::filesystem::path& file, std::size_t maxBytes, std::string_view who,
                                        bool* refused = nullptr);

// Writes `bytes` to `file` through a temporary file of a fresh name created
// exclusively in the same folder (so no planted name or link is ever written
// through), readable by the user alone: written, synced, renamed over the target
// (a link in the target's place is replaced, not followed), then the folder synced.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// Removes the temporary files an interrupted WriteFileAtomically left in `folder`
// ("<name>.tmp-" and six letters or digits, regular files or links, never followed);
// only while no other game can be writing there. How many went.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

// Adds `bytes` to the end of `file`, creating it for the user alone. Refused (false,
// nothing written) when the name is a link, not a regular file, or has other names.
bool AppendToFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
