#pragma once

#include "load/load_workbook.h"
#include "support/trace_engine.h"
#include "support/workbook_builder.h"

namespace XlsxMultiplatform::testing {

/// A workbook loaded with the trace engine's text metrics, and the package that its pages are drawn from.
struct LoadedWorkbook {
  /// Without `ink`, the load gives shapes room to turn and stretch, as it does without drawers.
  explicit LoadedWorkbook(std::string_view bytes, const XlsxOptions& options = {}, const AbortPoll& poll = {},
                          const AnchorInk& ink = {})
      : file(MakeFile(bytes)),
        package(file, poll),
        workbook(ParseWorkbook(package, options, utilEngine, poll, ink)) {}
  explicit LoadedWorkbook(const WorkbookBuilder& builder, const XlsxOptions& options = {},
                          const AbortPoll& poll = {}, const AnchorInk& ink = {})
      : LoadedWorkbook(builder.Build(), options, poll, ink) {}

  const MyWorksheet& Sheet(std::size_t index = 0) const { return workbook.mySheets.at(index); }

  /// The cell of the first sheet with a reference such as "B2"; null when it is not stored.
  const MyXlsxObject* Cell(std::string_view reference) const {
    return Sheet().cellTable.FindCell(GetCellBounds(reference).First());
  }

  /// The text that such a cell stores.
  std::u16string_view Text(std::string_view reference) const {
    const MyXlsxObject* cell = Cell(reference);
    return cell ? GetCellString(*cell, Sheet(), workbook.sharedStrings).text : u"(not stored)";
  }

  File file;
  XlsxPackage package;
  TraceEngine utilEngine;
  Xlsx workbook;
};

}  // namespace XlsxMultiplatform::testing
