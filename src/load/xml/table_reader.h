// The parts that describe the tables and pivot tables of a sheet. One that names no cells is left out.
#pragma once

#include <optional>
#include <vector>

#include "model/table.h"
#include "package/relationships.h"

namespace XlsxMultiplatform {

/// Every table that a `worksheet` element lists. Throws Status::InvalidFile for one that is not there.
std::vector<Table> ReadTablesXml(XlsxPackage& package, const Relationships& relationships, XmlNode worksheet);

/// A `pivotTableDefinition` element.
std::optional<PivotTable> ParsePivotTableDefinition(XmlNode definition);

}  // namespace XlsxMultiplatform
