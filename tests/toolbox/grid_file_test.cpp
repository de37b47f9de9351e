/*
 * Tests the binary grid file written and read by SaveGridBytes and LoadGridBytes, including column
 * keys, bold flags and a moved column order. The bytes must match a fixed layout ending in a
 * CRC-32, and any damaged input must load as nothing. The disk tests use simulated files.
 * ReadGridFile returns a grid with a state of Missing, Read, Unreadable, Damaged or Repaired,
 * falling back to the given grid when it cannot use the file. Reading never moves the file; a
 * separate KeepOriginalAside call moves or copies it to a free .damaged name, depending on the
 * state.
 */
#include "toolbox/grid_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/sim_fixture.h"

namespace tolvane {
namespace {

// The data string of an empty slot, the same value the layer actions leave in a cleared slot.
constexpr char kBlankEntry[] = "7|Continuous|0.00|P||";
constexpr char kLayerFile[] = "C:\\Tolvane\\CommonFiles\\Layer.bin";

// A layer palette as the palette keeps it: three button columns, two groups, a header row and
// sixteen slots, with one column moved as a group move does.
GridModel LayerLikeGrid() {
  using namespace std::string_literals;
  // Seventeen rows by five columns: row 0 holds headers, and columns 3 and 4 are the groups.
  GridModel grid(17, 5);
  const char* headers[] = {"分離", "表示", "非表示", "新規1", "壁"};
  for (int column = 0; column < grid.Columns(); ++column) {
    grid.SetText(0, column, headers[column]);
    // Only the group columns get keys, each equal to its header.
    if (column >= 3) grid.SetColumnKey(column, headers[column]);
    for (int row = 1; row < grid.Rows(); ++row) grid.SetData(row, column, kBlankEntry);
  }
  grid.SetText(1, 4, "壁-芯");
  grid.SetData(1, 4, "1|Dashed|0.25|N||");
  grid.SetText(2, 4, "A-WALL");
  // An empty data string must survive the round trip as empty.
  grid.SetData(2, 4, "");
  // The s literal keeps the embedded NUL that a plain char pointer would cut off.
  grid.SetText(16, 3, "改行\r\nと\0ヌル"s);
  grid.Cell(3, 4).bold = true;
  grid.Cell(0, 0).bold = true;
  // After the move, the group keyed 壁 sits in column 3, which the checks after the round trip rely
  // on.
  grid.MoveColumn(4, 3);
  return grid;
}

TEST(GridFileTest, RoundTripKeepsEveryCellKeyAndTheColumnOrder) {
  // The shapes with zero rows, zero columns or both check that the counts alone round-trip.
  for (const GridModel& grid : {LayerLikeGrid(), GridModel(49, 1), GridModel(3, 0),
                                GridModel(0, 2), GridModel(0, 0)}) {
    std::optional<GridModel> loaded = LoadGridBytes(SaveGridBytes(grid));
    ASSERT_TRUE(loaded) << grid.Rows() << " x " << grid.Columns();
    // Grid equality here covers texts, data, bold flags, keys and column order.
    EXPECT_EQ(*loaded, grid) << grid.Rows() << " x " << grid.Columns();
  }
  GridModel layer = *LoadGridBytes(SaveGridBytes(LayerLikeGrid()));
  EXPECT_EQ(layer.ColumnOfKey("壁"), 3);
  EXPECT_EQ(layer.Text(1, 3), "壁-芯");
  EXPECT_TRUE(layer.Cell(3, 3).bold);
}

// The documented layout, which files written by earlier runs must keep matching.
TEST(GridFileTest, WritesTheDocumentedLayout) {
  GridModel grid(1, 1);
  grid.SetColumnKey(0, "k");
  // The aggregate sets text, data and bold in that order.
  grid.Cell(0, 0) = {"壁", "d", true};
  using namespace std::string_literals;
  std::string expected = "TVGRID\r\n"s + "\x01\x00"s + "\x01\0\0\0"s + "\x01\0\0\0"s +
                         "\x01\0\0\0k"s + "\x03\0\0\0壁"s + "\x01\0\0\0d"s + "\x01"s;
  std::string bytes = SaveGridBytes(grid);
  // The four extra bytes are the trailing checksum, which this check leaves out.
  ASSERT_EQ(bytes.size(), expected.size() + 4);
  EXPECT_EQ(bytes.substr(0, expected.size()), expected);
}

// CRC-32 as documented for the file, computed bit by bit, to seal a changed body so that the
// checks behind the checksum are reached.
std::string Sealed(std::string body) {
  // This is the standard reflected CRC-32: it starts from all ones, uses the reversed polynomial
  // and ends with an inversion.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : body) {
    crc ^= byte;
    // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // XORed in only on a set bit.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  crc = ~crc;
  // The checksum is appended low byte first.
  for (int i = 0; i < 4; ++i) body.push_back(static_cast<char>(crc >> (8 * i)));
  return body;
}

// Four bytes, low byte first; for example, 7 gives 07 00 00 00.
std::string U32(std::uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
  return bytes;
}

TEST(GridFileTest, DamagedBytesGiveNothing) {
  // One row, one column: key at 18, text at 23, data at 28, flags at 33, checksum at 34.
  GridModel tiny(1, 1);
  tiny.SetColumnKey(0, "k");
  tiny.Cell(0, 0) = {"t", "d", true};
  const std::string good = SaveGridBytes(tiny);
  // 34 body bytes plus 4 checksum bytes.
  ASSERT_EQ(good.size(), 38u);
  // Proves this test's CRC matches the file's, so the resealed cases below fail on their content
  // and not on the checksum.
  ASSERT_EQ(Sealed(good.substr(0, 34)), good) << "the checksum is not the documented CRC-32";
  const std::string body = good.substr(0, 34);
  // Overwrites bytes.size() bytes of the body at the given offset and reseals it; for example,
  // with(8, "\x02") changes only byte 8.
  auto with = [&](std::size_t at, const std::string& bytes) {
    return Sealed(body.substr(0, at) + bytes + body.substr(at + bytes.size()));
  };
  const std::string layer = SaveGridBytes(LayerLikeGrid());
  std::string flipped = layer;
  // The flip is left unsealed, so only the checksum can catch it.
  flipped[layer.size() / 2] ^= 0x20;
  std::string badChecksum = good;
  badChecksum.back() ^= 1;

  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each case must load as nothing, whether it fails on the checksum or on the content behind it.
  // In "length one past the end", a data length of 7 placed at 28 would run from 32 to 39, one
  // byte past the whole 38-byte file.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"magic alone", "TVGRID\r\n"},
      {"wrong magic", with(0, "TVGRIX")},
      {"wrong version", with(8, "\x02")},
      {"cut in the header", Sealed(body.substr(0, 14))},
      {"cut after the header", Sealed(body.substr(0, 18))},
      {"cut inside a string", Sealed(body.substr(0, 25))},
      {"cut before the flags", Sealed(body.substr(0, 33))},
      {"cut inside the checksum", good.substr(0, 36)},
      {"cut layer grid", layer.substr(0, layer.size() - 100)},
      {"flipped byte", flipped},
      {"wrong checksum", badChecksum},
      {"huge key length", with(18, U32(0xFFFFFFF0u))},
      {"length one past the end", with(28, U32(7))},
      {"too many rows", with(10, U32(10'001))},
      {"counts larger than the bytes", with(10, U32(10'000) + U32(10'000))},
      {"unknown flag", with(33, "\x03")},
      {"garbage before the checksum", Sealed(body + "x")},
      {"garbage after the checksum", good + "x"},
  };
  // The undamaged bytes load, so each failure below comes from its own damage.
  ASSERT_TRUE(LoadGridBytes(good));
  for (const Case& c : cases) EXPECT_FALSE(LoadGridBytes(c.bytes)) << c.name;
}

class GridFileOnDiskTest : public ::testing::Test {
 protected:
  // Differs from LayerLikeGrid in shape and keys, so a test can tell which grid came back.
  GridModel Fallback() const {
    GridModel grid(17, 4);
    grid.SetColumnKey(3, "新規1");
    return grid;
  }

  testing::SimMachine machine_;
  // Members initialise in declaration order: the machine starts before sim_, and files_ binds to
  // sim_'s files only after that.
  std::unique_ptr<sim::SimHost> sim_ = machine_.Start();
  Files& files_ = sim_->files;
};

TEST_F(GridFileOnDiskTest, MissingFileGivesTheFallbackAndLeavesNothingBehind) {
  GridFileLoad load = ReadGridFile(files_, kLayerFile, Fallback());
  EXPECT_EQ(load.grid, Fallback());
  EXPECT_EQ(load.state, GridFileState::Missing);
  // A missing file is neither created nor kept aside.
  EXPECT_FALSE(files_.Exists(kLayerFile));
  EXPECT_FALSE(files_.Exists(std::string(kLayerFile) + ".damaged"));
}

TEST_F(GridFileOnDiskTest, SavedFileLoadsBack) {
  ASSERT_EQ(SaveGridFile(files_, kLayerFile, LayerLikeGrid()), FileError::None);
  GridFileLoad load = ReadGridFile(files_, kLayerFile, Fallback());
  EXPECT_EQ(load.grid, LayerLikeGrid());
  EXPECT_EQ(load.state, GridFileState::Read);
  EXPECT_TRUE(files_.Exists(kLayerFile)) << "a good file was moved";
  // A folder that cannot be reached is reported as Unreachable, not as success.
  EXPECT_EQ(SaveGridFile(files_, "C:\\Missing\\Layer.bin", LayerLikeGrid()),
            FileError::Unreachable);
  // Nor is a palette in a folder that cannot be reached now taken for one never saved.
  EXPECT_EQ(ReadGridFile(files_, "C:\\Missing\\Layer.bin", Fallback()).state,
            GridFileState::Unreadable);
}

// Held by another program: not missing, not damaged, and nothing is moved.
TEST_F(GridFileOnDiskTest, AFileThatCannotBeReadIsLeftWhereItIs) {
  ASSERT_EQ(SaveGridFile(files_, kLayerFile, LayerLikeGrid()), FileError::None);
  // The file exists but is in use, so a read must not treat it as missing or damaged.
  sim_->files.MakeUnreadable(kLayerFile, FileError::InUse);
  GridFileLoad load = ReadGridFile(files_, kLayerFile, Fallback());
  EXPECT_EQ(load.grid, Fallback());
  EXPECT_EQ(load.state, GridFileState::Unreadable);
  // The file error is passed through in the load result.
  EXPECT_EQ(load.error, FileError::InUse);
  sim_->files.ClearTroubles();
  // Once the trouble is cleared, the file is still intact, because nothing was moved or rewritten.
  EXPECT_EQ(LoadGridBytes(files_.ReadBytes(kLayerFile).value_or("")), LayerLikeGrid());
  EXPECT_FALSE(files_.Exists(std::string(kLayerFile) + ".damaged"));
}

TEST_F(GridFileOnDiskTest, DamagedFilesAreKeptAsideUnderFreeNames) {
  const std::string damaged = std::string(kLayerFile) + ".damaged";
  files_.WriteBytes(kLayerFile, "first damage");
  GridFileLoad load = ReadGridFile(files_, kLayerFile, Fallback());
  EXPECT_EQ(load.grid, Fallback());
  EXPECT_EQ(load.state, GridFileState::Damaged);
  EXPECT_TRUE(files_.Exists(kLayerFile)) << "reading moved the file";
  // Only KeepOriginalAside moves a Damaged file, to the .damaged name.
  KeepOriginalAside(files_, kLayerFile, load.state);
  EXPECT_FALSE(files_.Exists(kLayerFile));
  EXPECT_EQ(files_.ReadBytes(damaged), "first damage");

  std::string cut = SaveGridBytes(LayerLikeGrid());
  cut.resize(cut.size() / 2);
  files_.WriteBytes(kLayerFile, cut);
  load = ReadGridFile(files_, kLayerFile, Fallback());
  EXPECT_EQ(load.grid, Fallback());
  // .damaged is taken, so this copy gets the suffix 2 appended directly to the name.
  KeepOriginalAside(files_, kLayerFile, load.state);
  EXPECT_EQ(files_.ReadBytes(damaged), "first damage") << "an earlier copy was overwritten";
  EXPECT_EQ(files_.ReadBytes(damaged + "2"), cut);

  ASSERT_EQ(SaveGridFile(files_, kLayerFile, Fallback()), FileError::None);
  // Passing LayerLikeGrid as the fallback shows that the Fallback grid came from the file.
  load = ReadGridFile(files_, kLayerFile, LayerLikeGrid());
  EXPECT_EQ(load.grid, Fallback());
  KeepOriginalAside(files_, kLayerFile, load.state);
  // A Read state keeps nothing aside.
  EXPECT_FALSE(files_.Exists(damaged + "3"));
}

// A grid whole as bytes but against the palette's rules: what the repair mends is read, and
// its original is copied aside, staying in place until the mended grid is saved; what the
// repair cannot mend is damaged.
TEST_F(GridFileOnDiskTest, ARepairableGridIsMendedAndItsOriginalCopiedAside) {
  const std::string damaged = std::string(kLayerFile) + ".damaged";
  // Rewrites each group header from its key; grids with fewer than four columns cannot be mended.
  auto mendHeaders = [](GridModel& grid) {
    if (grid.Columns() < 4) return false;
    for (int column = 3; column < grid.Columns(); ++column) {
      grid.SetText(0, column, grid.ColumnKey(column));
    }
    return true;
  };
  GridModel broken = LayerLikeGrid();
  // Only the header is overwritten, while the column key stays 壁, so the repair can restore it.
  broken.SetText(0, 3, "A-WALL");
  const std::string original = SaveGridBytes(broken);
  files_.WriteBytes(kLayerFile, original);

  GridFileLoad load = ReadGridFile(files_, kLayerFile, Fallback(), mendHeaders);
  EXPECT_EQ(load.state, GridFileState::Repaired);
  EXPECT_EQ(load.grid, LayerLikeGrid());
  // Reading alone copies nothing.
  EXPECT_FALSE(files_.Exists(damaged));
  KeepOriginalAside(files_, kLayerFile, load.state);
  // For a Repaired state the file is copied rather than moved, so the original stays in place.
  EXPECT_EQ(files_.ReadBytes(kLayerFile), original);
  EXPECT_EQ(files_.ReadBytes(damaged), original);
  // The mended grid could not be saved: the next load finds the original kept already.
  load = ReadGridFile(files_, kLayerFile, Fallback(), mendHeaders);
  KeepOriginalAside(files_, kLayerFile, load.state);
  // No .damaged2 is made, because the kept copy already exists.
  EXPECT_FALSE(files_.Exists(damaged + "2"));

  files_.WriteBytes(kLayerFile, SaveGridBytes(LayerLikeGrid()));
  load = ReadGridFile(files_, kLayerFile, Fallback(), mendHeaders);
  EXPECT_EQ(load.state, GridFileState::Read) << "an intact grid needs no repair";

  // Two columns make mendHeaders fail, so the file counts as Damaged and the fallback is returned.
  files_.WriteBytes(kLayerFile, SaveGridBytes(GridModel(17, 2)));
  load = ReadGridFile(files_, kLayerFile, Fallback(), mendHeaders);
  EXPECT_EQ(load.state, GridFileState::Damaged);
  EXPECT_EQ(load.grid, Fallback());
}

}  // namespace
}  // namespace tolvane
