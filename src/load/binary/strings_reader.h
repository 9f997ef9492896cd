#pragma once

#include "biff/records.h"
#include "load/load_context.h"

namespace XlsxMultiplatform {

/// Adds a text with its runs, whose fonts are among the styles', and gives its index.
std::uint32_t ReadXlsbRichString(const LoadContext& context, biff::Cursor& fields, SharedStringTable& table);

/// A part that breaks off in a string, or that announces strings and has none, throws Status::InvalidFile.
SharedStringTable ReadXlsbSharedStrings(const LoadContext& context, biff::XlsbRecordList records);

}  // namespace XlsxMultiplatform
