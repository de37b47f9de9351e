/*
 * Reads a whole zip archive into memory and writes its entries below a folder. UnpackZip finds the
 * end-of-directory record near the archive's end and walks the central directory it points to. For
 * each entry it follows the local header to the data, copies it as is or inflates it, checks its
 * CRC-32 and writes it out. Every field is read through Bytes, whose bounds check throws like
 * every other failure here, through Fail as std::runtime_error. Destination turns names into paths
 * and refuses any that would land outside the folder.
 */
#include "e2e/zip_reader.h"

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

#include "win32/wide_text.h"
#include "win32/windows_api.h"

namespace tolvane::e2e {
namespace {

namespace fs = std::filesystem;

// The record signatures of the zip format, as read little-endian from the archive.
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;
// General-purpose flag bit 11: the entry's name is UTF-8.
constexpr std::uint16_t kUtf8Names = 0x0800;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error("zip: " + what); }

// Little-endian fields at offsets that are checked against the archive's end.
class Bytes {
 public:
  explicit Bytes(std::string data) : data_(std::move(data)) {}
  size_t Size() const { return data_.size(); }
  std::uint32_t Field(size_t offset, size_t width) const {
    Need(offset, width);
    std::uint32_t value = 0;
    // Reads from the highest byte down, so bytes 50 4B 05 06 give 0x06054B50.
    for (size_t i = width; i-- > 0;) {
      value = value << 8 | static_cast<unsigned char>(data_[offset + i]);
    }
    return value;
  }
  std::uint16_t U16(size_t offset) const { return static_cast<std::uint16_t>(Field(offset, 2)); }
  std::uint32_t U32(size_t offset) const { return Field(offset, 4); }
  std::string Text(size_t offset, size_t length) const {
    Need(offset, length);
    return data_.substr(offset, length);
  }

 private:
  void Need(size_t offset, size_t length) const {
    // Length is compared against what remains after offset, so offset + length is never formed and
    // cannot wrap.
    if (offset > data_.size() || length > data_.size() - offset) Fail("truncated archive");
  }
  std::string data_;
};

// The end-of-directory record: the last one, which a trailing comment of up to 64 KiB may follow.
size_t FindEndOfDirectory(const Bytes& bytes) {
  constexpr size_t kRecord = 22;
  if (bytes.Size() < kRecord) Fail("not a zip archive");
  // The record is 22 bytes and a comment of up to 0xFFFF bytes may follow it, so the search goes
  // no lower; a 100-byte archive is searched from offset 78 down to 0.
  size_t lowest = bytes.Size() > kRecord + 0xFFFF ? bytes.Size() - kRecord - 0xFFFF : 0;
  for (size_t at = bytes.Size() - kRecord + 1; at-- > lowest;) {
    if (bytes.U32(at) == kEndOfDirectory) return at;
  }
  Fail("not a zip archive");
}

std::wstring EntryName(const std::string& raw, bool utf8) {
  if (utf8) return Utf8ToWide(raw);
  // Asks for the length first, then converts into a string of that size; an empty raw name gives
  // an empty name, which Destination refuses.
  int length =
      MultiByteToWideChar(CP_OEMCP, 0, raw.data(), static_cast<int>(raw.size()), nullptr, 0);
  std::wstring name(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_OEMCP, 0, raw.data(), static_cast<int>(raw.size()), name.data(), length);
  return name;
}

// The entry's place below the folder; a name that would leave it is refused.
fs::path Destination(const fs::path& folder, const std::wstring& name) {
  // relative_path drops any root name and root directory; if that shortened the name, as with
  // "C:\x" or "/x", the name was absolute and is refused.
  fs::path relative = fs::path(name).relative_path();
  if (relative.empty() || relative.wstring().size() != name.size()) Fail("name outside the folder");
  for (const fs::path& part : relative) {
    if (part == L"..") Fail("name outside the folder");
  }
  return folder / relative;
}

std::string Inflate(const std::string& packed, size_t size) {
  std::string data(size, '\0');
  z_stream stream = {};
  // Negative window bits select raw deflate data without a zlib header, the form zip stores.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) Fail("zlib");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(data.data());
  stream.avail_out = static_cast<uInt>(data.size());
  int result = inflate(&stream, Z_FINISH);
  // The entry counts only if the stream ended and filled exactly the size the directory gave; data
  // longer than that stops at the buffer's end without Z_STREAM_END.
  bool whole = result == Z_STREAM_END && stream.total_out == size;
  inflateEnd(&stream);
  if (!whole) Fail("damaged compressed data");
  return data;
}

}  // namespace

void UnpackZip(const fs::path& archive, const fs::path& folder) {
  std::ifstream file(archive, std::ios::binary);
  if (!file) Fail("cannot open " + archive.string());
  const Bytes bytes(std::string(std::istreambuf_iterator<char>(file), {}));

  size_t end = FindEndOfDirectory(bytes);
  // The total entry count sits at offset 10 of the end record and the directory's start at offset
  // 16.
  size_t entries = bytes.U16(end + 10);
  size_t at = bytes.U32(end + 16);
  for (size_t entry = 0; entry < entries; ++entry) {
    if (bytes.U32(at) != kDirectoryEntry) Fail("damaged directory");
    std::uint16_t flags = bytes.U16(at + 8);
    std::uint16_t method = bytes.U16(at + 10);
    std::uint32_t checksum = bytes.U32(at + 16);
    std::uint32_t packedSize = bytes.U32(at + 20);
    std::uint32_t size = bytes.U32(at + 24);
    size_t nameLength = bytes.U16(at + 28);
    size_t extraLength = bytes.U16(at + 30);
    size_t commentLength = bytes.U16(at + 32);
    size_t local = bytes.U32(at + 42);
    std::wstring name = EntryName(bytes.Text(at + 46, nameLength), flags & kUtf8Names);
    // Steps to the next directory entry, past its 46 fixed bytes and its three variable fields.
    at += 46 + nameLength + extraLength + commentLength;

    fs::path destination = Destination(folder, name);
    // A name ending in '/' is a folder entry and has no data.
    if (name.back() == L'/') {
      fs::create_directories(destination);
      continue;
    }
    // The local header repeats the name and has an extra field of its own length.
    if (bytes.U32(local) != kLocalHeader) Fail("damaged entry");
    // Data follows the local header's 30 fixed bytes, its name and its own extra field; the sizes
    // come from the directory entry.
    size_t dataAt = local + 30 + bytes.U16(local + 26) + bytes.U16(local + 28);
    std::string packed = bytes.Text(dataAt, packedSize);
    std::string data;
    // A stored entry must be exactly as long as its unpacked size.
    if (method == kStored && packedSize == size) {
      data = packed;
    } else if (method == kDeflated) {
      data = Inflate(packed, size);
    } else {
      Fail("unknown compression");
    }
    // Checked before writing, so nothing of a failing entry is written; entries written before it
    // stay.
    if (crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())) !=
        checksum) {
      Fail("wrong checksum");
    }
    // Parent folders are made here, since an archive need not list a folder entry before its
    // files.
    fs::create_directories(destination.parent_path());
    std::ofstream(destination, std::ios::binary) << data;
  }
}

}  // namespace tolvane::e2e
