/*
 * Drives the command box. FillCommandList loads the short commands as items sorted
 * case-insensitively, each tagged with its 1-based table number. FindUnique relies on that order
 * to decide when the typed text names a single item. Opening the box, each text change, keys and
 * double clicks all end in RunItem, which runs the tagged short command, usually after hiding the
 * box.
 */
#include "input/command_box.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "cadlink/cad_watch.h"
#include "core/app.h"
#include "macro/run_command.h"

namespace tolvane {
namespace {

constexpr int kShift = 16;
constexpr int kReturn = 13;
constexpr int kEscape = 27;
constexpr int kUp = 38;
constexpr int kDown = 40;

struct Match {
  int index = -1;
  bool unique = false;
};

// The first item beginning with the text; unique when the next item does not begin with it too.
Match FindUnique(CommandBoxView& view, const std::string& text) {
  int found = view.FindPrefix(text);
  if (found < 0) {
    view.Select(-1);
    view.ScrollToTop(0);
    return {};
  }
  view.Select(found);
  view.ScrollToTop(found);
  bool last = found == view.ItemCount() - 1;
  // Because the list is sorted, any second match sits right after the first. For example, "L" over
  // "L LINE" followed by "LA LAYER" is not unique.
  bool unique = last || Left(view.ItemText(found + 1), Len(text)) != UCase(text);
  return {found, unique};
}

void RunItem(App& app, int index) {
  int entry = app.commandBox->ItemEntry(index);
  // Entries outside the table run nothing.
  if (entry >= 1 && entry <= static_cast<int>(app.shortCommands.size())) {
    RunCommand(app, app.shortCommands[entry - 1].Command, false);
  }
}

void CloseAndRun(App& app, int index) {
  HideAndActivate(app);
  RunItem(app, index);
}

// Centred on the cursor, kept inside the work area of the cursor's monitor.
void ShowAtCursor(App& app) {
  CommandBoxView& view = *app.commandBox;
  Desktop& desktop = app.host.desktop;
  Point cursor = desktop.CursorPosition();
  Rect work = desktop.WorkAreaAt(cursor);
  int tx = app.TwipsPerPixelX;
  int ty = app.TwipsPerPixelY;
  Rect bounds = view.Bounds();
  int width = bounds.right - bounds.left;
  int height = bounds.bottom - bounds.top;
  // Cursor pixels are scaled to twips. With cursor x 100, 15 twips per pixel and width 3000, left
  // is 1500 − 1500 = 0.
  int left = static_cast<int>(std::lround(cursor.x * tx - width / 2.0));
  int top = static_cast<int>(std::lround(cursor.y * ty - height / 2.0));
  left = std::max(left, work.left * tx);
  top = std::max(top, work.top * ty);
  // The right and bottom clamps run last, so a box larger than the work area keeps its right and
  // bottom edges inside.
  if (left + width > work.right * tx) left = work.right * tx - width;
  if (top + height > work.bottom * ty) top = work.bottom * ty - height;
  view.MoveTo(left, top);
  view.Show();
}

}  // namespace

void FillCommandList(App& app) {
  struct Item {
    std::string text;
    int entry;
  };
  std::vector<Item> items;
  for (size_t i = 0; i < app.shortCommands.size(); ++i) {
    const ShortCommand& command = app.shortCommands[i];
    items.push_back({command.ShortKey + " " + command.Description, static_cast<int>(i + 1)});
  }
  // The sort is stable, so items with equal upper-cased text keep their table order.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    return UCase(a.text) < UCase(b.text);
  });
  CommandBoxView& view = *app.commandBox;
  view.ClearItems();
  for (const Item& item : items) view.AddItem(item.text, item.entry);
}

void OpenCommandBox(App& app, const std::string& firstCharacter) {
  CommandBoxView& view = *app.commandBox;
  if (!firstCharacter.empty()) {
    Match match = FindUnique(view, firstCharacter);
    if (match.unique) {
      RunItem(app, match.index);
      return;
    }
  }
  ShowAtCursor(app);
  // The caret goes after the first character so that typing continues behind it.
  view.SetText(firstCharacter, 1);
  app.host.desktop.MakeTopmost(view.Window());
  app.host.desktop.ForceForeground(view.Window());
}

void OnCommandTextChanged(App& app) {
  Match match = FindUnique(*app.commandBox, app.commandBox->Text());
  if (!match.unique) return;
  CloseAndRun(app, match.index);
  // Focus goes back to the CAD window after the command is run.
  app.host.desktop.ForceForeground(app.CadMainWindow);
}

bool OnCommandBoxKey(App& app, int virtualKey) {
  CommandBoxView& view = *app.commandBox;
  switch (virtualKey) {
    case kShift:
    case kEscape:
      HideAndActivate(app);
      return true;
    case kUp:
      if (view.Selection() > 0) view.Select(view.Selection() - 1);
      return true;
    case kDown:
      // From no selection (-1), Down selects the first item; Up at the top stays put.
      if (view.Selection() < view.ItemCount() - 1) view.Select(view.Selection() + 1);
      return true;
    case kReturn:
      // Return without a selection closes nothing but is still dropped.
      if (view.Selection() >= 0) CloseAndRun(app, view.Selection());
      return true;
    default:
      return false;
  }
}

void OnCommandListDoubleClick(App& app) {
  if (app.commandBox->Selection() >= 0) CloseAndRun(app, app.commandBox->Selection());
}

}  // namespace tolvane
