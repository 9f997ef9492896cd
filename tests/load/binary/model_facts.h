#pragma once

#include <map>
#include <string>
#include <utility>

#include "model/workbook.h"

namespace XlsxMultiplatform::testing {

/// What a workbook shows, as texts by aspect ("font") and place ("Sheet1!A1"). Indexes are followed, so two
/// files that number their styles and strings differently have the same facts.
using Facts = std::map<std::pair<std::string, std::string>, std::string>;

Facts GetFacts(const Xlsx& workbook);

}  // namespace XlsxMultiplatform::testing
