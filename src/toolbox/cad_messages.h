// The palettes' questions and warnings, shown by the CAD's component above the CAD with the
// program's title.
#pragma once

#include <string>

namespace tolvane {

struct App;

// The questions the layer palette and the screen menu share.
inline constexpr char kPasteOverData[] =
    "貼り付け先には既にデータが存在します。\r\n内容を上書きしてもよろしいですか？";
inline constexpr char kLastLineHoldsData[] =
    "最終行にはデータが存在します。\r\n最終行のデータが消えますが、実行してもよろしいですか？";
inline constexpr char kLineHoldsData[] =
    "選択行にはデータが存在します。\r\n選択行のデータが消えますが、実行してもよろしいですか？";
inline constexpr char kGroupNameTaken[] = "同じ名称のグループが既に存在します。";
inline constexpr char kLastGroupStays[] = "最後のグループは削除出来ません。";

// OK and Cancel with the exclamation mark: true for OK.
bool ConfirmInCad(App& app, const std::string& text);
void WarnInCad(App& app, const std::string& text);

}  // namespace tolvane
