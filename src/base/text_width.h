// The CAD prints the same text in more than one character width: older releases wrote their
// katakana half-width ("ｺﾏﾝﾄﾞ:"), current ones write it full-width ("コマンド:"), and full-width
// forms of ASCII ("：", "［") turn up beside the plain ones. Text read from the CAD is compared in
// one folded form, on both sides; text sent to the CAD is never folded.
#pragma once

#include <string>
#include <string_view>

namespace tolvane {

// Half-width katakana (with their voiced marks) made full-width, full-width ASCII forms made
// ASCII, the ideographic blank made a blank. Everything else is left as it is.
std::string FoldWidth(std::string_view text);

// Full-width katakana (a voiced one as its letter and mark) and the long-vowel mark made
// half-width, as the older releases print them. Everything else is left as it is.
std::string HalfWidthKatakana(std::string_view text);

// Whether two texts read the same once folded.
bool SameWidthBlind(std::string_view a, std::string_view b);

// Whether one character folds to the given ASCII character ("[" and "［" both give '[').
bool FoldsTo(char32_t character, char ascii);

}  // namespace tolvane
