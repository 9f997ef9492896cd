// Password-protected workbooks. The body is the streams of a compound file, or else the file itself.
#include "base/text.h"
#include "common/input.h"
#include "common/mutators.h"
#include "common/pages.h"
#include "common/parts.h"
#include "support/protected_file.h"

using namespace XlsxMultiplatform;
using namespace XlsxMultiplatform::fuzz;
using namespace XlsxMultiplatform::testing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input input(data, size);
  Streams streams;
  // Stream names are UTF-16 in the compound file, so the names of the parts are converted and the
  // contents are passed on as bytes.
  for (const auto& [name, content] : SplitParts(input.body)) streams.emplace_back(ToUtf16(name), content);
  // A body that does not begin with a part mark gives no streams and is drawn unwrapped.
  DrawPages(streams.empty() ? std::string(input.body) : MakeCompoundFile(streams), input.options);
  return 0;
}

// MutateParts fits the form that SplitParts reads.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  return MutateInput(data, size, maxSize, seed, MutateParts);
}
