// One table of private-profile cases, run against the portable implementation natively and against
// the system's functions under Wine, so both are known to agree.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvane::testing {

// A value written before the read; the writes are applied in list order.
struct ProfileWrite {
  std::string section;
  std::string key;
  std::string value;
};

// After applying writes, the case reads key from section into a buffer of size bytes;
// expectedCount is the returned count in bytes and expectedText the text read.
struct ProfileCase {
  std::string name;
  // The file before the case, UTF-8 with CR LF lines (stored in CP932); none: no file.
  std::optional<std::string> initial;
  std::vector<ProfileWrite> writes;
  std::string section;
  std::string key;
  // 1023 leaves room for at most 1022 bytes of text before the terminator, as the cut case shows.
  long size = 1023;
  long expectedCount = 0;
  std::string expectedText;
};

inline std::vector<ProfileCase> ProfileCases() {
  // One file holds the edge cases: an empty value, blanks around names and value, paired, single
  // and unpaired quotes, CP932 text, a repeated key, and a second section after a blank line.
  const std::string settings =
      "[Properties]\r\n"
      "TvUseSurgeKey=1\r\n"
      "TvEmpty=\r\n"
      "  TvSpaced  =   two words  \r\n"
      "TvQuoted=\"in quotes\"\r\n"
      "TvSingle='single'\r\n"
      "TvHalfQuote=\"open\r\n"
      "TvPrompt=ｺﾏﾝﾄﾞ:線分\r\n"
      "TvDup=first\r\n"
      "TvDup=second\r\n"
      "\r\n"
      "[Key1]\r\n"
      "A=LINE_\r\n";
  const std::string twoSections = "[A]\r\nk=1\r\n[B]\r\nk=2\r\n";
  // 1500 bytes, longer than the default buffer, forcing the cut at 1022.
  const std::string longValue(1500, 'x');
  // Each row gives name, initial file, writes, section, key, size, count and text in that order.
  // The counts are in CP932 bytes. "ｺﾏﾝﾄﾞ:線分" is five half-width katakana plus a colon (6) and two
  // double-byte kanji (4), giving 10. The round-trip value is 11 single bytes plus a full-width
  // bar (2) plus five double-byte characters (10), giving 21. Size 4 leaves 3 bytes, so "two
  // words" is cut to "two".
  return {
      {"missing file", std::nullopt, {}, "Properties", "TvUseSurgeKey", 1023, 0, ""},
      {"missing section", settings, {}, "Nothing", "TvUseSurgeKey", 1023, 0, ""},
      {"missing key", settings, {}, "Properties", "TvNothing", 1023, 0, ""},
      {"empty value", settings, {}, "Properties", "TvEmpty", 1023, 0, ""},
      {"plain value", settings, {}, "Properties", "TvUseSurgeKey", 1023, 1, "1"},
      {"names and value trimmed", settings, {}, "Properties", "TvSpaced", 1023, 9, "two words"},
      {"section and key any case", settings, {}, "PROPERTIES", "tvusesurgekey", 1023, 1, "1"},
      {"double quotes stripped", settings, {}, "Properties", "TvQuoted", 1023, 9, "in quotes"},
      {"single quotes stripped", settings, {}, "Properties", "TvSingle", 1023, 6, "single"},
      {"unpaired quote kept", settings, {}, "Properties", "TvHalfQuote", 1023, 5, "\"open"},
      {"CP932 text, counted in bytes", settings, {}, "Properties", "TvPrompt", 1023, 10,
       "ｺﾏﾝﾄﾞ:線分"},
      {"first of two equal keys", settings, {}, "Properties", "TvDup", 1023, 5, "first"},
      {"key of a later section", twoSections, {}, "B", "k", 1023, 1, "2"},
      {"trailing underscore kept", settings, {}, "Key1", "A", 1023, 5, "LINE_"},
      {"value cut to the size less one", "[S]\r\nk=" + longValue + "\r\n", {}, "S", "k", 1023,
       1022, std::string(1022, 'x')},
      {"small size", settings, {}, "Properties", "TvSpaced", 4, 3, "two"},
      // The count is the size less one even when the cut falls inside a double-byte character,
      // which is left out of the text.
      {"cut inside a double-byte character", "[S]\r\nk=線分線\r\n", {}, "S", "k", 4, 3, "線"},
      {"write in place", settings, {{"Properties", "TvUseSurgeKey", "0"}}, "Properties",
       "TvUseSurgeKey", 1023, 1, "0"},
      {"write in place keeps the next key", settings, {{"Properties", "TvEmpty", "now set"}},
       "Properties", "TvSpaced", 1023, 9, "two words"},
      {"write appends to its section", settings, {{"Key1", "B", "CIRCLE"}}, "Key1", "B", 1023, 6,
       "CIRCLE"},
      {"write keeps the section's other keys", settings, {{"Key1", "B", "CIRCLE"}}, "Key1", "A",
       1023, 5, "LINE_"},
      {"write adds a section", settings, {{"System", "TvShowHello", "1"}}, "System",
       "TvShowHello", 1023, 1, "1"},
      {"write creates the file", std::nullopt, {{"System", "TvShowHello", "1"}}, "System",
       "TvShowHello", 1023, 1, "1"},
      {"write by another case", settings, {{"properties", "TVUSESURGEKEY", "7"}}, "Properties",
       "TvUseSurgeKey", 1023, 1, "7"},
      {"CP932 round trip", std::nullopt, {{"ShortCmd", "01", "L|LINE ｜ |線分を描く"}}, "ShortCmd",
       "01", 1023, 21, "L|LINE ｜ |線分を描く"},
  };
}

}  // namespace tolvane::testing
