/*
 * Checks how a frame, which is a box with a rotation and two mirrorings, is fitted to an upright
 * box and how a group's frame is passed on to its children. Both tests turn the resulting frame
 * into a short text and compare that.
 */
#include "shapes/frame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "package/package.h"

namespace XlsxMultiplatform::shapes {
namespace {

std::string Describe(const Frame& frame) {
  // Adding 0 turns a negative zero into a plain one, which would otherwise print as -0.
  const Z_RECTD box = Rounded(frame.box);
  return fmt::format("{},{} {}x{} {}{}{}", box.x + 0, box.y + 0, box.width, box.height, frame.rotation + 0,
                     frame.flipH ? " H" : "", frame.flipV ? " V" : "");
}

TEST(Frame, RecoversThePlainBoxOfAnObjectOnItsSide) {
  const std::pair<double, const char*> cases[] = {
      {45, "0,0 100x40 45"},      {46, "30,-30 40x100 46"},   {90, "30,-30 40x100 90"},
      {135, "0,0 100x40 135"},    {180, "0,0 100x40 180"},    {-90, "30,-30 40x100 -90"},
      {270, "30,-30 40x100 270"}, {450, "30,-30 40x100 450"},
  };
  for (const auto& [rotation, expected] : cases) {
    // Strictly between 45 and 135 degrees, and half a turn further, width and height change places
    // about the centre 50,20. The angle itself is kept, so 450 is judged like 90 but stays 450.
    EXPECT_EQ(Describe(Frame{.rotation = rotation}.FittedTo({0, 0, 100, 40})), expected);
  }
}

TEST(GroupTransform, ScalesTurnsAndMirrorsItsChildren) {
  const XmlDocument group(R"(<xdr:grpSp><xdr:grpSpPr><a:xfrm><a:chOff x="100" y="100"/>
                             <a:chExt cx="2000" cy="500"/></a:xfrm></xdr:grpSpPr></xdr:grpSp>)");
  const Z_RECTD box{10, 20, 200, 100};
  const Z_RECTD lowerRight{1100, 350, 1000, 250};
  const struct {
    Frame group, child;
    const char* placed;
  } cases[] = {
      {{box}, {lowerRight}, "110,70 100x50 0"},
      {{box, 90}, {lowerRight, 10}, "35,95 100x50 100"},
      {{box, 0, true}, {lowerRight, 10}, "10,70 100x50 -10 H"},
      {{box, 0, true, true}, {lowerRight, 10, true}, "10,20 100x50 10 V"},
      // On its side, a child's width is stretched as the group's height is.
      {{box}, {{850, 250, 500, 200}, 90}, "60,60 100x20 90"},
  };
  for (const auto& [frame, child, placed] : cases) {
    // The group scales by 200 / 2000 = 0.1 across and 100 / 500 = 0.2 down, so 1100,350 becomes
    // 110,70. A single mirroring reverses the child's angle, two of them restore it.
    EXPECT_EQ(Describe(GroupTransform(group.Top().first_child(), frame).Place(child)), placed);
  }
  // Without a group element there is no child area to scale by.
  EXPECT_FALSE(GroupTransform({}, {box}).Place({lowerRight}).HasExtent());
}

}  // namespace
}  // namespace XlsxMultiplatform::shapes
