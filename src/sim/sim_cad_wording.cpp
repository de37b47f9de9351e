/*
 * Maps the older-release wording that the simulated commands use onto what a given release prints.
 * The older release gets the text unchanged. A current release gets its replacement from a fixed
 * table of reworded prompts, or otherwise the text passed through FoldWidth.
 */
#include "sim/sim_cad_wording.h"

#include <map>

#include "base/text_width.h"

namespace tolvane::sim {
namespace {

constexpr char kCurrentIdlePrompt[] = "コマンド:";

// The prompts whose words changed between the releases, older form first.
const std::map<std::string_view, std::string_view>& CurrentWording() {
  // Keys must equal the older wording exactly, byte for byte. The table is a function-local
  // static, so it is built once, on first use.
  static const std::map<std::string_view, std::string_view> kWording = {
      {"円の中心点を指定 または [3点(3P)/2点(2P)/接、接、半(T)]:",
       "円の中心点を指定 または [3 点(3P)/2 点(2P)/接、接、半(T)]:"},
      {"回転角度を入力 または [コピー(C)/参照(R)] <0>:",
       "回転角度を指定 または [コピー(C)/参照(R)] <0>:"},
      {"ウィンドウの隅を指定、倍率を入力 (nX または nXP)、または "
       "[全体(A)/中心(C)/ダイナミック(D)/範囲(E)/前画面(P)/倍率(S)/窓(W)/オブジェクト(O)] "
       "<リアルタイム>:",
       "窓の端点を指定、尺度(nX または nXP)を入力、または "
       "[全体(A)/中心(C)/ダイナミック(D)/範囲(E)/前画面(P)/倍率(S)/窓(W)/オブジェクト(O)] "
       "<リアルタイム>:"},
      {"ｵﾌﾟｼｮﾝを入力 [?/作成(M)/設定(S)/新規作成(N)/オン(ON)/オフ(OFF)/色(C)/線種(L)/"
       "線の太さ(LW)/印刷(P)/フリーズ(F)/フリーズ解除(T)/ロック(LO)/ロック解除(U)/状態(A)]:",
       "オプションを入力 [?/作成(M)/設定(S)/新規作成(N)/名前変更(R)/オン(ON)/オフ(OFF)/色(C)/"
       "線種(L)/線の太さ(LW)/透過性(TR)/マテリアル(MAT)/印刷(P)/フリーズ(F)/フリーズ解除(T)/"
       "ロック(LO)/ロック解除(U)/状態(A)/説明(D)/調整(E)]:"},
  };
  return kWording;
}

}  // namespace

std::string IdlePromptOf(CadRelease release) {
  // Every release other than Older gets the current idle prompt.
  return release == CadRelease::Older ? kIdlePrompt : kCurrentIdlePrompt;
}

std::string PromptAsPrinted(CadRelease release, std::string_view written) {
  if (release == CadRelease::Older) return std::string(written);
  // A table hit is returned as written and not passed through FoldWidth, so every replacement must
  // already be in the current release's form.
  auto reworded = CurrentWording().find(written);
  if (reworded != CurrentWording().end()) return std::string(reworded->second);
  return FoldWidth(written);
}

}  // namespace tolvane::sim
