// The binary parts that describe the tables and pivot tables of a sheet. One that names no cells is left out.
#pragma once

#include <optional>
#include <vector>

#include "biff/records.h"
#include "model/table.h"
#include "package/relationships.h"

namespace XlsxMultiplatform {

/// Every table that the records of a sheet list and its relationships know.
std::vector<Table> ReadXlsbTables(XlsxPackage& package, const Relationships& relationships,
                                  biff::XlsbRecordList sheet);

std::optional<PivotTable> ReadXlsbPivotTableDefinition(biff::XlsbRecordList records);

}  // namespace XlsxMultiplatform
