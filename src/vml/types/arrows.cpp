// Block arrows. The neck of an arrow is where its head meets its shaft, and the barbs are the corners of the
// head.
#include "vml/shape_types.h"

namespace XlsxMultiplatform::vml {
namespace {

/// Pointing right or down. #0: the neck; #1: the side of the shaft.
constexpr std::string_view kForwardArrow =
    "@0 neck = val #0; @1 near = val #1; @2 far = sum width 0 #1; @3 halfShaft = sum 10800 0 #1; "
    "@4 head = sum width 0 #0; @5 notch = prod @4 @3 10800; @6 textEnd = sum width 0 @5;";

/// Pointing left or up, likewise.
constexpr std::string_view kBackwardArrow =
    "@0 neck = val #0; @1 near = val #1; @2 far = sum width 0 #1; @3 halfShaft = sum 10800 0 #1; "
    "@4 textStart = prod #0 @3 10800;";

/// #0: where the point begins.
constexpr std::string_view kPointedBar =
    "@0 shoulder = val #0; @1 notch = sum width 0 #0; @2 textRight = mid #0 width;";

/// A band between two ellipses, the second further along than the first, that ends pointing right or down.
/// #0: the inner barb and #1: the outer side of the band, were the head at the very end; #2: the neck.
constexpr std::string_view kForwardCurve =
    "@0 neck = val #2; @1 head = sum width 0 #2; @2 firstEnd = sum #0 width #1; @3 radius = prod @2 1 2; "
    "@4 secondEnd = val #1; @5 secondStart = sum #1 0 @2; @6 secondMiddle = mid @5 #1; "
    "@7 drop = ellipse @1 width @3; @8 firstAtNeck = sum @3 @7 0; @9 secondAtNeck = sum @6 @7 0; "
    "@10 innerBarb = sum @8 #1 width; @11 outerBarb = sum @10 width #0; @12 tip = mid #0 width; "
    "@13 crossAlong = mid @3 @6; @14 halfBand = sum @13 0 @3; @15 crossDepth = ellipse @14 @3 width; "
    "@16 crossAcross = sum width 0 @15; @17 textStart = prod @3 1 2; @18 textEnd = sum #1 0 @17;";

/// The same, pointing left or up.
constexpr std::string_view kBackwardCurve =
    "@0 neck = val #2; @1 head = val #2; @2 firstEnd = sum #0 width #1; @3 radius = prod @2 1 2; "
    "@4 secondEnd = val #1; @5 secondStart = sum #1 0 @2; @6 secondMiddle = mid @5 #1; "
    "@7 drop = ellipse @1 width @3; @8 firstAtNeck = sum @3 @7 0; @9 secondAtNeck = sum @6 @7 0; "
    "@10 innerBarb = sum @8 #1 width; @11 outerBarb = sum @10 width #0; @12 tip = mid #0 width; "
    "@13 crossAlong = mid @3 @6; @14 halfBand = sum @13 0 @3; @15 crossAcross = ellipse @14 @3 width; "
    "@16 textStart = prod @3 1 2; @17 textEnd = sum #1 0 @16;";

constexpr ShapeType kTypes[] = {
    // Arrow
    {.number = 13,
     .adjust = {16200, 5400},
     .formulas = kForwardArrow,
     .path = "m@0,l@0@1,0@1,0@2@0@2@0,21600,21600,10800xe",
     .textRect = "0,@1 @6,@2"},
    // HomePlate
    {.number = 15,
     .adjust = {16200},
     .formulas = kPointedBar,
     .path = "m0,0 l@0,0 21600,10800 @0,21600 0,21600 x e",
     .textRect = "0,0 @2,21600"},
    // Chevron
    {.number = 55,
     .adjust = {16200},
     .formulas = kPointedBar,
     .path = "m0,0 l@0,0 21600,10800 @0,21600 0,21600 @1,10800 x e",
     .textRect = "@1,0 @0,21600"},
    // LeftArrow
    {.number = 66,
     .adjust = {5400, 5400},
     .formulas = kBackwardArrow,
     .path = "m@0,0 l@0,@1 21600,@1 21600,@2 @0,@2 @0,21600 0,10800 x e",
     .textRect = "@4,@1 21600,@2"},
    // DownArrow
    {.number = 67,
     .adjust = {16200, 5400},
     .formulas = kForwardArrow,
     .path = "m0,@0 l@1,@0 @1,0 @2,0 @2,@0 21600,@0 10800,21600 x e",
     .textRect = "@1,0 @2,@6"},
    // UpArrow
    {.number = 68,
     .adjust = {5400, 5400},
     .formulas = kBackwardArrow,
     .path = "m0,@0 l@1,@0 @1,21600 @2,21600 @2,@0 21600,@0 10800,0 x e",
     .textRect = "@1,@4 @2,21600"},
    // LeftRightArrow. #0: the left neck; #1: the top of the shaft.
    {.number = 69,
     .adjust = {4320, 5400},
     .formulas = "@0 neck = val #0; @1 farNeck = sum width 0 #0; @2 near = val #1; @3 far = sum width 0 #1;",
     .path = "m0,10800 l@0,0 @0,@2 @1,@2 @1,0 21600,10800 @1,21600 @1,@3 @0,@3 @0,21600 x e",
     .textRect = "@0,@2 @1,@3"},
    // UpDownArrow. #0: the left of the shaft; #1: the upper neck.
    {.number = 70,
     .adjust = {5400, 4320},
     .formulas = "@0 near = val #0; @1 far = sum width 0 #0; @2 neck = val #1; @3 farNeck = sum width 0 #1;",
     .path = "m10800,0 l0,@2 @0,@2 @0,@3 0,@3 10800,21600 21600,@3 @1,@3 @1,@2 21600,@2 x e",
     .textRect = "@0,@2 @1,@3"},
    // QuadArrow. #0: the barbs; #1: the sides of the shafts; #2: the necks.
    {.number = 76,
     .adjust = {6480, 8640, 4320},
     .formulas = "@0 barb = val #0; @1 farBarb = sum width 0 #0; @2 near = val #1; @3 far = sum width 0 #1; "
                 "@4 neck = val #2; @5 farNeck = sum width 0 #2;",
     .path = "m10800,0 l@1,@4 @3,@4 @3,@2 @5,@2 @5,@0 21600,10800 @5,@1 @5,@3 @3,@3 @3,@5 @1,@5 10800,21600 "
             "@0,@5 @2,@5 @2,@3 @4,@3 @4,@1 0,10800 @4,@0 @4,@2 @2,@2 @2,@4 @0,@4 x e",
     .textRect = "@4,@2 @5,@3"},
    // LeftUpArrow. #0: the inner barbs; #1: the outer sides of the shafts; #2: the necks.
    {.number = 89,
     .adjust = {9257, 18514, 6171},
     .formulas = "@0 barb = val #0; @1 outer = val #1; @2 neck = val #2; @3 tip = mid #0 width; "
                 "@4 inner = sum #0 width #1;",
     .path = "m@3,0 l21600,@2 @1,@2 @1,@1 @2,@1 @2,21600 0,@3 @2,@0 @2,@4 @4,@4 @4,@2 @0,@2 x e",
     .textRect = "@2,@4 @1,@1"},
    // BentUpArrow. #0: the left barb; #1: the right of the shaft; #2: the neck.
    {.number = 90,
     .adjust = {9257, 18514, 7200},
     .formulas = "@0 barb = val #0; @1 outer = val #1; @2 neck = val #2; @3 tip = mid #0 width; "
                 "@4 inner = sum #0 width #1; @5 top = sum width @4 @1;",
     .path = "m@3,0 l21600,@2 @1,@2 @1,21600 0,21600 0,@5 @4,@5 @4,@2 @0,@2 x e",
     .textRect = "0,@5 @1,21600"},
    // BentArrow. #0: the neck; #1: the top of the shaft.
    {.number = 91,
     .adjust = {15126, 2912},
     .formulas = "@0 neck = val #0; @1 top = val #1; @2 bottom = sum 12160 0 #1; @3 shaft = sum @2 0 #1;",
     .path = "m21600,6080 l@0,12160 @0,@2 12400,@2 qx@3,12160 l@3,21600 0,21600 0,12160 qy12400,@1 l@0,@1 "
             "@0,0 x e",
     .textRect = "12400,@1 @0,@2"},
    // StripedRightArrow
    {.number = 93,
     .adjust = {16200, 5400},
     .formulas = kForwardArrow,
     .path = "m@0,0 l@0,@1 3375,@1 3375,@2 @0,@2 @0,21600 21600,10800 x m0,@1 l675,@1 675,@2 0,@2 x "
             "m1350,@1 l2700,@1 2700,@2 1350,@2 x e",
     .textRect = "3375,@1 @6,@2"},
    // NotchedRightArrow
    {.number = 94,
     .adjust = {16200, 5400},
     .formulas = kForwardArrow,
     .path = "m@0,0 l@0,@1 0,@1 @5,10800 0,@2 @0,@2 @0,21600 21600,10800 x e",
     .textRect = "@5,@1 @6,@2"},
    // CircularArrow
    {.number = 99,
     .path = "m158496,1267968v,-554406,427244,-1023714,1000636,-1099153"
             "c1722229,94731,2258242,422984,2424387,943656r149152,l2316480,1267968,1939555,943656r144759,"
             "c1924806,608637,1541895,420707,1159036,489537,762396,560845,475488,887578,475488,1267968"
             "r-316992,xe",
     .coordSize = {2633472, 2535936}},
    // UturnArrow
    {.number = 101,
     .path = "m0,21600 l0,8400 qy9300,0 18600,8400 l21600,8400 15600,14400 9600,8400 12600,8400 qy9300,6000 "
             "6000,8400 l6000,21600 x e",
     .textRect = "0,8400 6000,21600"},
    // CurvedRightArrow
    {.number = 102,
     .adjust = {12960, 19440, 14400},
     .formulas = kForwardCurve,
     .path = "ar0,0 43200,@2 21600,0 0,@3 0,@5 43200,@4 0,@6 @0,@9 l@0,@11 21600,@12 @0,@10 "
             "wa0,0 43200,@2 @0,@8 @16,@13 0,@5 43200,@4 @16,@13 21600,@5 x e "
             "ar0,0 43200,@2 0,@3 @16,@13 nf e",
     .textRect = "2893,@17 18706,@18"},
    // CurvedLeftArrow
    {.number = 103,
     .adjust = {12960, 19440, 7200},
     .formulas = kBackwardCurve,
     .path = "wr-21600,0 21600,@2 0,0 21600,@3 -21600,@5 21600,@4 21600,@6 @0,@9 l@0,@11 0,@12 @0,@10 "
             "at-21600,0 21600,@2 @0,@8 @15,@13 -21600,@5 21600,@4 @15,@13 0,@5 x e "
             "wr-21600,0 21600,@2 21600,@3 @15,@13 nf e",
     .textRect = "2893,@16 18706,@17"},
    // CurvedUpArrow
    {.number = 104,
     .adjust = {12960, 19440, 7200},
     .formulas = kBackwardCurve,
     .path = "ar0,-21600 @2,21600 0,0 @3,21600 @5,-21600 @4,21600 @6,21600 @9,@0 l@11,@0 @12,0 @10,@0 "
             "wa0,-21600 @2,21600 @8,@0 @13,@15 @5,-21600 @4,21600 @13,@15 @5,0 x e "
             "ar0,-21600 @2,21600 @3,21600 @13,@15 nf e",
     .textRect = "@16,2893 @17,18706"},
    // CurvedDownArrow
    {.number = 105,
     .adjust = {12960, 19440, 14400},
     .formulas = kForwardCurve,
     .path = "wr0,0 @2,43200 0,21600 @3,0 @5,0 @4,43200 @6,0 @9,@0 l@11,@0 @12,21600 @10,@0 "
             "at0,0 @2,43200 @8,@0 @13,@16 @5,0 @4,43200 @13,@16 @5,21600 x e "
             "wr0,0 @2,43200 @3,0 @13,@16 nf e",
     .textRect = "@17,2893 @18,18706"},
    // LeftRightUpArrow. #0, #1 and #2: the barb, the shaft and the neck of the upper head. The shape is meant
    // to be 10 wide to 7 high, and the other heads are stretched to match.
    {.number = 182,
     .adjust = {6480, 8640, 6171},
     .formulas = "@0 barb = val #0; @1 farBarb = sum width 0 #0; @2 near = val #1; @3 far = sum width 0 #1; "
                 "@4 neck = val #2; @5 leftNeck = prod #2 7 10; @6 rightNeck = sum width 0 @5; "
                 "@7 halfHead = sum 10800 0 #0; @8 sideHalfHead = prod @7 10 7; @9 tip = sum width 0 @8; "
                 "@10 topBarb = sum @9 0 @8; @11 halfShaft = sum 10800 0 #1; "
                 "@12 sideHalfShaft = prod @11 10 7; @13 top = sum @9 0 @12; @14 bottom = sum @9 @12 0;",
     .path = "m10800,0 l@1,@4 @3,@4 @3,@13 @6,@13 @6,@10 21600,@9 @6,21600 @6,@14 @5,@14 @5,21600 0,@9 "
             "@5,@10 @5,@13 @2,@13 @2,@4 @0,@4 x e",
     .textRect = "@5,@13 @6,@14"},
};

}  // namespace

std::span<const ShapeType> ArrowTypes() { return kTypes; }

}  // namespace XlsxMultiplatform::vml
