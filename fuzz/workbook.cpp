// The whole road from bytes to a page. The body is the parts of a package, or else the file itself.
#include "common/input.h"
#include "common/mutators.h"
#include "common/pages.h"
#include "common/parts.h"

using namespace XlsxMultiplatform::fuzz;
using namespace XlsxMultiplatform::testing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input input(data, size);
  const ZipEntries parts = SplitParts(input.body);
  DrawPages(parts.empty() ? std::string(input.body) : MakeZip(parts), input.options);
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  return MutateInput(data, size, maxSize, seed, MutateParts);
}
