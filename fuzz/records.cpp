// The body is binary records. They serve as every part of a workbook at once, since each reader looks for its
// own: the workbook without its list of sheets, styles, strings, a sheet, and its table "rId1" and pivot
// table.
#include "common/input.h"
#include "common/mutators.h"
#include "common/pages.h"
#include "support/record_writer.h"

using namespace XlsxMultiplatform::fuzz;
using namespace XlsxMultiplatform::testing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input input(data, size);
  const std::string records(input.body);
  DrawPages(
      XlsbParts{.workbook = records, .styles = records, .sharedStrings = records, .beforeCells = records}
          .Builder()
          .Relate(XlsbParts::kSheet, "rId1", "pivotTable", XlsbParts::kSheet)
          .Build(),
      input.options);
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  return MutateInput(data, size, maxSize, seed, MutateRecords);
}
