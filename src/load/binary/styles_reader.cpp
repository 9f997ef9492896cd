/*
 * Builds the style tables of a workbook from the records of its styles part. List sizes are
 * checked first, then the indexed colours are read, since the palette made from them is needed for
 * borders, fonts, fills and differential formats. Table styles come last because their elements
 * refer to the finished differential formats. Cells and formats refer to most entries by position,
 * so the readers keep the order of the file and a place for entries they cannot use.
 */
#include "load/binary/styles_reader.h"

#include <algorithm>
#include <functional>

#include "draw/geometry.h"
#include "load/binary/format_reader.h"
#include "style/styles_reader.h"

namespace XlsxMultiplatform {
namespace {

using namespace biff;

constexpr std::size_t kCountSize = 4;

/// The records that open a list hold nothing but its count, which is not asked.
void CheckCounts(XlsbRecordList records) {
  constexpr RecordId kOpenings[] = {RecordId::BeginCellXfs, RecordId::BeginCellStyleXfs,
                                    RecordId::BeginBorders, RecordId::BeginFonts,
                                    RecordId::BeginFills,   RecordId::BeginDxfs};
  for (const XlsbRecord& record : records) {
    const bool opensList = std::ranges::find(kOpenings, record.id) != std::end(kOpenings);
    // A list opening of any other size means that the part is malformed, and it is refused before
    // anything is built from it.
    if (opensList && record.payload.size() != kCountSize) throw Failure(Status::InvalidFile);
  }
}

CellXf ParseCellXf(const XlsbRecord& record) {
  constexpr std::size_t kSize = 16;
  constexpr int kAlignmentBits = 3;
  constexpr int kAlignmentMask = (1 << kAlignmentBits) - 1;
  constexpr int kWrapBit = 6;
  CellXf format;
  // A record of the wrong size still yields a default format. Leaving it out would shift the index
  // of every format after it.
  if (record.payload.size() != kSize) return format;

  Cursor fields = record.Fields();
  fields.U16();  // the named style that it was made from
  format.numFmtId = fields.U16();
  format.fontId = fields.U16();
  format.fillId = fields.U16();
  format.borderId = fields.U16();
  fields.U8();  // the rotation
  format.alignment.indent = fields.U8();
  const std::uint16_t flags = fields.U16();
  // Bits 0 to 2 are the horizontal alignment, 3 to 5 the vertical and 6 the wrapping. Flags of
  // 0x4A give horizontal 2, vertical 1 and wrapped text.
  format.alignment.horizontal = static_cast<HorizontalAlignment>(flags & kAlignmentMask);
  format.alignment.vertical = static_cast<VerticalAlignment>(flags >> kAlignmentBits & kAlignmentMask);
  format.alignment.wrapText = HasBit(flags, kWrapBit);
  return format;
}

std::vector<CellXf> ReadXlsbCellXfs(XlsbRecordList records) {
  // Named styles have a list of the same records, before this one.
  const XlsbRecordList list = records.After(RecordId::BeginCellXfs).Before(RecordId::EndCellXfs);
  // The named styles' Xf records must stay out of this list, or each style index in a cell would
  // point at the wrong format.
  std::vector<CellXf> formats = list.ParseEach(RecordId::Xf, ParseCellXf);
  // At least one format is always present, so index 0 is valid even in a part without any.
  if (formats.empty()) formats.emplace_back();
  return formats;
}

// The first font is parsed twice. The first pass fills its gaps from DefaultFont, and the result
// is then the fallback for the whole list, the first font included.
void ReadFonts(XlsbRecordList records, const Palette& palette, double dpi, XlsxStyles& styles) {
  MyLogFont first = DefaultFont(dpi);
  if (const std::optional<XlsbRecord> record = records.FindXlsbRecord(RecordId::Font)) {
    first = ParseXlsbFont(*record, palette, dpi, first);
    // The font's height is in pixels, so it is divided by the pixels in one point to give the size
    // in points.
    styles.normalFont = {first.lf.dHeight / PointsToPixels(1, dpi), first.lf};
  }
  styles.fonts = records.ParseEach(
      RecordId::Font, [&](const XlsbRecord& font) { return ParseXlsbFont(font, palette, dpi, first); });
  // The list is never left empty, so there is a font at index 0.
  if (styles.fonts.empty()) styles.fonts.push_back(first);
}

// The charge grows with the bytes that are left in the record, so it must be made before the
// fields are read.
void ChargeFormat(const Cursor& fields, const AbortPoll& poll) {
  poll.Charge(limits::kStepsPerFormat + limits::kStepsPerFormatByte * fields.Remaining());
}

std::map<std::int32_t, NumberFormat> ReadNumberFormats(XlsbRecordList records, const AbortPoll& poll) {
  std::map<std::int32_t, NumberFormat> formats;
  // The cursors are collected in a temporary that lives as long as the loop, so they can be
  // advanced in place.
  for (Cursor& fields : records.ParseEach(RecordId::Fmt, std::mem_fn(&XlsbRecord::Fields))) {
    ChargeFormat(fields, poll);
    const std::int32_t id = fields.U16();
    // When an id occurs twice, the later format replaces the earlier one.
    formats[id] = NumberFormat(fields.ReadXlsbWideString());
  }
  return formats;
}

TableStyle ReadXlsbTableStyle(XlsbRecordList elements, std::span<const Dxf> dxfs) {
  TableStyle style;
  for (const XlsbRecord& record : elements) {
    if (record.id != RecordId::TableStyleElement) continue;
    Cursor fields = record.Fields();
    const TablePart part = ToTablePart(fields.U32());
    const std::uint32_t size = fields.U32();
    const std::uint32_t dxfId = fields.U32();
    // An element that is cut short is left out, and the rest of the style is still read.
    if (!fields.HasOverrun()) style.AddElement(part, size, dxfId, dxfs);
  }
  return style;
}

TableStyles ReadTableStyles(XlsbRecordList records, std::span<const Dxf> dxfs, const Theme& theme) {
  constexpr std::size_t kFlagsAndCount = 6;
  TableStyles styles;
  const std::optional<XlsbRecord> header = records.FindXlsbRecord(RecordId::BeginTableStyles);
  if (!header) return styles;
  // The count of styles is skipped, as the loop below finds them by their records.
  Cursor fields = header->FieldsOfAtLeast(kCountSize).Skip(kCountSize);
  styles.defaultTableStyle = fields.ReadXlsbWideString();
  styles.defaultPivotStyle = fields.ReadXlsbWideString();

  const XlsbRecordList list = records.After(RecordId::BeginTableStyles).Before(RecordId::EndTableStyles);
  for (const XlsbRecord& record : list) {
    if (record.id != RecordId::BeginTableStyle) continue;
    const std::u16string name = record.Fields().Skip(kFlagsAndCount).ReadXlsbWideString();
    // Only the records grouped under this style are passed on, so elements of its neighbours
    // cannot get in.
    styles.Add(name, ReadXlsbTableStyle(list.GroupOf(record), dxfs));
  }
  RegisterBuiltinTableStyles(styles, theme);
  return styles;
}

}  // namespace

XlsxStyles ReadXlsbStyles(XlsbRecordList records, const Theme& theme, double dpi, const AbortPoll& poll) {
  CheckCounts(records);
  XlsxStyles styles;
  // The colours are complete before the palette is made, and are not changed after it.
  styles.indexedColors = records.ParseEach(
      RecordId::IndexedColor, [](const XlsbRecord& color) { return color.Fields().U32() | kBlack; });
  const Palette palette{theme, styles.indexedColors};

  styles.cellXfs = ReadXlsbCellXfs(records);
  styles.borders = records.ParseEach(
      RecordId::Border, [&](const XlsbRecord& border) { return ParseXlsbBorder(border, palette); });
  ReadFonts(records, palette, dpi, styles);
  styles.fills =
      records.ParseEach(RecordId::Fill, [&](const XlsbRecord& fill) { return ParseXlsbFill(fill, palette); });
  styles.dxfs = records.ParseEach(RecordId::Dxf, [&](const XlsbRecord& dxf) {
    // Each differential format is charged by its size before it is parsed, as number formats are.
    ChargeFormat(dxf.Fields(), poll);
    return ParseXlsbDxf(dxf, palette, dpi);
  });
  styles.numberFormats = ReadNumberFormats(records, poll);
  AddBuiltinNumberFormats(styles);
  // The table styles are given a span over `dxfs`, so that list must be filled by now.
  styles.tableStyles = ReadTableStyles(records, styles.dxfs, theme);
  return styles;
}

}  // namespace XlsxMultiplatform
