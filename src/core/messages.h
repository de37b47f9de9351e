// Texts of the start-up messages.
#pragma once

#include <string>

namespace tolvane::messages {

inline constexpr char kProductName[] = "Tolvane";
inline constexpr char kComponentProgId[] = "Halyard.Body";
inline constexpr char kLowestComponentVersion[] = "310";
inline constexpr char kHomePageUrl[] = "https://www.tolvane.jp/";

inline constexpr char kComponentTooOld[] =
    "Tolvaneの動作には、Halyard3.1.0以上が必要です。\r\n"
    "ホームページから最新版をダウンロードして下さい。\r\n"
    "今すぐホームページをブラウザで開きますか？";

inline constexpr char kComponentNotRegistered[] =
    "Halyard.DLLがシステムに正しく登録されていません。\r\n"
    "Halyardを再インストールしてみて下さい。\r\n"
    "今すぐホームページをブラウザで開きますか？\r\n"
    "\r\n"
    "エラー詳細：";

// The line added to kComponentNotRegistered when the component is registered only for the other
// bitness: the build of Tolvane that can use it.
inline std::string ComponentOfOtherBitnessRemedy(int registeredBits) {
  return "\r\n\r\nこのコンピューターのHalyard.DLLは" + std::to_string(registeredBits) +
         "ビット版だけが登録されています。" + (registeredBits == 32 ? "x86" : "x64") +
         "版のTolvaneを使って下さい。";
}

inline constexpr char kFirstRunGreeting[] =
    "この度はTolvaneをインストールして頂き、誠にありがとうございます。\r\n"
    "今後の動作を確実にするためにキーマッピングの実行をお奨めします。\r\n"
    "今すぐキーマッピングを実行しますか？\r\n"
    "\r\n"
    "※キーマッピングはTolvaneメニューから「設定→キーボード」でいつでも実行することが出来ます。";

inline constexpr char kScriptControlMissing[] =
    "Windows Script Controlがインストールされていないか、システムに正しく登録されていません。\r\n"
    "Readme.txtの内容に従ってWindows Script Controlをインストールして下さい。\r\n"
    "※プログラムの起動は続行しますが、コマンドライン計算機能は使えません。";

}  // namespace tolvane::messages
