/*
 * These tests run the drawing helpers against TraceEngine, which records each call as a line of
 * text, and compare the lines. Local engines override one method to imitate a missing font or a
 * failed measurement.
 */
#include <gmock/gmock.h>

#include "base/status.h"
#include "draw/scopes.h"
#include "draw/text.h"
#include "support/status_of.h"
#include "support/trace_engine.h"

namespace XlsxMultiplatform::testing {
namespace {

using ::testing::ElementsAre;

TEST(Adapter, ScalesCustomDashesAndDrawsNothingWithoutPaint) {
  TraceEngine engine;
  const double dashes[] = {2, 1};
  AddDrawLine(engine, SetDrawPen(engine, {PenStyle::Dash, 3, 0x800000FF}, dashes), {0, 0}, {5, 0});
  AddDrawLine(engine, SetDrawPen(engine, {}), {0, 0}, {5, 0});
  AddDrawRectangle(engine, {}, SetDrawBrush(engine, {}), {0, 0, 5, 5});
  // Dash lengths count in pen widths, so 2 and 1 at width 3 become 6 and 3. The empty pen and
  // brush leave no line.
  EXPECT_THAT(engine.Lines(), ElementsAre("line 0,0 5,0 pen(#80FF0000 3 custom 6 3)"));
  EXPECT_EQ(engine.LiveObjects(), 0U);
}

TEST(Adapter, AsksAgainUnderAKnownNameForAFaceThatTheEngineLacks) {
  struct EngineWithoutTimes : TraceEngine {
    Result CreateFont(zbdrw::Font** font, std::u16string_view face, double points,
                      std::uint32_t style) override {
      // An engine that lacks a face quietly hands out another, so the adapter has to compare names
      // to notice. Only the first spelling below leads to a known name.
      return TraceEngine::CreateFont(font, face == u"Times New Roman" ? face : u"Other", points, style);
    }
  } engine;
  for (const char16_t* face : {u"TimesNewRomanPS - BoldMT", u"timesnewroman"}) {
    AddDrawText(engine, u"a", {.dHeight = -16, .lfWeight = 501, .lfFaceName = face}, Z_POINTD{}, kBlack);
  }
  EXPECT_THAT(engine.Lines(), ElementsAre("text \"a\" at 0,0 font(Times New Roman 12 bold) brush(#000000)",
                                          "text \"a\" at 0,0 font(Other 12 bold) brush(#000000)"));
}

TEST(Adapter, EstimatesWhatTheEngineCannotMeasure) {
  struct BlindEngine : TraceEngine {
    Result MeasureString(std::u16string_view, const zbdrw::Font&, Z_POINTD*) override {
      return Z_ERROR_ENGINE;
    }
  } engine;
  // The estimate is 0.67 of the height per character: 4 × 20 × 0.67 = 53.6.
  EXPECT_DOUBLE_EQ(GetDrawTextExtent(engine, u"abcd", {.dHeight = -20}).x, 53.6);
}

TEST(Adapter, PutsClipAndTransformBackWhenDrawingFails) {
  TraceEngine engine;
  Z_MATRIX shift{};
  Z_Matrix_Translate(&shift, 10, 0);
  const auto failInside = [&] {
    // The scopes unwind in reverse order, so the transform is reset before the clip returns to the
    // outer rectangle, given first.
    const ClipScope clip(engine, Z_RECTD{0, 0, 50, 50}, Z_RECTD{40, 40, 50, 50});
    const TransformScope transform(engine, shift);
    throw Failure(Status::NoMemory);
  };
  EXPECT_EQ(StatusOf(failInside), Status::NoMemory);
  EXPECT_THAT(engine.Lines(), ElementsAre("clip 40,40 10x10", "transform 1 0 0 1 10 0",
                                          "transform 1 0 0 1 0 0", "clip 0,0 50x50"));
}

}  // namespace
}  // namespace XlsxMultiplatform::testing
