/*
 * Backs the entry dialog for one screen-menu line. The constructor reads the line's fields and
 * lists the other pages as jump targets; Browse copies a chosen file into the common folder under
 * a timestamp name; Ok writes the fields back into the grid; Cancel removes a file browsed but not
 * kept. fileTag_ holds the line's file name as loaded, so HasBrowsedFile tells a copy made in this
 * dialog from the line's own file. The two help texts are joined with CRLF for the dialog.
 */
#include "toolbox/screen_menu_entry.h"

#include "base/path.h"
#include "base/text.h"
#include "core/app.h"
#include "core/guard.h"
#include "macro/shell_runner.h"
#include "toolbox/cad_messages.h"
#include "toolbox/screen_menu.h"

namespace tolvane {
namespace {

constexpr char kPipeInName[] = "コマンド名にパイプ文字「|」は使えません。";
constexpr char kTemplateScript[] = "Template.vbs";
constexpr char kLineEnd[] = "\r\n";

std::string Flag(bool on) { return on ? "1" : "0"; }

}  // namespace

std::string ScreenMenuCommandHelp() {
  static const std::vector<std::string> kLines = {
      "※DIESELマクロは使用出来ません。替わりに埋め込みスクリプトが使用出来ます。",
      "現在、埋め込みスクリプトのドキュメントはありません。サポート掲示板にご質問下さい。",
      "書式①：$WAIT(\"待機プロンプトリスト\")",
      "書式②：$CASE(\"待機プロンプトリスト\",\"送信文字列リスト\")",
      "書式③：$FOR(\"最大繰り返し回数\") ～ $NEXT()",
      "書式④：$SENDKEYS(\"キーコード文字列\")",
      "書式⑤：$REPEAT()",
      "$REPEAT()はTolvaneが最後に送信したコマンドを繰り返します。最後のコマンドとして保存されるのは"
      "^Cまたは_で始まるAutoCADコマンドか登録ファイルを実行した場合です。"};
  return Join(kLines, kLineEnd);
}

std::string ScreenMenuFileHelp(const std::string& commonFolder) {
  const std::string paragraph = std::string(kLineEnd) + kLineEnd;
  return "※このダイアログを閉じて、スクリーンメニューにファイルを直接ドロップしても登録出来ます。" +
         paragraph +
         "※ファイル名が空白の状態で「OK」ボタンをクリックすると「Template.vbs」からコピーした後"
         "エディタで開きます。" +
         paragraph + "※登録ファイルおよびTemplate.vbsは「" + commonFolder + "」に格納されています。";
}

ScreenMenuEntry::ScreenMenuEntry(App& app, GridModel& grid, int row, int column,
                                 ScreenMenuEntryView& view)
    : app_(app), grid_(grid), row_(row), column_(column), view_(view) {
  MenuCellFields line = SmenuSplitCellData(grid_, row_, column_);
  fields_.name = Trim(grid_.Text(row_, column_));
  fields_.command = line[0];
  fields_.option = line[1] == "1" ? 1 : 0;
  fields_.fileName = line[2];
  fileTag_ = line[2];
  fields_.autoReturn = line[4] == "1";
  fields_.heading = line[5] == "1";
  // Entry 0 means no jump and the page being edited is left out: editing B with jump "C" among
  // pages A, B, C gives {kNoJump, A, C} and entry 2.
  fields_.jumpList = {kNoJump};
  for (int group = kFirstMenuColumn; group < grid_.Columns(); ++group) {
    if (group == column_) continue;
    fields_.jumpList.push_back(grid_.Text(0, group));
    // The first page of that name wins; when none matches the entry stays 0, no jump.
    if (grid_.Text(0, group) == line[3] && fields_.jumpEntry == 0) {
      fields_.jumpEntry = static_cast<int>(fields_.jumpList.size()) - 1;
    }
  }
}

bool ScreenMenuEntry::OkEnabled() const { return !Trim(fields_.name).empty(); }

bool ScreenMenuEntry::BrowseEnabled() const { return fields_.option == 1; }

bool ScreenMenuEntry::HasBrowsedFile() const {
  return !fields_.fileName.empty() && fields_.fileName != fileTag_;
}

std::string ScreenMenuEntry::SelectedJump() const {
  int entry = fields_.jumpEntry;
  // Entry 0 or one outside the list gives no jump.
  if (entry <= 0 || entry >= static_cast<int>(fields_.jumpList.size())) return "";
  return fields_.jumpList[static_cast<size_t>(entry)];
}

// Hidden so that a window of its own can come to the front, and shown again whatever it did.
template <typename Step>
void ScreenMenuEntry::HiddenDuring(Step step) {
  view_.Hide();
  RunGuarded(step);
  view_.Show();
}

void ScreenMenuEntry::Browse() {
  std::optional<std::string> chosen = view_.ChooseFile();
  if (!chosen) return;
  PathParts parts = SplitPath(*chosen);
  std::string newName = MakeTimestampName(app_) + "." + UCase(parts.extension);
  Files& files = app_.host.files;
  // Copied before the earlier copy goes, so that a failed copy (or the earlier copy chosen
  // again) changes nothing and the dialog never names a file that is gone.
  if (!files.Copy(*chosen, app_.CommonFolder + newName)) return;
  // Only a copy browsed earlier in this dialog is removed, never the line's own file.
  if (HasBrowsedFile()) files.Remove(app_.CommonFolder + fields_.fileName);
  fields_.fileName = newName;
  // The base name is taken only when no name has been typed.
  if (fields_.name.empty()) fields_.name = parts.baseName;
}

void ScreenMenuEntry::ChangeEditor() {
  HiddenDuring([&] { app_.subsystemWindows.ChooseScriptEditor(app_); });
}

bool ScreenMenuEntry::Ok() {
  // Enter reaches OK even while its button is disabled.
  if (!OkEnabled()) return false;
  std::string name = Trim(fields_.name);
  // The name stays in the grid's text, where "|" is refused.
  if (InStr(name, "|") > 0) {
    HiddenDuring([&] { WarnInCad(app_, kPipeInName); });
    view_.FocusName();
    return false;
  }
  MenuCellFields line = {fields_.command,  Flag(fields_.option == 1), fields_.fileName,
                         SelectedJump(),   Flag(fields_.autoReturn),  Flag(fields_.heading)};
  result_ = kEntryAccepted;
  Files& files = app_.host.files;
  // The line's old file gives way to one browsed in this dialog.
  if (HasBrowsedFile() && !fileTag_.empty()) files.Remove(app_.CommonFolder + fileTag_);
  // Run-file chosen with no file: a new script is copied from Template.vbs and opened for editing,
  // and the result 2 tells EditEntry to leave the focus with the editor.
  if (line[1] == "1" && line[2].empty()) {
    result_ = kEntryAcceptedWithNewScript;
    line[2] = MakeTimestampName(app_) + ".VBS";
    files.Copy(app_.CommonFolder + kTemplateScript, app_.CommonFolder + line[2]);
    ShellOpenFile(app_, app_.CommonFolder + line[2], kShowNormal, "edit");
  }
  // Headings are stored bold with the bare name, other lines with a leading space.
  grid_.SetText(row_, column_, fields_.heading ? name : " " + name);
  grid_.Cell(row_, column_).bold = fields_.heading;
  grid_.SetData(row_, column_, SmenuCatCellData(line));
  return true;
}

void ScreenMenuEntry::Cancel() {
  // A copy browsed but not accepted is removed; the line's own file stays.
  if (HasBrowsedFile()) app_.host.files.Remove(app_.CommonFolder + fields_.fileName);
}

}  // namespace tolvane
