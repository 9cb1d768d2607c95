#pragma once

#include <string>

namespace kestrav {

// Whether a save over the regular file `file` (links already followed) must write over it in place
// rather than rename a new file over it: a rename would give only this name the new content when
// the file has others (hard links), and the folder may let this user write the file but not replace
// it (no new file allowed there, or a sticky folder and someone else's file). False for a new file.
bool writesInPlace(const std::string& file);

// Writes `bytes` over the existing regular file `file`, keeping its inode and so every name, its
// owner, group and mode. Nothing is written before the room for the new content is reserved; a write
// that fails after that puts the old content back where it can. Every failure raises the runtime
// error of its cause (70, 61, 76...) with a description that names the file, what failed and in what
// state the file is left.
void writeFileInPlace(const std::string& file, const std::string& bytes);

} // namespace kestrav
