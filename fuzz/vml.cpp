// The body is a legacy drawing part, whose "rId1" is a picture.
#include "common/input.h"
#include "common/mutators.h"
#include "common/pages.h"
#include "package/package.h"
#include "render/drawing_fixture.h"

using namespace XlsxMultiplatform;
using namespace XlsxMultiplatform::fuzz;
using namespace XlsxMultiplatform::testing;

namespace {

/// Only the objects that an anchor names are drawn.
std::string AnchorsFor(std::string_view legacyDrawing) {
  const XmlDocument document{std::string(legacyDrawing)};
  std::string anchors;
  // Each child of the "xml" element gets a frame of its own, and all frames take the same cell
  // numbers, so position does not tell them apart.
  for (const XmlNode object : XmlChild(document.Top(), "xml").children()) {
    // The link repeats the object's own id, which is what ties the frame to it.
    const std::string link = fmt::format("<com:legacyDrawing spid='{}'/>", XmlAttribute(object, "id"));
    anchors += TwoCells(0, 0, 5, 12, GraphicFrame(link));
  }
  return "<xdr:wsDr>" + anchors + "</xdr:wsDr>";
}

}  // namespace

// The body is used twice: first to derive the anchors, then as the legacy part itself, so the ids
// on both sides agree. The legacy part needs its own relation to the picture, since relations
// belong to the part that they start from.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::string_view kLegacyPart = "xl/drawings/vmlDrawing1.vml";
  const Input input(data, size);
  DrawPages(WithDrawingPart(AnchorsFor(input.body), kPicturePart)
                .Part(kLegacyPart, input.body)
                .Relate(WorkbookBuilder::kFirstSheet, "legacy", "vmlDrawing", kLegacyPart)
                .Relate(kLegacyPart, "rId1", "image", kPicturePart)
                .Build(),
            input.options);
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  return MutateInput(data, size, maxSize, seed, MutateMarkup);
}
