/*
 * Backs the editor-selection dialog. It starts from the editor path held in settings and lets a
 * file chooser replace it. On OK it stores the trimmed path in memory and in the local settings
 * file.
 */
#include "dialogs/editor_select.h"

#include "base/text.h"
#include "core/app.h"

namespace tolvane {
namespace {

constexpr char kFileTitle[] = "ファイルを選択";
constexpr char kFileFilter[] = "アプリケーション (*.EXE)|*.EXE";

}  // namespace

std::string EditorSelectExplanation() {
  return "エクスプローラのメニューから「ツール→フォルダオプション→ファイルタイプ（98系はファイルの"
         "種類）」で関連付けを変更することも出来ますが、"
         "決して「Open」アクションを変更しないで下さい。変更するのは「Edit」アクションです。\r\n"
         "自信の無い方は関連付けの変更はせずに、下記の「参照」ボタンを押してお好みのテキストエディ"
         "タ"
         "を指定して下さい。\r\n"
         "尚、空白にした場合は標準のテキストエディタ（通常はメモ帳）で編集します。";
}

EditorSelect::EditorSelect(App& app, FileChooser& chooser)
    : app_(app), chooser_(chooser), fileName_(app.settings.TvEditorPath) {}

void EditorSelect::Browse() {
  // A file that does not exist may still be picked, because the chooser is not asked to require
  // one.
  if (std::optional<std::string> chosen = chooser_.ChooseFile(
          {.title = kFileTitle, .filter = kFileFilter, .initialName = "", .mustExist = false})) {
    fileName_ = *chosen;
  }
}

void EditorSelect::Ok() {
  app_.settings.TvEditorPath = Trim(fileName_);
  app_.ini.WriteIni(kPropertiesSection, "TvEditorPath", app_.settings.TvEditorPath,
                    app_.LocalIniPath);
}

}  // namespace tolvane
