#pragma once

#include <cstdint>

namespace XlsxMultiplatform::biff {

/// The records that are read, by their numbers in [MS-XLSB].
enum class RecordId : std::uint32_t {
  // The workbook
  Name = 39,
  WbProp = 153,
  BundleSh = 156,
  SupBookSrc = 355,
  SupSelf = 357,
  SupSame = 358,
  ExternSheet = 362,
  SupAddin = 667,

  // Shared strings
  SstItem = 19,
  BeginSst = 159,

  // Styles
  Font = 43,
  Fmt = 44,
  Fill = 45,
  Border = 46,
  Xf = 47,
  IndexedColor = 475,
  BeginDxfs = 505,
  Dxf = 507,
  BeginTableStyles = 508,
  EndTableStyles = 509,
  BeginTableStyle = 510,
  TableStyleElement = 512,
  BeginFills = 603,
  BeginFonts = 611,
  BeginBorders = 613,
  BeginCellXfs = 617,
  EndCellXfs = 618,
  BeginCellStyleXfs = 626,

  // Rows and cells
  RowHdr = 0,
  CellBlank = 1,
  CellRk = 2,
  CellError = 3,
  CellBool = 4,
  CellReal = 5,
  CellSt = 6,
  CellIsst = 7,
  FmlaString = 8,
  FmlaNum = 9,
  FmlaBool = 10,
  FmlaError = 11,
  CellRString = 62,

  // The rest of a sheet
  ColInfo = 60,
  BeginWsView = 137,
  BeginSheetData = 145,
  EndSheetData = 146,
  WsProp = 147,
  MergeCell = 176,
  EndUserShViews = 425,
  BeginConditionalFormatting = 461,
  BeginCfRule = 463,
  PageSetup = 478,
  WsFmtInfo = 485,
  BkHim = 562,
  ListPart = 661,

  // Tables and pivot tables
  BeginSxView = 280,
  BeginSxli = 297,
  BeginSxliRws = 299,
  EndSxliRws = 300,
  BeginIsxvdRws = 309,
  BeginSxLocation = 314,
  BeginList = 343,
  BeginListCol = 347,
  TableStyleClient = 513,
};

}  // namespace XlsxMultiplatform::biff
