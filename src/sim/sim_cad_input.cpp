/*
 * Parsers for answers typed or clicked at the command line, plus the number formatting the CAD
 * prints. Keywords ignore case and accept the English underscore form, a number must fill the
 * whole trimmed text, and points come from a click, from "x,y", or from "@dx,dy" added to the last
 * point.
 */
#include "sim/sim_cad_input.h"

#include <charconv>
#include <cstdio>

#include "base/text.h"

namespace tolvane::sim {
bool IsKeyword(const CadInput& input, const std::string& keyword) {
  // A click is never a keyword, whatever text comes with it.
  if (input.click) return false;
  std::string text = UCase(Trim(input.text));
  if (Left(text, 1) == "_") text = Mid(text, 2);
  return text == keyword;
}

std::optional<double> ReadNumber(const std::string& text) {
  std::string trimmed = Trim(text);
  // A leading "+" is stripped because from_chars does not accept one.
  if (Left(trimmed, 1) == "+") trimmed = Mid(trimmed, 2);
  double value = 0;
  const char* end = trimmed.data() + trimmed.size();
  auto [stop, error] = std::from_chars(trimmed.data(), end, value);
  // The whole text must be the number: "12abc" and an empty text give nothing.
  if (trimmed.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<CadPoint> ReadPoint(const CadInput& input, CadPoint lastPoint) {
  if (input.click) return input.click;
  std::string text = Trim(input.text);
  // With the last point (10,10), "@5,-2" gives (15,8).
  bool relative = Left(text, 1) == "@";
  if (relative) text = Mid(text, 2);
  std::vector<std::string> parts = Split(text, ",");
  // Exactly one comma is needed, so "1,2,3" is not a point.
  if (parts.size() != 2) return std::nullopt;
  std::optional<double> x = ReadNumber(parts[0]);
  std::optional<double> y = ReadNumber(parts[1]);
  if (!x || !y) return std::nullopt;
  if (relative) return CadPoint{lastPoint.x + *x, lastPoint.y + *y};
  return CadPoint{*x, *y};
}

std::vector<std::string> SplitNames(const std::string& text) {
  std::vector<std::string> names;
  for (const std::string& piece : Split(text, ",")) {
    std::string name = Trim(piece);
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

std::string FormatNumber(double value) {
  char buffer[32];
  // %.10g drops trailing zeros: 2.50 prints as "2.5" and 10 as "10".
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

}  // namespace tolvane::sim
