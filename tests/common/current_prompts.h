// Prompts as current releases of the CAD print them (full-width katakana; the running command's
// name before the prompt where the command line shows it), with the state each gives and the
// keywords of its option list. The tests read every line also in the older releases' half-width
// katakana and with full-width brackets, which must make no difference.
#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "base/text_width.h"
#include "cadlink/prompt_state.h"

namespace tolvane::testing {

// One prompt as printed, with the kind ClassifyPrompt must give it.
struct CurrentPrompt {
  const char* prompt;
  PromptKind kind;
  std::vector<std::string> keywords;  // what a click on each option sends, in order
};

// The table is built once, as a function-local static, and returned by reference, so every caller
// shares it; C++11 makes that first initialisation thread-safe.
inline const std::vector<CurrentPrompt>& CurrentPrompts() {
  using K = PromptKind;
  // The same prompt appears with and without the command name, under an underscore name, and with
  // and without blanks around numbers and before the bracket, so none of these may change the
  // kind. Option lists in brackets stay point specifying or object selecting, while yes/no
  // questions, ZOOM, name lists and "参照する角度" stay not handled.
  static const std::vector<CurrentPrompt> prompts = {
      {"コマンド:", K::CommandWaiting, {}},
      {"LINE 1 点目を指定:", K::PointSpecifying, {}},
      {"_line 1 点目を指定:", K::PointSpecifying, {}},
      {"1点目を指定:", K::PointSpecifying, {}},
      {"LINE 次の点を指定 または [元に戻す(U)]:", K::PointSpecifying, {"U"}},
      {"次の点を指定または[元に戻す(U)]:", K::PointSpecifying, {"U"}},
      {"LINE 次の点を指定 または [閉じる(C)/元に戻す(U)]:", K::PointSpecifying, {"C", "U"}},
      {"PLINE 始点を指定:", K::PointSpecifying, {}},
      {"PLINE 次の点を指定 または [円弧(A)/2分の1幅(H)/長さ(L)/元に戻す(U)/幅(W)]:",
       K::PointSpecifying, {"A", "H", "L", "U", "W"}},
      {"CIRCLE 円の中心点を指定 または [3 点(3P)/2 点(2P)/接、接、半(T)]:", K::PointSpecifying,
       {"3P", "2P", "T"}},
      {"_circle 円の中心点を指定 または [2 点(2P)/3 点(3P)/接,接,半(TTR)]:", K::PointSpecifying,
       {"2P", "3P", "TTR"}},
      {"CIRCLE 円の半径を指定 または [直径(D)] <10.0000>:", K::PointSpecifying, {"D"}},
      {"円の直径を指定 <0.000>:", K::PointSpecifying, {}},
      {"_arc 円弧の始点を指定 または [中心(C)]:", K::PointSpecifying, {"C"}},
      {"ARC 円弧の 2 点目を指定 または [中心(C)/終点(E)]:", K::PointSpecifying, {"C", "E"}},
      {"円弧の終点を指定 または [角度(A)/弦の長さ(L)]:", K::PointSpecifying, {"A", "L"}},
      {"RECTANG 一方のコーナーを指定 または [面取り(C)/高度(E)/フィレット(F)/厚さ(T)/幅(W)]:",
       K::PointSpecifying, {"C", "E", "F", "T", "W"}},
      {"RECTANG もう一方のコーナーを指定 または [面積(A)/寸法(D)/回転(R)]:", K::PointSpecifying,
       {"A", "D", "R"}},
      {"TRIM トリムするオブジェクトを選択 または [境界エッジ(B)/交差(C)/モード(O)/投影モード(P)/削除(R)]:",
       K::ObjectSelecting, {"B", "C", "O", "P", "R"}},
      {"トリムするオブジェクトを選択 または [投影モード(P)/エッジ(E)/元に戻す(U)]:",
       K::ObjectSelecting, {"P", "E", "U"}},
      {"EXTEND 延長するオブジェクトを選択 または [境界エッジ(B)/交差(C)/モード(O)/投影モード(P)]:",
       K::ObjectSelecting, {"B", "C", "O", "P"}},
      {"FILLET 最初のオブジェクトを選択 または [元に戻す(U)/ポリライン(P)/半径(R)/トリム(T)/複数(M)]:",
       K::ObjectSelecting, {"U", "P", "R", "T", "M"}},
      {"FILLET 2 つ目のオブジェクトを選択 または Shift を押しながら選択して角を作成 または [半径(R)]:",
       K::ObjectSelecting, {"R"}},
      {"CHAMFER 1 本目の線を選択 または [元に戻す(U)/ポリライン(P)/距離(D)/角度(A)/トリム(T)/方式(E)/複数(M)]:",
       K::ObjectSelecting, {"U", "P", "D", "A", "T", "E", "M"}},
      {"2 本目の線を選択:", K::ObjectSelecting, {}},
      {"OFFSET オフセット距離を指定 または [通過点(T)/消去(E)/画層(L)] <通過点>:",
       K::PointSpecifying, {"T", "E", "L"}},
      {"OFFSET オフセットするオブジェクトを選択 または [終了(E)/元に戻す(U)] <終了>:",
       K::ObjectSelecting, {"E", "U"}},
      {"MOVE オブジェクトを選択:", K::ObjectSelecting, {}},
      {"MOVE 基点を指定 または [オフセット(D)] <オフセット>:", K::PointSpecifying, {"D"}},
      {"COPY 2 点目を指定 または [配列複写(A)/終了(E)/元に戻す(U)] <終了>:", K::PointSpecifying,
       {"A", "E", "U"}},
      {"ROTATE 回転角度を指定 または [コピー(C)/参照(R)] <0>:", K::PointSpecifying, {"C", "R"}},
      {"回転角度を入力 または [コピー(C)/参照(R)] <0>:", K::PointSpecifying, {"C", "R"}},
      {"参照する角度 <0>:", K::NotHandled, {}},
      {"SCALE 尺度を指定 または [コピー(C)/参照(R)]:", K::PointSpecifying, {"C", "R"}},
      {"MIRROR 対称軸の 1 点目を指定:", K::PointSpecifying, {}},
      {"MIRROR 元のオブジェクトを消去しますか? [はい(Y)/いいえ(N)] <いいえ>:", K::NotHandled,
       {"Y", "N"}},
      {"STRETCH 基点を指定 または [オフセット(D)] <オフセット>:", K::PointSpecifying, {"D"}},
      {"ZOOM 窓の端点を指定、尺度(nX または nXP)を入力、または "
       "[全体(A)/中心(C)/ダイナミック(D)/範囲(E)/前画面(P)/倍率(S)/窓(W)/オブジェクト(O)] <リアルタイム>:",
       K::NotHandled, {"A", "C", "D", "E", "P", "S", "W", "O"}},
      {"TEXT 文字列の始点を指定 または [位置合わせオプション(J)/文字スタイル変更(S)]:",
       K::PointSpecifying, {"J", "S"}},
      {"用紙上の高さを指定 <2.5000>:", K::PointSpecifying, {}},
      {"DIMLINEAR 1 本目の寸法補助線の起点を指定 または <オブジェクトを選択>:", K::PointSpecifying,
       {}},
      {"DIMLINEAR 寸法線の位置を指定 または [マルチテキスト(M)/寸法値(T)/寸法値角度(A)/水平(H)/垂直(V)/回転(R)]:",
       K::PointSpecifying, {"M", "T", "A", "H", "V", "R"}},
      {"DIM:", K::Dimensioning, {}},
      {"-LAYER オプションを入力 [?/作成(M)/設定(S)/新規作成(N)/名前変更(R)/オン(ON)/オフ(OFF)/色(C)/"
       "線種(L)/線の太さ(LW)/透過性(TR)/マテリアル(MAT)/印刷(P)/フリーズ(F)/フリーズ解除(T)/ロック(LO)/"
       "ロック解除(U)/状態(A)/説明(D)/調整(E)]:",
       K::OptionInput,
       {"?", "M", "S", "N", "R", "ON", "OFF", "C", "L", "LW", "TR", "MAT", "P", "F", "T", "LO", "U",
        "A", "D", "E"}},
      {"-LAYER 一覧表示する画層名を入力 <*>:", K::NotHandled, {}},
      {"ポリラインに変更しますか? <Y>", K::NotHandled, {}},
      {">> 図形を選択 MID スナップ:", K::ObjectSelecting, {}},
      {"透過性 (指定値)% の名前リストを入力 <0>:", K::NotHandled, {}},
  };
  return prompts;
}

// A prompt as printed, in the older releases' half-width katakana, and with full-width brackets,
// parentheses, slashes and colons.
inline std::vector<std::string> WidthForms(const std::string& prompt) {
  // Returns three forms in a fixed order: as printed, katakana narrowed by HalfWidthKatakana, and
  // ASCII punctuation widened. The widened form keeps full-width katakana, so no form combines
  // both changes.
  std::string wide = prompt;
  // Each ASCII mark is swapped for its full-width twin; none of the full-width marks contains an
  // ASCII one, so the order of the swaps does not matter.
  for (const auto& [ascii, fullWidth] : {std::pair{"[", "［"}, {"]", "］"}, {"(", "（"},
                                         {")", "）"}, {"/", "／"}, {":", "："}}) {
    wide = Replace(wide, ascii, fullWidth);
  }
  return {prompt, HalfWidthKatakana(prompt), wide};
}

}  // namespace tolvane::testing
