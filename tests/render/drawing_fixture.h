// Markup of drawings, in pixels of 96 dpi.
#pragma once

#include <fmt/format.h>

#include "support/workbook_builder.h"

namespace XlsxMultiplatform::testing {

// An inch has 914400 EMU and 96 pixels, and 914400 / 96 = 9525.
inline constexpr std::int64_t kEmuPerPixel = 9525;
inline constexpr std::string_view kDrawingPart = "xl/drawings/drawing1.xml";

/// Columns of 70 pixels and rows of 20.
inline constexpr std::string_view kPlainGrid =
    R"(<sheetFormatPr defaultRowHeight="15"/><cols><col min="1" max="16384" width="11.66666667"/></cols>)";

// The one offset, in pixels, serves both the column and the row: 5 is written as 47625 twice. The
// name is the whole element name, prefix included, because anchors of embedded objects use the
// same markup without the prefix.
inline std::string Marker(std::string_view name, int col, int row, int offset = 0) {
  return fmt::format(
      "<{0}><xdr:col>{1}</xdr:col><xdr:colOff>{3}</xdr:colOff><xdr:row>{2}</xdr:row><xdr:rowOff>{3}</"
      "xdr:rowOff></{0}>",
      name, col, row, offset * kEmuPerPixel);
}

/// From the corner of one cell to that of another; both count from 0.
inline std::string TwoCells(int col, int row, int toCol, int toRow, const std::string& object) {
  return "<xdr:twoCellAnchor>" + Marker("xdr:from", col, row) + Marker("xdr:to", toCol, toRow) + object +
         "</xdr:twoCellAnchor>";
}

inline std::string GraphicFrame(const std::string& content) {
  return "<xdr:graphicFrame><a:graphic><a:graphicData>" + content +
         "</a:graphicData></a:graphic></xdr:graphicFrame>";
}

// The name also decides the meaning: "xdr:ext" sizes an anchor, "a:ext" an object's own transform.
inline std::string Extent(std::string_view name, int width, int height) {
  return fmt::format("<{} cx='{}' cy='{}'/>", name, width * kEmuPerPixel, height * kEmuPerPixel);
}

// The sheet's extra markup goes behind the column widths. Objects that refer to images or charts
// need relationships of kDrawingPart, which the caller adds to the builder returned.
inline WorkbookBuilder WithDrawing(const std::string& anchors, const std::string& sheet = "") {
  WorkbookBuilder builder;
  builder.Sheet(std::string(kPlainGrid) + sheet)
      .Part(kDrawingPart, "<xdr:wsDr>" + anchors + "</xdr:wsDr>")
      .Relate(WorkbookBuilder::kFirstSheet, "drawing", "drawing", kDrawingPart);
  return builder;
}

}  // namespace XlsxMultiplatform::testing
