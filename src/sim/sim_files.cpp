#include "sim/sim_files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/text.h"

namespace tolvane::sim {
namespace fs = std::filesystem;
namespace {

// "*" and "?" wildcards, without regard to case.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    for (size_t skip = 0; skip <= name.size(); ++skip) {
      if (MatchesPattern(name.substr(skip), pattern.substr(1))) return true;
    }
    return false;
  }
  if (name.empty()) return false;
  bool same = pattern[0] == '?' || UCase(name.substr(0, 1)) == UCase(pattern.substr(0, 1));
  return same && MatchesPattern(name.substr(1), pattern.substr(1));
}

// The entry of `folder` whose name equals `name` without regard to case; `name` itself if none.
fs::path ResolveEntry(const fs::path& folder, const std::string& name) {
  std::error_code error;
  if (fs::exists(folder / name, error)) return folder / name;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (UCase(entry.path().filename().string()) == UCase(name)) return entry.path();
  }
  return folder / name;
}

}  // namespace

fs::path SimFiles::Map(const std::string& windowsPath) const {
  fs::path mapped = root_;
  for (std::string part : Split(windowsPath, "\\")) {
    if (part.size() == 2 && part[1] == ':') part = part.substr(0, 1);
    if (part.empty()) continue;
    mapped = ResolveEntry(mapped, part);
  }
  return mapped;
}

bool SimFiles::Exists(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(Map(path), error);
}

bool SimFiles::FolderExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(Map(path), error);
}

bool SimFiles::CreateFolder(const std::string& path) {
  std::error_code error;
  fs::path mapped = Map(path);
  if (!fs::is_directory(mapped.parent_path(), error)) return false;
  return fs::create_directory(mapped, error);
}

std::optional<std::string> SimFiles::ReadBytes(const std::string& path) {
  std::ifstream in(Map(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool SimFiles::WriteBytes(const std::string& path, const std::string& bytes) {
  fs::path mapped = Map(path);
  fs::path temporary = mapped;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code error;
  fs::rename(temporary, mapped, error);
  if (!error) return true;
  std::error_code ignored;
  fs::remove(temporary, ignored);
  return false;
}

bool SimFiles::Remove(const std::string& path) {
  std::error_code error;
  return fs::remove(Map(path), error);
}

bool SimFiles::Copy(const std::string& from, const std::string& to) {
  std::error_code error;
  return fs::copy_file(Map(from), Map(to), fs::copy_options::overwrite_existing, error);
}

bool SimFiles::Rename(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::path target = Map(to);
  if (fs::exists(target, error)) return false;
  fs::rename(Map(from), target, error);
  return !error;
}

std::vector<std::string> SimFiles::List(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(Map(folder), error)) {
    std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) && MatchesPattern(name, pattern)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tolvane::sim
