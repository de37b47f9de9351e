#include "core/file_troubles.h"

#include "base/text.h"

namespace tolvane {
namespace {

constexpr char kCannotRead[] = "」を読み込めませんでした。\r\n";
constexpr char kNotOverwritten[] =
    "\r\n\r\n内容を失わないよう、今回はこのファイルに書き込みません。"
    "原因を取り除いてから、Tolvaneを再起動して下さい。";
constexpr char kCannotWrite[] = "」に書き込めませんでした。\r\n";
constexpr char kChangesLost[] =
    "\r\n\r\n変更はファイルに保存されていないため、次回の起動時には失われます。";

}  // namespace

std::string FileErrorReason(FileError error) {
  switch (error) {
    case FileError::None: return "";
    case FileError::Missing: return "ファイルまたはフォルダーが見つかりません。";
    case FileError::Unreachable: return "フォルダーが見つからないか、接続できません。";
    case FileError::AccessDenied: return "アクセスが拒否されました。";
    case FileError::ReadOnly: return "ファイルまたはディスクが読み取り専用です。";
    case FileError::InUse: return "他のプログラムがファイルを使用中です。";
    case FileError::DiskFull: return "ディスクの空き容量が不足しています。";
    case FileError::Other: break;
  }
  return "ディスクまたはネットワークでエラーが発生しました。";
}

std::string CannotReadFileText(const std::string& path, FileError error) {
  return "「" + path + kCannotRead + FileErrorReason(error);
}

std::string CannotWriteFileText(const std::string& path, FileError error) {
  return "「" + path + kCannotWrite + FileErrorReason(error);
}

void FileTroubles::CannotRead(const std::string& path, FileError error) {
  TellOnce(Trouble::Read, path, CannotReadFileText(path, error) + kNotOverwritten);
}

void FileTroubles::CannotWrite(const std::string& path, FileError error) {
  TellOnce(Trouble::Write, path, CannotWriteFileText(path, error) + kChangesLost);
}

void FileTroubles::TellOnce(Trouble trouble, const std::string& path, const std::string& text) {
  // Windows paths name the same file whatever their letter case.
  if (!told_.insert({trouble, UCase(path)}).second) return;
  ui_.MessageBox(text, title_, mb::kExclamation);
}

}  // namespace tolvane
