// The simulated CAD reads name patterns as the CAD does, and fast enough for large drawings.
#include "sim/sim_cad_wildcard.h"

#include <gtest/gtest.h>

#include "sim/sim_cad.h"

namespace tolvane::sim {
namespace {

TEST(CadWildcardTest, EveryWildcardCharacterReadsAsTheCadReadsIt) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // Cases cover each special character. * matches any run, ? one character, # one digit
  // (full-width too), and @ one letter (kanji too). . matches one character that is neither letter
  // nor digit. A leading ~ negates, while ~ elsewhere is literal. [..] classes take ranges and ~,
  // an unclosed [ is literal, and a backquote escapes the next character. Commas separate trimmed
  // alternatives. Case is ignored, and an empty pattern matches nothing.
  const Case cases[] = {
      {"*", "WALL", true},
      {"w*", "Wall", true},
      {"W*L", "WALLS", false},
      {"*A*B", "XAYAZB", true},
      {"*A*B", "XAYAZ", false},
      {"W?LL", "WALL", true},
      {"W?LL", "WLL", false},
      {"A#", "A1", true},
      {"A#", "A１", true},
      {"A#", "AB", false},
      {"@1", "b1", true},
      {"@1", "壁1", true},
      {"@1", "11", false},
      {"@1", "-1", false},
      {"A.B", "A-B", true},
      {"A.B", "A　B", true},
      {"A.B", "A1B", false},
      {"A.B", "AxB", false},
      {"~W*", "DOOR", true},
      {"~W*", "wall", false},
      {"A~", "A~", true},
      {"[AB]1", "b1", true},
      {"[AB]1", "C1", false},
      {"[a-c]X", "Bx", true},
      {"[a-c]X", "DX", false},
      {"[~a-c]X", "BX", false},
      {"[~a-c]X", "DX", true},
      {"[]A]", "]", true},
      {"[A-]", "-", true},
      {"[`]]", "]", true},
      {"[A", "[A", true},
      {"A`*", "A*", true},
      {"A`*", "AB", false},
      {"`~W", "~W", true},
      {"`#", "#", true},
      {"`#", "1", false},
      {"A`,B", "A,B", true},
      {"A`,B", "A", false},
      {"WALL,door", "DOOR", true},
      {"WALL, DOOR ", "DOOR", true},
      {"WALL,,", "WALL", true},
      {"~A*,B*", "BX", true},
      {"A` ", "A ", true},
      {"A-Z", "A-Z", true},
      {"A-Z", "B", false},
      {"", "WALL", false},
  };
  // The failing pattern and name go into the message.
  for (const Case& c : cases) {
    EXPECT_EQ(CadWildcard(c.pattern).Matches(c.name), c.matches)
        << "\"" << c.pattern << "\" on \"" << c.name << "\"";
  }
}

TEST(CadWildcardTest, ManyRunsOnALongNameDoNotSearchEveryWayOfSplittingIt) {
  // A search through every split of 200 characters among ten "*" would never end.
  std::string name(200, 'A');
  // Ten A's need only ten characters, so 200 A's satisfy the second pattern, while the trailing C
  // of the first can never match; both must still return quickly.
  EXPECT_FALSE(CadWildcard("*A*A*A*A*A*A*A*A*A*A*C").Matches(name));
  EXPECT_TRUE(CadWildcard("*A*A*A*A*A*A*A*A*A*A*A").Matches(name));
}

TEST(CadWildcardTest, AListIsPartedAtCommasThatAreNotTakenLiterally) {
  // Blanks around entries and empty entries are dropped. An escaped comma or blank stays in its
  // entry together with its backquote.
  EXPECT_EQ(SplitPatterns(" WALL , A`,B,, `  ,~D*"),
            (std::vector<std::string>{"WALL", "A`,B", "` ", "~D*"}));
}

TEST(CadWildcardTest, TheLayerOptionsListAndReportByThePatternsOfAList) {
  SimCad cad;
  for (const char* name : {"WALL1", "WALL2", "DOOR", "A,B", "壁"}) {
    CadLayer layer;
    layer.name = name;
    cad.AddLayer(layer);
  }
  // Layers matched by the digit pattern and by the escaped comma go off; the pattern that matches
  // nothing is reported by its own text.
  cad.Post("-LAYER OFF WALL#,A`,B,MISSING*^M");
  EXPECT_FALSE(cad.FindLayer("WALL1")->on);
  EXPECT_FALSE(cad.FindLayer("WALL2")->on);
  EXPECT_FALSE(cad.FindLayer("A,B")->on);
  EXPECT_TRUE(cad.FindLayer("DOOR")->on);
  EXPECT_EQ(cad.History().back(), "画層 \"MISSING*\" は見つかりません。");
  // Still in -LAYER, ? lists names not starting with d or w in either case, so 0, A,B and 壁 are
  // listed.
  cad.Post("? ~[dw]*^M");
  const std::vector<std::string>& history = cad.History();
  ASSERT_GE(history.size(), 5u);
  EXPECT_EQ(history.back(), "現在の画層: \"0\"");
  // Those three listing lines sit between the header and the current-layer line.
  EXPECT_EQ(history[history.size() - 4].substr(0, 3), "\"0\"");
  EXPECT_EQ(history[history.size() - 3].substr(0, 5), "\"A,B\"");
  EXPECT_EQ(history[history.size() - 2].substr(0, 5), "\"壁\"");
}

TEST(CadWildcardTest, TenThousandLayersAreListedWholeAndInOrder) {
  constexpr int kLayers = 10000;
  SimCad cad;
  // Layers are added in reverse, so the listed order cannot come from insertion order.
  for (int number = kLayers; number >= 1; --number) {
    CadLayer layer;
    layer.name = "L" + std::to_string(number);
    cad.AddLayer(layer);
  }
  size_t before = cad.History().size();
  cad.Post("-LAYER ? *^M^M");
  const std::vector<std::string>& history = cad.History();
  // Three answered prompts, the header, "0" and every other layer, the current layer, and the
  // option prompt left with Enter.
  ASSERT_EQ(history.size() - before, kLayers + 7u);
  EXPECT_EQ(history[before + 4].substr(0, 3), "\"0\"");
  // Names sort as text, so L10 follows L1 and L9999 comes last.
  EXPECT_EQ(history[before + 5].substr(0, 4), "\"L1\"");
  EXPECT_EQ(history[before + 6].substr(0, 5), "\"L10\"");
  EXPECT_EQ(history[before + 4 + kLayers].substr(0, 7), "\"L9999\"");
}

}  // namespace
}  // namespace tolvane::sim
