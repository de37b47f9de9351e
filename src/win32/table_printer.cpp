/*
 * Prints a PrintedTable on the printer the user picks: PrintTable shows the dialog and frees what
 * it hands back, PrintPages opens the document and walks the pages, and TablePage holds the fonts,
 * pen and measures of the run. TablePage converts every text to UTF-16 and sizes the columns once
 * when it is built, so RowsPerPage and Draw only place things. The page count depends on
 * RowsPerPage, so the page object must exist before the pages are counted. Any failing step aborts
 * the document and returns false.
 */
#include "win32/table_printer.h"

#include <commdlg.h>

#include <algorithm>
#include <cwchar>

#include "win32/wide_text.h"

namespace tolvane {
namespace {

// Six tenths of an inch on each side: at 600 dots per inch, a margin of 360.
constexpr int kMarginPerInch = 6;  // tenths of an inch
constexpr int kBodyPoints = 9;
constexpr int kTitlePoints = 14;
constexpr UINT kCellFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr COLORREF kRuleColour = RGB(160, 160, 160);

HFONT PrinterFont(HDC printer, int points, bool bold) {
  LOGFONTW font = {};
  // A negative height asks for the character height in device units: 9 points at 600 dots per inch
  // is MulDiv(9, 600, 72) = 75.
  font.lfHeight = -MulDiv(points, GetDeviceCaps(printer, LOGPIXELSY), 72);
  font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = SHIFTJIS_CHARSET;
  wcscpy(font.lfFaceName, L"MS UI Gothic");
  return CreateFontIndirectW(&font);
}

int TextWidth(HDC printer, const std::wstring& text) {
  SIZE size = {};
  GetTextExtentPoint32W(printer, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

int LineHeight(HDC printer) {
  TEXTMETRICW metrics = {};
  GetTextMetricsW(printer, &metrics);
  // One and a half text heights per line; the cells centre their text vertically within it.
  return metrics.tmHeight * 3 / 2;
}

using WideRow = std::vector<std::wstring>;

// The fonts, pens and measures of one print run; the objects go with it.
class TablePage {
 public:
  TablePage(HDC printer, const PrintedTable& table)
      : printer_(printer),
        table_(table),
        body_(PrinterFont(printer, kBodyPoints, false)),
        bold_(PrinterFont(printer, kBodyPoints, true)),
        title_(PrinterFont(printer, kTitlePoints, true)),
        rule_(CreatePen(PS_SOLID, 0, kRuleColour)) {
    // The horizontal resolution sets all four margins; width_ is the printable width between them
    // and bottom_ the lowest edge any text may reach.
    margin_ = GetDeviceCaps(printer, LOGPIXELSX) * kMarginPerInch / 10;
    width_ = GetDeviceCaps(printer, HORZRES) - 2 * margin_;
    bottom_ = GetDeviceCaps(printer, VERTRES) - margin_;
    // Selecting the title font first keeps the context's own font for the destructor; a font must
    // be selected for LineHeight to measure it.
    originalFont_ = SelectObject(printer, title_);
    titleHeight_ = LineHeight(printer);
    SelectObject(printer, body_);
    rowHeight_ = LineHeight(printer);
    padding_ = rowHeight_ / 3;
    for (const EditorColumn& column : table.columns) header_.push_back(Utf8ToWide(column.caption));
    for (const std::vector<std::string>& row : table.rows) {
      WideRow& texts = rows_.emplace_back();
      for (const std::string& text : row) texts.push_back(Utf8ToWide(text));
    }
    FitColumns();
  }

  // The original font goes back in first, so no font of this page is still selected in the context
  // when it is deleted.
  ~TablePage() {
    SelectObject(printer_, originalFont_);
    for (HGDIOBJ object : {static_cast<HGDIOBJ>(body_), static_cast<HGDIOBJ>(bold_),
                           static_cast<HGDIOBJ>(title_), static_cast<HGDIOBJ>(rule_)}) {
      DeleteObject(object);
    }
  }

  // Rows under the title and the header on every page; at least one.
  int RowsPerPage() const {
    // The two rows taken off are the header and the footer's page number: with bottom_ 6240,
    // margin_ 360, a title 180 and rows 96 high, (6240 - 360 - 180 - 192) / 96 = 57.
    return std::max(1, (bottom_ - margin_ - titleHeight_ - 2 * rowHeight_) / rowHeight_);
  }

  void Draw(size_t firstRow, int page, int pages) {
    int top = margin_;
    SelectObject(printer_, title_);
    RECT title = {margin_, top, margin_ + width_, top + titleHeight_};
    std::wstring caption = Utf8ToWide(table_.title);
    DrawTextW(printer_, caption.c_str(), -1, &title, kCellFormat | DT_LEFT);
    top += titleHeight_;
    SelectObject(printer_, bold_);
    DrawRow(header_, top);
    top += rowHeight_;
    SelectObject(printer_, body_);
    // The last page stops at the last row, so it may hold fewer.
    size_t end = std::min(rows_.size(), firstRow + static_cast<size_t>(RowsPerPage()));
    for (size_t row = firstRow; row < end; ++row, top += rowHeight_) DrawRow(rows_[row], top);
    std::wstring number = std::to_wstring(page) + L" / " + std::to_wstring(pages);
    // The footer takes the row height kept free above bottom_, right-aligned.
    RECT footer = {margin_, bottom_ - rowHeight_, margin_ + width_, bottom_};
    DrawTextW(printer_, number.c_str(), -1, &footer, kCellFormat | DT_RIGHT);
  }

 private:
  // Each column as wide as its widest text, all narrowed in proportion on a narrower page.
  void FitColumns() {
    // Sized to the header, so texts beyond the columns are ignored and a short row widens only the
    // columns it has.
    widths_.assign(header_.size(), 0);
    auto widen = [&](const WideRow& texts) {
      for (size_t column = 0; column < widths_.size() && column < texts.size(); ++column) {
        widths_[column] = std::max(widths_[column], TextWidth(printer_, texts[column]));
      }
    };
    // The header is measured in bold, as it is drawn.
    SelectObject(printer_, bold_);
    widen(header_);
    SelectObject(printer_, body_);
    for (const WideRow& texts : rows_) widen(texts);
    int total = 0;
    // Each width gets the padding of both sides before the total; the cut keeps each column's
    // share: 1064 and 3064 on a page 3840 wide become MulDiv(1064, 3840, 4128) = 990 and 2850.
    for (int& width : widths_) total += width += 2 * padding_;
    if (total <= width_) return;
    for (int& width : widths_) width = MulDiv(width, width_, total);
  }

  void DrawRow(const WideRow& texts, int top) {
    int left = margin_;
    for (size_t column = 0; column < widths_.size(); ++column) {
      // The text box is inset by the padding on both sides; the ellipsis in kCellFormat shortens a
      // text that still does not fit.
      RECT cell = {left + padding_, top, left + widths_[column] - padding_, top + rowHeight_};
      // A row with fewer texts than columns prints empty cells for the rest.
      const std::wstring& text = column < texts.size() ? texts[column] : std::wstring();
      UINT align = table_.columns[column].centred ? DT_CENTER : DT_LEFT;
      DrawTextW(printer_, text.c_str(), -1, &cell, kCellFormat | align);
      left += widths_[column];
    }
    // A grey hairline under the row, from the left margin to the right edge of the last column;
    // the previous pen is put back.
    HGDIOBJ oldPen = SelectObject(printer_, rule_);
    MoveToEx(printer_, margin_, top + rowHeight_, nullptr);
    LineTo(printer_, left, top + rowHeight_);
    SelectObject(printer_, oldPen);
  }

  HDC printer_;
  const PrintedTable& table_;
  HFONT body_;
  HFONT bold_;
  HFONT title_;
  HPEN rule_;
  HGDIOBJ originalFont_ = nullptr;
  WideRow header_;
  std::vector<WideRow> rows_;
  std::vector<int> widths_;
  int margin_ = 0;
  int width_ = 0;
  int bottom_ = 0;
  int titleHeight_ = 0;
  int rowHeight_ = 0;
  int padding_ = 0;
};

bool PrintPages(HDC printer, const PrintedTable& table) {
  std::wstring name = Utf8ToWide(table.title);
  DOCINFOW document = {};
  document.cbSize = sizeof document;
  document.lpszDocName = name.c_str();
  // Nothing has been started when StartDoc fails, so there is nothing to abort; the page and its
  // fonts are made only after it succeeds.
  if (StartDocW(printer, &document) <= 0) return false;
  TablePage page(printer, table);
  size_t perPage = static_cast<size_t>(page.RowsPerPage());
  // Rounded up, and at least one page so an empty table still prints its title and header: 120
  // rows at 57 a page make (120 + 56) / 57 = 3 pages.
  int pages = static_cast<int>(std::max<size_t>(1, (table.rows.size() + perPage - 1) / perPage));
  for (int number = 1; number <= pages; ++number) {
    if (StartPage(printer) <= 0) {
      AbortDoc(printer);
      return false;
    }
    // At 57 rows a page, page 3 starts at row 114.
    page.Draw((number - 1) * perPage, number, pages);
    if (EndPage(printer) <= 0) {
      AbortDoc(printer);
      return false;
    }
  }
  return EndDoc(printer) > 0;
}

}  // namespace

bool PrintTable(HWND owner, const PrintedTable& table) {
  PRINTDLGW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  // The returned device settings carry copies and collation, so the pages are drawn once; no page
  // range or selection is offered, as the whole table is printed.
  dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
  // The dialog may hand back its memory even when cancelled: it is freed on every way out.
  bool printed = PrintDlgW(&dialog) && dialog.hDC && PrintPages(dialog.hDC, table);
  if (dialog.hDC) DeleteDC(dialog.hDC);
  if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
  if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
  return printed;
}

}  // namespace tolvane
