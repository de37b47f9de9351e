/*
 * Splits a command string into literal text and $NAME(...) functions, using 1-based positions as
 * the text helpers do. Quote state flips at each double quote, so "$", "(", ")" and "," inside
 * quotes are not syntax. ParseMacro rejects the whole command at the first bad function, so
 * nothing runs half-parsed. The argument text is kept raw; a function's handler later splits it
 * and checks each argument with CheckArgument.
 */
#include "macro/macro_parser.h"

#include <array>

#include "base/text.h"

namespace tolvane {
namespace {

constexpr std::array<const char*, 10> kFunctionNames = {
    "SENDKEYS", "CASE", "WAIT", "ENTER", "GETVAR", "FOR", "NEXT", "CALL", "CLAYER", "OPEN"};

bool IsFunctionName(const std::string& name) {
  for (const char* known : kFunctionNames) {
    if (name == known) return true;
  }
  return false;
}

bool CapturesLayer(const std::string& name, const std::string& argumentText) {
  // Quotes are removed and case is ignored, so both "clayer" and CLAYER count.
  return name == "GETVAR" && UCase(Replace(argumentText, "\"", "")) == "CLAYER";
}

}  // namespace

long FindUnquoted(std::string_view text, long start, std::string_view character) {
  bool quoted = false;
  long length = Len(text);
  // The scan runs up to and including the last character, 1-based.
  for (long at = start; at <= length; ++at) {
    std::string each = Mid(text, at, 1);
    if (each == "\"") {
      quoted = !quoted;
    } else if (!quoted && each == character) {
      return at;
    }
  }
  // 0 means "not found", since positions start at 1.
  return 0;
}

long FindClosingParenthesis(std::string_view text, long start) {
  bool quoted = false;
  // Depth starts at 1 for the "(" just before start. In "b(c))", scanning from 1, the inner ")"
  // drops the depth from 2 to 1 and the second ")" at 5 is returned.
  int depth = 1;
  long length = Len(text);
  for (long at = start; at <= length; ++at) {
    std::string each = Mid(text, at, 1);
    if (each == "\"") {
      quoted = !quoted;
    } else if (!quoted && each == "(") {
      ++depth;
    } else if (!quoted && each == ")") {
      if (depth == 1) return at;
      --depth;
    }
  }
  return 0;
}

void MacroArguments::SplitArguments(std::string_view argumentText) {
  list_.clear();
  long length = Len(argumentText);
  long position = 1;
  while (position <= length) {
    long comma = FindUnquoted(argumentText, position, ",");
    // Without a further comma, the last argument runs to the end. In "\"a,b\",c", the comma at 6
    // ends the first argument and "c" follows. A trailing comma adds no empty argument, and empty
    // text gives none at all.
    long end = comma == 0 ? length + 1 : comma;
    list_.push_back(Mid(argumentText, position, end - position));
    position = end + 1;
  }
}

bool MacroArguments::CheckArgument(long index, const std::string& name, bool mustBeQuoted,
                                  const MacroMessage& show) {
  std::string prefix = "埋め込みスクリプト $" + name + " の第" + std::to_string(index);
  if (Count() < index) {
    show(prefix + " 引数は省略出来ません。", kArgumentMessageTitle);
    return false;
  }
  // Taken by reference so the quote removal is stored for operator[].
  std::string& argument = list_[index - 1];
  if (mustBeQuoted && (Left(argument, 1) != "\"" || Right(argument, 1) != "\"")) {
    show(prefix + " 引数はダブルクォーテションで囲われていなければいけません。",
         kArgumentMessageTitle);
    return false;
  }
  // Every quote is removed, inner ones too.
  argument = Replace(argument, "\"", "");
  return true;
}

std::optional<ParsedMacro> ParseMacro(const std::string& command, const std::string& title,
                                      const MacroMessage& show) {
  ParsedMacro parsed;
  long length = Len(command);
  long position = 1;
  while (position <= length) {
    long dollar = FindUnquoted(command, position, "$");
    if (dollar == 0) break;
    // The "(" search ignores quotes; the name is everything between "$" and the first "(".
    long open = InStr(command, "(", dollar + 1);
    if (open == 0) {
      show("埋め込みスクリプトの左括弧がありません。[" + std::to_string(dollar) + "文字目の$]",
           title);
      return std::nullopt;
    }
    std::string name = UCase(Mid(command, dollar + 1, open - dollar - 1));
    if (name == "REPEAT") {
      show("埋め込みスクリプト $REPEAT はコマンドの先頭にしか使えません。", title);
      return std::nullopt;
    }
    if (!IsFunctionName(name)) {
      show("$" + name + " は無効な埋め込みスクリプト名です。", title);
      return std::nullopt;
    }
    long close = FindClosingParenthesis(command, open + 1);
    if (close == 0) {
      show("埋め込みスクリプト $" + name + " の右括弧がありません。", title);
      return std::nullopt;
    }
    std::string argumentText = Mid(command, open + 1, close - open - 1);
    if (CapturesLayer(name, argumentText)) parsed.layerCaptured = true;
    // Only a non-empty text before the function becomes a piece.
    if (dollar > position) parsed.pieces.push_back({Mid(command, position, dollar - position), "", false});
    parsed.pieces.push_back({name, argumentText, true});
    position = close + 1;
  }
  // The text after the last function, when any.
  if (position <= length) parsed.pieces.push_back({Mid(command, position), "", false});
  return parsed;
}

}  // namespace tolvane
