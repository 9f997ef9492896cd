// Every bound on what a file can make the module do, with its reason.
#pragma once

#include <cstddef>
#include <cstdint>

namespace XlsxMultiplatform::limits {

// ---- The grid ----

/// The file formats' own size of a sheet.
inline constexpr std::uint32_t kMaxColumn = 16'384;
inline constexpr std::uint32_t kMaxRow = 1'048'576;

// ---- Any load, any page ----

/// A load, and each page, gets work and memory in proportion to the file, which counts as at least this.
inline constexpr std::uint64_t kLeastFileSize = 1 << 20;

/// Steps of some ten nanoseconds: three seconds for a megabyte. It is enough to draw a dense sheet whole, but
/// thousands of objects can each cover the page, or name one large part.
inline constexpr std::uint64_t kStepsPerFileByte = 300;

/// The host is not asked within one piece of work, so none may take more than one such share of the steps.
inline constexpr std::uint64_t kFewestWorkPieces = 4;

/// The bytes of the trees and records that are made of the parts. Five bytes of markup, which deflate to
/// nearly none, can make a record of a hundred; the cells of a real sheet take some 15 for a byte of file.
inline constexpr std::uint64_t kKeptBytesPerFileByte = 256;

/// A request, its load and its page together, keeps at most this much: the load's records, and the page's
/// trees, bitmap and pictures. The largest bitmap takes 480 MB, a load 256 MB for a megabyte, and what the
/// page keeps does not count what is working memory for a moment, such as an image that is being decoded.
inline constexpr std::uint64_t kRequestBytesPerFileByte = 768;

constexpr std::uint64_t ForFile(std::uint64_t perFileByte, std::uint64_t fileSize) {
  return perFileByte * (fileSize > kLeastFileSize ? fileSize : kLeastFileSize);
}

// ---- package/ ----

/// One request inflates at most this much plus kInflateRatio times the file's size. Sheet XML deflates 5 to
/// 40 times; a ZIP bomb reaches 1000, and many sheets may name one large part.
inline constexpr std::uint64_t kInflateAllowance = 64 << 20;
inline constexpr std::uint64_t kInflateRatio = 100;

// ---- crypto/ ----

/// The file format's own most; so many rounds take a few seconds.
inline constexpr std::uint32_t kMaxSpinCount = 10'000'000;

/// The bytes of an encryption descriptor, which is parsed whole. A real one has about 1,300.
inline constexpr std::size_t kMaxEncryptionInfo = 1 << 20;

// ---- format/ ----

/// The file formats' own length of a number-format code; the rest of a longer one is not read. It bounds the
/// work and the text of every cell that uses the code.
inline constexpr std::size_t kMaxFormatCode = 255;

/// A General text is fitted to at most this many characters, however wide the cell and small the font.
inline constexpr int kMaxGeneralLength = 255;

// ---- biff/ ----

/// The entries of one list of records, such as the fonts or the defined names: two bytes ask for one of
/// hundreds. The longest list of a sound file has a record for each row.
inline constexpr std::size_t kMaxXlsbListEntries = kMaxRow;

/// The file format's own size of a formula's tokens, in bytes.
inline constexpr std::size_t kMaxXlsbFormulaSize = 16'384;

/// The characters that the formulas of one load are decoded into, enough for a million; later ones keep their
/// stored values. Five bytes of a formula stand for a name of any length.
inline constexpr std::size_t kMaxDecodedFormulaText = 32'000'000;

// ---- style/ ----

/// The platform's font record holds this many characters of a face name.
inline constexpr std::size_t kMaxFaceName = 31;

/// The largest font that an editor offers; rows grow to their text, and glyphs are drawn at full size.
inline constexpr double kMaxFontPoints = 409.55;

/// What reading a differential format or a number format costs: a code is analysed when it is read. It also
/// holds these large records to under a million; editors slow down at a tenth of that.
inline constexpr std::uint64_t kStepsPerFormat = 400;
inline constexpr std::uint64_t kStepsPerFormatByte = 8;

/// The elements of a table style, each a pass over its tables. There are 28 kinds, and a style has each once.
inline constexpr std::size_t kMaxTableStyleElements = 28;

// ---- formula/ ----

/// Editors hold a formula to 8192 characters; files add prefixes to some of its names.
inline constexpr std::size_t kMaxFormulaLength = 16'384;

/// The shared formulas, defined names and rules that one load compiles are at most this long together: a
/// character can become a segment of 72 bytes.
inline constexpr std::size_t kMaxKeptFormulaLength = 4'000'000;

/// The cells' own formulas that one load keeps compiled, one for each shape, are at most this long together;
/// a formula of any further shape is compiled for each of its cells.
inline constexpr std::size_t kMaxFormulaShapesLength = 1'000'000;

/// The file formats' own length of a cell's text. Each join could double a text.
inline constexpr std::size_t kMaxFormulaResultLength = 32'767;

/// Defined names that use each other, or themselves, are followed this deep.
inline constexpr int kMaxNameDepth = 20;

/// The formulas and rules of one load take at most this many steps, plus kFormulaStepsPerEvaluation each time
/// one is evaluated: about a second. Running sums down a column cost the square of its length, and names
/// that use each other twice double at each level.
inline constexpr std::size_t kFormulaStepAllowance = 50'000'000;
inline constexpr std::size_t kFormulaStepsPerEvaluation = 200;

// ---- layout/ ----

/// Any number of cells may share one string of any length. A wrapped cell shows as many characters as an
/// editor lets a cell hold, and another as many as fill thirty pages side by side.
inline constexpr std::size_t kMaxWrappedText = 32'767;
inline constexpr std::size_t kMaxUnwrappedText = 4096;

/// One page, or one pass over a sheet, lays out this many characters of texts that are not short, and from
/// then on cuts every text short. The largest bitmap has room for a million, and shaping one can take a
/// microsecond.
inline constexpr std::size_t kMaxLongTextTotal = 4'000'000;
inline constexpr std::size_t kShortText = 255;

/// The lines laid out below the bottom of a cell, to align its text or to let its row grow. The highest row
/// of an editor holds 27 of the usual size.
inline constexpr std::size_t kMaxHiddenLines = 200;

/// A longer word fits no column, so it is cut without being measured whole.
inline constexpr std::size_t kMaxWholeWord = 1024;

// ---- load/ ----

/// Rows and columns are held to this many pixels, far above the 409 points and 255 characters that an editor
/// allows, so that sums over a whole grid stay exact.
inline constexpr double kMaxLineSize = 1e6;

/// Page corners are 32-bit integers, and so are their sums with a page's size.
inline constexpr double kMaxSheetExtent = 1e9;

/// The pages of a workbook; a cell at XFD1048576 alone asks for 24 million. The cuts are kept, not the pages.
inline constexpr std::int64_t kMaxPages = 100'000'000;

/// The cuts, across and down, of all sheets together: each is a record, and each sheet could ask for a
/// million.
inline constexpr std::size_t kMaxPageStrips = 4'000'000;

/// The conditional formats and table styles of one load take at most this many steps, about a second, and
/// each stored cell brings a few more for either. What is left then stays unformatted. One line of a file can
/// lay a rule or a table over 17 billion cells.
inline constexpr std::size_t kFormatStepAllowance = 100'000'000;
inline constexpr std::size_t kRuleStepsPerCell = 100;
inline constexpr std::size_t kTableStepsPerCell = 20;

// ---- shapes/ ----

/// Groups within groups are drawn by recursion; people nest a handful.
inline constexpr std::size_t kMaxGroupDepth = 64;

/// The commands of one path of a shape, which is built in one piece. The coast on a map has some thousands.
inline constexpr std::size_t kMaxPathCommands = 250'000;

/// The bytes of a shape's text, which is laid out in one piece. An editor allows 32,767 characters.
inline constexpr std::size_t kMaxShapeTextBytes = 100'000;

/// A line of outlined letters is one path, with kilobytes for each. A longer one is drawn without outline.
inline constexpr std::size_t kMaxOutlinedText = 1000;

// ---- chart/ ----

/// An editor allows 255 series.
inline constexpr std::size_t kMaxChartSeries = 1024;

/// The points without a value that the series of one chart share. Points with a value are paid for in markup;
/// these cost a file no more than a count or an index.
inline constexpr std::size_t kMaxBlankChartPoints = 262'144;

/// Larger numbers count as missing, so that the sums of all series and the spans of the axes stay finite.
inline constexpr double kMaxChartValue = 1e300;

/// The ticks, gridlines or labels of one axis: more than a page can tell apart. A unit of 1e-300 would ask
/// for them without end.
inline constexpr std::int32_t kMaxAxisTicks = 500;

/// The spokes that a radar shows: each has a corner of every ring and a set of tick marks.
inline constexpr std::int32_t kMaxRadarSpokes = 100;

/// A point is drawn at most this many plot lengths off the plot, where an engine's coordinates still hold.
inline constexpr double kMaxPlotOvershoot = 1000;

/// The entries of a legend that are measured; far fewer fit into a chart.
inline constexpr std::size_t kMaxLegendEntries = 1024;

/// The levels of a category that are joined into one text; a pivot table rarely nests more than four.
inline constexpr std::size_t kMaxCategoryLevels = 16;

/// An editor allows 255 characters in a title. Wrapping measures a text once for each of its words.
inline constexpr std::size_t kMaxChartText = 255;
inline constexpr std::size_t kMaxTitleRuns = 64;

/// The file format's own bound, in points.
inline constexpr double kMaxMarkerSize = 72;

// ---- vml/ ----

/// The caption of a control, as UTF-8: four bytes for each of the 255 characters that an editor allows.
inline constexpr std::size_t kMaxCaptionBytes = 1020;

/// In pixels. It keeps a pen's width finite; the widest line of an editor has 2,112 at 96 dots per inch.
inline constexpr double kMaxVmlStrokeWidth = 10'000;

// ---- render/ ----

/// Large bitmaps are filled, shrunk and handed on a band of rows at a time, with a poll between the bands.
/// Touching this many pixels takes some milliseconds.
inline constexpr std::int64_t kPixelsBetweenPolls = 4'000'000;

/// The cells that one page paints for the formats of their rows. A few bytes of a row can ask for 16,383.
inline constexpr std::size_t kMaxGapCells = 1'000'000;

/// Merged ranges cover a page at most this many times. Those of a sound file do not overlap.
inline constexpr double kMaxMergeOverlap = 4;

/// A merged range whose first cell is empty is searched for a value this many rows and columns further, on
/// each of its pages.
inline constexpr std::uint32_t kMergeSearchReach = 255;

/// The decoded pictures that one page keeps for showing them again: three photographs of ten megapixels.
inline constexpr std::uint64_t kMaxKeptImageBytes = 128 << 20;

/// What a picture costs that the host could not read to its end: sixty bytes can have it clear 200 MB first.
inline constexpr std::uint64_t kStepsPerDamagedImage = 30'000'000;

/// A background picture of two pixels would be drawn 400,000 times on a page. Above this many tiles it is
/// first repeated into one of about that many pixels each way.
inline constexpr std::int64_t kMaxSmallTiles = 1000;
inline constexpr std::int32_t kMinTileSize = 512;

// ---- filter/ ----

/// A sheet that is one page is not drawn into a bitmap of this many pixels: it would take half a gigabyte,
/// and its size is the file's choice, not the host's.
inline constexpr std::int64_t kMaxUnpagedBitmapPixels = 160'000'000;

}  // namespace XlsxMultiplatform::limits
