/*
 * Names the loop counters and the $GETVAR variables of a generated script. ScriptVariableFor
 * upper-cases a system variable's name and keeps it only when it has a plain shape, is not
 * reserved and cannot equal any loop name; otherwise every such variable shares one fallback name.
 */
#include "macro/script_variable.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/text.h"

namespace tolvane {
namespace {

constexpr char kFallback[] = "SysVar";
constexpr int kLetters = 26;
constexpr std::string_view kLoopPrefix = "LOOP";

// Keywords, built-in functions and constants of VBScript, and the script's own names; sorted.
constexpr std::array<std::string_view, 132> kTaken = {
    "ABS", "ACAD", "AND", "ARR", "ARRAY", "ASC", "ATN", "CALL", "CASE", "CBOOL", "CBYTE", "CCUR",
    "CDATE", "CDBL", "CHR", "CINT", "CLASS", "CLNG", "CONST", "COS", "CREATEOBJECT", "CSNG",
    "CSTR", "DATE", "DATEADD", "DATEDIFF", "DATEPART", "DATESERIAL", "DATEVALUE", "DAY", "DIM",
    "DO", "EACH", "ELSE", "ELSEIF", "EMPTY", "END", "EQV", "ERASE", "ERR", "ERROR", "ESCAPE",
    "EVAL", "EXECUTE", "EXIT", "EXP", "EXPLICIT", "FALSE", "FILTER", "FIX", "FOR", "FUNCTION",
    "GET", "GETOBJECT", "GETREF", "HEX", "HOUR", "IDX", "IF", "IMP", "IN", "INT", "IS", "ISARRAY",
    "ISDATE", "ISEMPTY", "ISNULL", "ISNUMERIC", "ISOBJECT", "JOIN", "LBOUND", "LCASE", "LEFT",
    "LEN", "LET", "LOG", "LOOP", "LTRIM", "ME", "MID", "MINUTE", "MOD", "MONTH", "MSGBOX", "NEW",
    "NEXT", "NOT", "NOTHING", "NOW", "NULL", "OCT", "ON", "OPTION", "OR", "PRIVATE", "PROPERTY",
    "PUBLIC", "RANDOMIZE", "REDIM", "REM", "REPLACE", "RESUME", "RIGHT", "RND", "ROUND", "RTRIM",
    "SECOND", "SELECT", "SET", "SGN", "SIN", "SPACE", "SPLIT", "SQR", "STEP", "STRING", "SUB",
    "TAN", "THEN", "TIME", "TIMER", "TO", "TRIM", "TRUE", "UBOUND", "UCASE", "WEND", "WHILE",
    "WITH", "WSCRIPT", "XOR", "YEAR"};

// Run after upper-casing, so lower-case letters never reach this test; a leading digit or
// underscore, or more than 64 characters, fails.
bool IsPlainName(const std::string& name) {
  if (name.empty() || name.size() > 64 || !(name[0] >= 'A' && name[0] <= 'Z')) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Every one-letter name may be a loop counter, as may LOOP27-style names; bare LOOP is left to the
// reserved list.
bool IsLoopVariable(const std::string& name) {
  if (name.size() == 1) return true;
  if (!name.starts_with(kLoopPrefix) || name.size() == kLoopPrefix.size()) return false;
  return std::all_of(name.begin() + kLoopPrefix.size(), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Index 0 gives A, 25 gives Z, 26 gives Loop27: the number is the index plus one.
std::string LoopVariable(int index) {
  if (index < kLetters) return std::string(1, static_cast<char>('A' + index));
  return "Loop" + std::to_string(index + 1);
}

std::string ScriptVariableFor(const std::string& systemVariable) {
  std::string name = UCase(systemVariable);
  // binary_search needs kTaken kept sorted, or a word added out of order would be missed. For
  // example, date becomes DATE, which is found, so the result is SysVar.
  bool taken = std::binary_search(kTaken.begin(), kTaken.end(), std::string_view(name));
  if (!IsPlainName(name) || taken || IsLoopVariable(name)) return kFallback;
  return name;
}

}  // namespace tolvane
