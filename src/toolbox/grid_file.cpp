// Byte layout of a grid file (version 1), all integers little-endian:
//
//   magic      8 bytes   "TVGRID\r\n"
//   version    u16       1
//   rows       u32       at most 10,000
//   columns    u32       at most 10,000
//   then for each column, left to right:
//     key      string
//     then for each row, top to bottom, the cell:
//       text   string
//       data   string
//       flags  u8        bit 0 = bold; the other bits are zero
//   checksum   u32       CRC-32 (IEEE 802.3) of every byte before it
//
// A string is a u32 byte count followed by that many UTF-8 bytes. The grid's current cell and
// first visible row and column are not kept: the palettes set them after loading.
#include "toolbox/grid_file.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/files.h"

namespace tolvane {
namespace {

constexpr std::string_view kMagic{"TVGRID\r\n"};
constexpr std::uint16_t kVersion = 1;
constexpr std::uint32_t kMaxCount = 10'000;
constexpr std::uint8_t kBoldFlag = 1;
// An empty cell still takes two string lengths and its flags.
constexpr std::size_t kMinCellBytes = 4 + 4 + 1;
constexpr std::size_t kChecksumBytes = 4;
// Old damaged copies beyond this many are not kept; the palette still starts.
constexpr int kMaxDamagedCopies = 1000;

std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
      std::uint32_t value = i;
      for (int bit = 0; bit < 8; ++bit) value = (value >> 1) ^ ((value & 1) ? 0xEDB88320u : 0);
      entries[i] = value;
    }
    return entries;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) crc = (crc >> 8) ^ table[(crc ^ byte) & 0xFF];
  return crc ^ 0xFFFFFFFFu;
}

void PutUnsigned(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutString(std::string& out, const std::string& text) {
  PutUnsigned(out, static_cast<std::uint32_t>(text.size()), 4);
  out += text;
}

// Reads the fields in order; every read checks the bytes that remain, so a damaged length can
// neither run past the end nor make us allocate more than the file holds.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  std::size_t Remaining() const { return bytes_.size() - position_; }

  std::optional<std::uint32_t> Unsigned(int bytes) {
    if (Remaining() < static_cast<std::size_t>(bytes)) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      value |= std::uint32_t{static_cast<unsigned char>(bytes_[position_++])} << (8 * i);
    }
    return value;
  }

  std::optional<std::string_view> Bytes(std::size_t count) {
    if (Remaining() < count) return std::nullopt;
    std::string_view taken = bytes_.substr(position_, count);
    position_ += count;
    return taken;
  }

  std::optional<std::string> String() {
    std::optional<std::uint32_t> length = Unsigned(4);
    if (!length) return std::nullopt;
    std::optional<std::string_view> text = Bytes(*length);
    if (!text) return std::nullopt;
    return std::string(*text);
  }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

bool ReadCell(ByteReader& reader, GridCell& cell) {
  std::optional<std::string> text = reader.String();
  std::optional<std::string> data = text ? reader.String() : std::nullopt;
  std::optional<std::uint32_t> flags = data ? reader.Unsigned(1) : std::nullopt;
  if (!flags || (*flags & ~std::uint32_t{kBoldFlag}) != 0) return false;
  cell.text = std::move(*text);
  cell.data = std::move(*data);
  cell.bold = (*flags & kBoldFlag) != 0;
  return true;
}

std::string DamagedName(const std::string& path, int copy) {
  return path + ".damaged" + (copy == 1 ? "" : std::to_string(copy));
}

// The number of the first name beside the file that no earlier damaged copy holds; above
// kMaxDamagedCopies when all are taken.
int FreeDamagedCopy(Files& files, const std::string& path) {
  int copy = 1;
  while (copy <= kMaxDamagedCopies && files.Exists(DamagedName(path, copy))) ++copy;
  return copy;
}

}  // namespace

std::string SaveGridBytes(const GridModel& grid) {
  std::string out(kMagic);
  PutUnsigned(out, kVersion, 2);
  PutUnsigned(out, static_cast<std::uint32_t>(grid.Rows()), 4);
  PutUnsigned(out, static_cast<std::uint32_t>(grid.Columns()), 4);
  for (int column = 0; column < grid.Columns(); ++column) {
    PutString(out, grid.ColumnKey(column));
    for (int row = 0; row < grid.Rows(); ++row) {
      const GridCell& cell = grid.Cell(row, column);
      PutString(out, cell.text);
      PutString(out, cell.data);
      PutUnsigned(out, cell.bold ? kBoldFlag : 0, 1);
    }
  }
  PutUnsigned(out, Crc32(out), 4);
  return out;
}

std::optional<GridModel> LoadGridBytes(std::string_view bytes) {
  if (bytes.size() < kMagic.size() + kChecksumBytes) return std::nullopt;
  std::string_view body = bytes.substr(0, bytes.size() - kChecksumBytes);
  ByteReader checksum(bytes.substr(body.size()));
  if (checksum.Unsigned(4) != Crc32(body)) return std::nullopt;

  ByteReader reader(body);
  if (reader.Bytes(kMagic.size()) != kMagic || reader.Unsigned(2) != kVersion) return std::nullopt;
  std::optional<std::uint32_t> rows = reader.Unsigned(4);
  std::optional<std::uint32_t> columns = reader.Unsigned(4);
  if (!rows || !columns || *rows > kMaxCount || *columns > kMaxCount) return std::nullopt;
  // Each column's key length is counted with its cells.
  std::size_t leastBytes = std::size_t{*columns} * (4 + std::size_t{*rows} * kMinCellBytes);
  if (leastBytes > reader.Remaining()) return std::nullopt;

  GridModel grid(static_cast<int>(*rows), static_cast<int>(*columns));
  for (int column = 0; column < grid.Columns(); ++column) {
    std::optional<std::string> key = reader.String();
    if (!key) return std::nullopt;
    grid.SetColumnKey(column, std::move(*key));
    for (int row = 0; row < grid.Rows(); ++row) {
      if (!ReadCell(reader, grid.Cell(row, column))) return std::nullopt;
    }
  }
  if (reader.Remaining() != 0) return std::nullopt;
  return grid;
}

FileError SaveGridFile(Files& files, const std::string& path, const GridModel& grid) {
  return files.Write(path, SaveGridBytes(grid));
}

GridFileLoad ReadGridFile(Files& files, const std::string& path, const GridModel& fallback,
                          const std::function<bool(GridModel&)>& repair) {
  FileRead read = files.Read(path);
  if (read.error == FileError::Missing) return {fallback, GridFileState::Missing};
  if (!read.bytes) return {fallback, GridFileState::Unreadable, read.error};
  std::optional<GridModel> grid = LoadGridBytes(*read.bytes);
  if (!grid) return {fallback, GridFileState::Damaged};
  if (!repair) return {std::move(*grid), GridFileState::Read};
  GridModel mended = *grid;
  if (!repair(mended)) return {fallback, GridFileState::Damaged};
  GridFileState state = mended == *grid ? GridFileState::Read : GridFileState::Repaired;
  return {std::move(mended), state};
}

void KeepOriginalAside(Files& files, const std::string& path, GridFileState state) {
  if (state != GridFileState::Damaged && state != GridFileState::Repaired) return;
  int copy = FreeDamagedCopy(files, path);
  if (copy > kMaxDamagedCopies) return;
  if (state == GridFileState::Damaged) {
    files.Rename(path, DamagedName(path, copy));
    return;
  }
  // A repaired file that could not be saved is found again at the next load: one copy is enough.
  if (copy > 1 && files.ReadBytes(DamagedName(path, copy - 1)) == files.ReadBytes(path)) return;
  files.Copy(path, DamagedName(path, copy));
}

}  // namespace tolvane
