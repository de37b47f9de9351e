/*
 * Picks the release from the command-line switch, then from the environment value, then falls back
 * to the older release; words are compared without regard to case.
 */
#include "standin/release_choice.h"

#include <cwctype>
#include <optional>

namespace tolvane::standin {
namespace {

std::wstring Lower(std::wstring text) {
  for (wchar_t& character : text) character = static_cast<wchar_t>(std::towlower(character));
  return text;
}

std::optional<sim::CadRelease> ReleaseNamed(const std::wstring& word) {
  for (sim::CadRelease release : {sim::CadRelease::Older, sim::CadRelease::Current}) {
    // Lowered input is compared with the lower-case words, so "Current" also matches.
    if (Lower(word) == ReleaseWord(release)) return release;
  }
  return std::nullopt;
}

}  // namespace

sim::CadRelease ChosenRelease(const std::vector<std::wstring>& arguments,
                              const wchar_t* environment) {
  // Stopping at index + 1 keeps the switch's word in range, so a trailing switch with no word is
  // ignored. A switch followed by an unknown word lets a later switch decide.
  for (size_t index = 0; index + 1 < arguments.size(); ++index) {
    if (Lower(arguments[index]) != kReleaseSwitch) continue;
    if (std::optional<sim::CadRelease> release = ReleaseNamed(arguments[index + 1])) {
      return *release;
    }
  }
  if (environment) {
    if (std::optional<sim::CadRelease> release = ReleaseNamed(environment)) return *release;
  }
  return sim::CadRelease::Older;
}

const wchar_t* ReleaseWord(sim::CadRelease release) {
  return release == sim::CadRelease::Current ? L"current" : L"older";
}

}  // namespace tolvane::standin
