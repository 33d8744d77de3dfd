#pragma once
// File-system steps that must not replace or follow anything by accident: bank files are put in place under
// their final name only when nothing is there, and read only when they are plain files.
#include <string>

namespace darvo::files {

// Whether anything is at the path: a file, a folder, a link (even one to nothing).
bool taken(const std::string& path);
// Whether the path names a plain file (a link is followed): not a device, a pipe or a folder.
bool isRegularFile(const std::string& path);
// Gives a file a second name without replacing anything there, then drops the first name. False when something is
// at the new name already (nothing changed); throws darvo::Error for any other failure.
bool placeWithoutReplacing(const std::string& from, const std::string& to);
// Removes a file; a failure is ignored (clean-up after another failure).
void removeQuietly(const std::string& path) noexcept;

}  // namespace darvo::files
