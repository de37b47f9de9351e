/*
 * Tests for EditorSelect, the dialog that picks the editor's path. It opens with the path held in
 * settings. Ok trims the typed text and stores it both in memory and in the local file. Browse
 * replaces the text only when the chooser returns a file, and the explanation text is checked line
 * by line.
 */
#include "dialogs/editor_select.h"

#include <gtest/gtest.h>

#include "common/cad_scenario.h"
#include "dialogs/fake_dialog_views.h"

namespace tolvane {
namespace {

using testing::kLocalIni;

class EditorSelectTest : public ::testing::Test {
 protected:
  EditorSelectTest() {
    scenario_.StartProgram();
    // Set after StartProgram so it overrides whatever the start loaded, and so each test can tell
    // the dialog's value from this one.
    Program().settings.TvEditorPath = "C:\\Tools\\old.exe";
  }

  App& Program() { return scenario_.Program(); }
  std::string StoredPath() {
    std::string path;
    // Ok writes this key to the local file, so the local file is read here rather than the default
    // one.
    Program().ini.ReadIni(kPropertiesSection, "TvEditorPath", path, kLocalIni);
    return path;
  }

  testing::CadScenario scenario_;
  testing::FakePropertiesView chooser_;
};

TEST_F(EditorSelectTest, OpensWithTheEditorInMemoryAndStoresTheTrimmedPath) {
  // Two passes on one fixture: the second pass's check at construction shows that the dialog opens
  // with the trimmed path the first pass stored.
  for (const char* typed : {"  C:\\Program Files\\Editor\\edit.exe ", ""}) {
    EditorSelect select(Program(), chooser_);
    EXPECT_EQ(select.FileName(), Program().settings.TvEditorPath);
    select.FileName() = typed;
    select.Ok();
    EXPECT_EQ(Program().settings.TvEditorPath, Trim(typed)) << typed;
    EXPECT_EQ(StoredPath(), Trim(typed)) << typed;
  }
  // Stored empty, not removed: scripts then open with the shell's own "edit".
  EXPECT_NE(InStr(scenario_.Machine().ReadText(kLocalIni), "\r\nTvEditorPath=\r\n"), 0);
}

TEST_F(EditorSelectTest, BrowseReplacesThePathAndCancelChangesNothing) {
  const std::string before = scenario_.Machine().ReadText(kLocalIni);
  EditorSelect select(Program(), chooser_);
  // Only one answer is queued, so the second Browse finds the queue empty, is cancelled and must
  // keep the first answer.
  chooser_.files = {"C:\\Tools\\サクラ\\sakura.exe"};
  select.Browse();
  EXPECT_EQ(select.FileName(), "C:\\Tools\\サクラ\\sakura.exe");
  select.Browse();
  EXPECT_EQ(select.FileName(), "C:\\Tools\\サクラ\\sakura.exe");
  // A cancelled browse is still a request, so both are recorded.
  ASSERT_EQ(chooser_.fileRequests.size(), 2u);
  EXPECT_EQ(chooser_.fileRequests[0].title, "ファイルを選択");
  EXPECT_EQ(chooser_.fileRequests[0].filter, "アプリケーション (*.EXE)|*.EXE");
  EXPECT_EQ(chooser_.fileRequests[0].initialName, "");
  // The dialog cancelled: Ok never runs.
  EXPECT_EQ(Program().settings.TvEditorPath, "C:\\Tools\\old.exe");
  // Browse alone leaves the local file byte for byte as it was.
  EXPECT_EQ(scenario_.Machine().ReadText(kLocalIni), before);
}

TEST(EditorSelectExplanationTest, ThreeLinesEndingWithTheEmptyPathsMeaning) {
  // Three lines means exactly two CRLF separators and no trailing one.
  std::vector<std::string> lines = Split(EditorSelectExplanation(), "\r\n");
  ASSERT_EQ(lines.size(), 3u);
  // A nonzero position means the text occurs somewhere in the first line.
  EXPECT_NE(InStr(lines[0], "決して「Open」アクションを変更しないで下さい。"), 0);
  EXPECT_EQ(lines[2], "尚、空白にした場合は標準のテキストエディタ（通常はメモ帳）で編集します。");
}

}  // namespace
}  // namespace tolvane
