// The body is a chart part.
#include "common/input.h"
#include "common/mutators.h"
#include "common/pages.h"
#include "render/drawing_fixture.h"

using namespace XlsxMultiplatform::fuzz;
using namespace XlsxMultiplatform::testing;

// Wraps the body as the chart part of a one-sheet workbook and draws it. The frame's rId1 is the
// relationship that WithDrawingPart points at kChartPart, so one path must serve as both target
// and part name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kChartPart = "xl/charts/chart1.xml";
  const std::string anchor = TwoCells(0, 0, 5, 12, GraphicFrame("<c:chart r:id='rId1'/>"));
  const Input input(data, size);
  DrawPages(
      WithDrawingPart("<xdr:wsDr>" + anchor + "</xdr:wsDr>", kChartPart).Part(kChartPart, input.body).Build(),
      input.options);
  return 0;
}

// MutateMarkup sees only the body, not the option bytes.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  return MutateInput(data, size, maxSize, seed, MutateMarkup);
}
