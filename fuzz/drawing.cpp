// The body is a drawing part, whose "rId1" is a picture.
#include "common/input.h"
#include "common/mutators.h"
#include "common/pages.h"

using namespace XlsxMultiplatform::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input input(data, size);
  // The body becomes the drawing part as it stands, while the options from the same input decide
  // how the pages are drawn.
  DrawPages(WithDrawingPart(input.body, kPicturePart).Build(), input.options);
  return 0;
}

// MutateMarkup fits a body that is read as markup.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  return MutateInput(data, size, maxSize, seed, MutateMarkup);
}
