/*
 * Tests ParseLayerListing, which reads the CAD's layer listing into CadLayerRecord values for a
 * given release. The listing is a header, then one line per layer with a quoted name, state words,
 * colour, quoted linetype and lineweight. Colours keep only their number, lineweights drop
 * trailing zeros or become "Default", and Plot is "P" only when the state field carries "-P".
 * Reference layers are left out and a cut-off last record is dropped. Column and Row build lines
 * padded as the CAD pads them, and each case is followed by one known record that must come out
 * intact.
 */
#include "toolbox/layer_listing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "base/text.h"

namespace tolvane {

// gtest finds this PrintTo by argument-dependent lookup and uses it to show records in failure
// messages.
void PrintTo(const CadLayerRecord& record, std::ostream* out) {
  *out << "{" << record.Name << " | " << record.Color << " | " << record.Linetype << " | "
       << record.Lineweight << " | " << record.Plot << "}";
}

namespace {

// A header line as the listing starts with; on its own it yields no record.
constexpr char kHeader[] = "画層名                  状態      色          線種                線の太さ\r\n";

// A column padded with blanks as the CAD aligns its listing; at least two blanks part two fields.
std::string Column(const std::string& text, long width) {
  // Pads with width minus the text's length in blanks, but never fewer than two. A 3-character
  // quoted name at width 24 gets 21 blanks; a 30-character one still gets 2.
  return text + std::string(std::max(2L, width - Len(text)), ' ');
}

std::string Row(const std::string& name, const std::string& state, const std::string& colour,
                const std::string& linetype, const std::string& lineweight) {
  // Quoted name at width 24, state at 10, colour at 12, quoted linetype at 20, then the lineweight
  // without padding.
  return Column("\"" + name + "\"", 24) + Column(state, 10) + Column(colour, 12) +
         Column("\"" + linetype + "\"", 20) + lineweight;
}

// 255 characters, the longest name the CAD allows, with blanks and a "-P" of its own.
std::string LongName() {
  // Each pass appends a blank, "第", the current length and "系" until the length reaches 255.
  std::string name = "設備 配管 -P 系統";
  while (Len(name) < 255) name += " 第" + std::to_string(Len(name)) + "系";
  // Left cuts at exactly 255, which may end in the middle of the last suffix.
  return Left(name, 255);
}

// Follows every case, so a parser that reads too far or not far enough into the next line spoils
// this record.
const CadLayerRecord kFollowing{"次", "7", "Continuous", "Default", "P"};
const std::string kFollowingRow = Row("次", "オン -P", "7 (白)", "Continuous", "既定値");

TEST(LayerListingTest, EveryVariantOfARecordIsReadAndTheNextRecordStaysInStep) {
  struct Case {
    const char* what;
    std::string row;
    std::vector<CadLayerRecord> expected;  // before the record that follows it
  };
  // Appended after the lineweight of the reference-layer cases, which are then expected to give no
  // record of their own.
  const std::string reference = "  従属  \"BASE\"";
  // State words come in full-width, half-width and English forms, and colour names are dropped. A
  // "-P" inside the name does not mark the layer as plotted, and a reference's linetype on the
  // layer's own line is kept.
  const Case cases[] = {
      {"on, plotted, named colour", Row("壁", "オン -P", "7 (白)", "Continuous", "既定値"),
       {{"壁", "7", "Continuous", "Default", "P"}}},
      {"every state word, not plotted", Row("扉", "オフ  フリーズ  ロック", "3 (緑)", "HIDDEN", "0.30"),
       {{"扉", "3", "HIDDEN", "0.3", "N"}}},
      {"every state word, plotted", Row("窓", "オフ  フリーズ  ロック  -P", "5 (青)", "DASHED", "0.00"),
       {{"窓", "5", "DASHED", "0", "P"}}},
      {"frozen only", Row("柱", "オン  フリーズ  -P", "1 (赤)", "Continuous", "2.11"),
       {{"柱", "1", "Continuous", "2.11", "P"}}},
      {"locked only", Row("梁", "オン  ロック", "6 (マゼンタ)", "CENTER", "0.25"),
       {{"梁", "6", "CENTER", "0.25", "N"}}},
      {"colour without a name", Row("0", "オン -P", "250", "Continuous", "既定値"),
       {{"0", "250", "Continuous", "Default", "P"}}},
      {"half-width, every state word",
       Row("ｶﾍﾞ", "ｵﾌ  ﾌﾘｰｽﾞ  ﾛｯｸ", "2 (黄)", "Continuous", "DEFAULT"),
       {{"ｶﾍﾞ", "2", "Continuous", "Default", "N"}}},
      {"half-width, plotted", Row("ﾄﾞｱ", "ｵﾝ -P", "4 (ｼｱﾝ)", "DASHED", "0.30"),
       {{"ﾄﾞｱ", "4", "DASHED", "0.3", "P"}}},
      {"English, plotted", Row("Walls", "On -P", "1 (red)", "Continuous", "Default"),
       {{"Walls", "1", "Continuous", "Default", "P"}}},
      {"English, every state word",
       Row("Doors", "Off  Frozen  Locked", "4 (cyan)", "DASHED", "0.25"),
       {{"Doors", "4", "DASHED", "0.25", "N"}}},
      {"name with blanks and -P", Row("壁 -P 1", "オン", "2 (黄)", "Continuous", "0.30"),
       {{"壁 -P 1", "2", "Continuous", "0.3", "N"}}},
      {"name of 255 characters", Row(LongName(), "オン -P", "8", "Continuous", "既定値"),
       {{LongName(), "8", "Continuous", "Default", "P"}}},
      {"reference layer", Row("BASE|WALL", "オン -P", "7 (白)", "Continuous", "既定値") + reference,
       {}},
      {"reference layer with a long name",
       Row("BASE|" + LongName(), "オフ  フリーズ", "1 (赤)", "BASE|DASHED", "0.30") + reference,
       {}},
      {"own layer drawn with a reference's linetype",
       Row("芯", "オン -P", "1 (赤)", "BASE|CENTER", "0.18"), {{"芯", "1", "BASE|CENTER", "0.18", "P"}}},
  };
  for (const Case& c : cases) {
    // The case row sits between the header and kFollowingRow, so kFollowing always closes the
    // expected list.
    std::string listing = kHeader + c.row + "\r\n" + kFollowingRow + "\r\n";
    std::vector<CadLayerRecord> expected = c.expected;
    expected.push_back(kFollowing);
    EXPECT_EQ(ParseLayerListing(listing, "2006"), expected) << c.what;
  }
}

// With no header and only two blanks between fields, each spelling of the default lineweight reads
// as "Default", and C, without "-P", reads as not plotted.
TEST(LayerListingTest, DefaultLineweightsInEitherSpellingReadAsDefault) {
  const std::string listing =
      "\"A\"  オン -P  7 (白)  \"Continuous\"  既定値\r\n"
      "\"B\"  オン -P  7 (白)  \"Continuous\"  DEFAULT\r\n"
      "\"C\"  オン  2 (黄)  \"Dashed\"  default\r\n";
  std::vector<CadLayerRecord> records = ParseLayerListing(listing, "2006");
  ASSERT_EQ(records.size(), 3u);
  for (const CadLayerRecord& record : records) EXPECT_EQ(record.Lineweight, "Default");
  EXPECT_EQ(records[2].Color, "2");
  EXPECT_EQ(records[2].Plot, "N");
}

// From 2004 on a dependent layer names its reference in one more quoted field; older releases
// print the word alone, and the record after it must not be taken for that field.
TEST(LayerListingTest, TheReferenceFieldIsSkippedFromRelease2004On) {
  const std::string dependent = Row("BASE|WALL", "オン -P", "7 (白)", "Continuous", "既定値");
  const std::string withField = dependent + "  従属  \"BASE\"\r\n" + kFollowingRow + "\r\n";
  const std::string withoutField = dependent + "  従属\r\n" + kFollowingRow + "\r\n";
  const std::vector<CadLayerRecord> following{kFollowing};
  // The release is passed as text. 2004 and 2010 skip the quoted field; 2002 has none to skip and
  // must leave kFollowingRow's quoted name alone.
  EXPECT_EQ(ParseLayerListing(withField, "2004"), following);
  EXPECT_EQ(ParseLayerListing(withField, "2010"), following);
  EXPECT_EQ(ParseLayerListing(withoutField, "2002"), following);
}

TEST(LayerListingTest, ACutOffLastRecordLeavesTheRecordsBeforeIt) {
  const std::string complete = kHeader + Row("壁", "オン -P", "7 (白)", "Continuous", "既定値") +
                               "\r\n" + Row("扉", "オフ", "3 (緑)", "HIDDEN", "0.30") + "\r\n";
  // A reference field is appended to this line, yet the complete line still gives a third record.
  const std::string last = Row("窓 ガラス", "オン -P", "5 (青)", "DASHED", "0.25") + "  従属  \"X\"";
  const std::vector<CadLayerRecord> before = ParseLayerListing(complete, "2006");
  ASSERT_EQ(before.size(), 2u);
  // Every cut up to the linetype's closing quote, including cuts inside a character.
  const std::size_t linetypeEnd = last.find("\"", last.find("\"DASHED") + 1);
  // Cuts run from none of the line up to its linetype's closing quote, and each must give just the
  // two complete records.
  for (std::size_t cut = 0; cut <= linetypeEnd; ++cut) {
    EXPECT_EQ(ParseLayerListing(complete + last.substr(0, cut), "2006"), before) << cut;
  }
  EXPECT_EQ(ParseLayerListing(complete + last, "2006").size(), 3u);
}

TEST(LayerListingTest, TextWithoutARecordGivesNone) {
  EXPECT_TRUE(ParseLayerListing("", "2006").empty());
  EXPECT_TRUE(ParseLayerListing(kHeader, "2006").empty());
  // Empty text, the header alone, and the header with one lone quote each give no record.
  EXPECT_TRUE(ParseLayerListing(std::string(kHeader) + "\"", "2006").empty());
}

}  // namespace
}  // namespace tolvane
