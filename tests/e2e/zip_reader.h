// Unpacking a zip archive as a user's unzip tool does, for the tests of the release package: Wine
// has no unzip program a test can rely on. Stored and deflated entries; names in UTF-8 when the
// entry says so, else in the OEM code page, as Windows reads them.
#pragma once

#include <filesystem>

namespace tolvane::e2e {

// Writes every entry of the archive below the folder. Throws std::runtime_error on an archive it
// cannot read: a damaged structure, an unknown compression, a wrong checksum, or a name that
// leaves the folder.
void UnpackZip(const std::filesystem::path& archive, const std::filesystem::path& folder);

}  // namespace tolvane::e2e
