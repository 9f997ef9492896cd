// Ribbons, waves and scrolls.
#include "vml/shape_types.h"

namespace XlsxMultiplatform::vml {
namespace {

/// #0: the diameter of the rolls.
constexpr std::string_view kScroll =
    "@0 roll = val #0; @1 farRoll = sum width 0 #0; @2 half = prod #0 1 2; @3 farHalf = sum width 0 @2; "
    "@4 threeQuarters = prod #0 3 4; @5 farThreeQuarters = sum width 0 @4; @6 fiveQuarters = prod #0 5 4; "
    "@7 axis = prod #0 3 2; @8 farAxis = sum width 0 @7; @9 twice = prod #0 2 1;";

// A formula's place in the list gives its @ number, so inserting one shifts the later references
// in formulas, path and text box. For Wave, #1 = 11800 makes @7 2000: the bottom edge starts at
// 2000, the top at 0, and both are 19600 long. With 9800 @7 is -2000, and the top starts at 2000
// instead. In EllipseRibbon the default sag is 21600 - 18900 = 2700 and the radius 2700 * 7.464 =
// 20153. At the shape's side, half the ellipse's half width from its centre, the arc stands 20153
// * (1 - 0.866) = 2700 from its apex, which is the sag.
constexpr ShapeType kTypes[] = {
    // Ribbon: a panel in front of two tails, and lower than they. #0: the left of the panel; #1: its top.
    {.number = 53,
     .adjust = {5400, 2700},
     .formulas = "@0 left = val #0; @1 right = sum width 0 #0; @2 fold = sum #0 2700 0; "
                 "@3 farFold = sum width 0 @2; @4 leftCurl = sum #0 675 0; @5 rightCurl = sum width 0 @4; "
                 "@6 foldCurl = sum @2 0 675; @7 farFoldCurl = sum width 0 @6; @8 panel = val #1; "
                 "@9 quarter = prod #1 1 4; @10 half = prod #1 1 2; @11 threeQuarters = prod #1 3 4; "
                 "@12 corner = sum width 0 @9; @13 tail = sum width 0 #1; @14 notch = prod @13 1 2;",
     .path = "m0,0 l@6,0 qx@2,@9 l@2,@8 @3,@8 @3,@9 qy@7,0 l21600,0 18900,@14 21600,@13 @1,@13 @1,@12 "
             "qy@5,21600 l@4,21600 qx@0,@12 l@0,@13 0,@13 2700,@14 x e "
             "m@2,@9 qy@6,@10 l@4,@10 qx@0,@11 @4,@8 l@2,@8 m@0,@11 l@0,@13 "
             "m@3,@9 qy@7,@10 l@5,@10 qx@1,@11 @5,@8 l@3,@8 m@1,@11 l@1,@13 nf e",
     .textRect = "@0,@8 @1,21600"},
    // Ribbon2: the panel is higher than the tails. #0: its left; #1: its bottom.
    {.number = 54,
     .adjust = {5400, 18900},
     .formulas = "@0 left = val #0; @1 right = sum width 0 #0; @2 fold = sum #0 2700 0; "
                 "@3 farFold = sum width 0 @2; @4 leftCurl = sum #0 675 0; @5 rightCurl = sum width 0 @4; "
                 "@6 foldCurl = sum @2 0 675; @7 farFoldCurl = sum width 0 @6; @8 panel = val #1; "
                 "@9 tail = sum width 0 #1; @10 corner = prod @9 1 4; @11 quarter = sum width 0 @10; "
                 "@12 half = mid #1 width; @13 threeQuarters = sum #1 @10 0; @14 notch = mid @9 width;",
     .path = "m0,21600 l@6,21600 qx@2,@11 l@2,@8 @3,@8 @3,@11 qy@7,21600 l21600,21600 18900,@14 21600,@9 "
             "@1,@9 @1,@10 qy@5,0 l@4,0 qx@0,@10 l@0,@9 0,@9 2700,@14 x e "
             "m@2,@11 qy@6,@12 l@4,@12 qx@0,@13 @4,@8 l@2,@8 m@0,@13 l@0,@9 "
             "m@3,@11 qy@7,@12 l@5,@12 qx@1,@13 @5,@8 l@3,@8 m@1,@13 l@1,@9 nf e",
     .textRect = "@0,0 @1,@8"},
    // Wave. #0: the height of a crest; #1: the middle of the bottom edge, which shears the shape.
    {.number = 64,
     .adjust = {2809, 10800},
     .formulas = "@0 top = val #0; @1 bottom = sum width 0 #0; @2 swing = prod #0 10 3; "
                 "@3 topHigh = sum #0 0 @2; @4 topLow = sum #0 @2 0; @5 bottomHigh = sum width 0 @4; "
                 "@6 bottomLow = sum width 0 @3; @7 shear = sum #1 #1 width; @8 slack = abs @7; "
                 "@9 length = sum width 0 @8; @10 step = prod @9 1 3; @11 bottom0 = max @7 0; "
                 "@12 top0 = sum @8 0 @11; @13 top1 = sum @12 @10 0; @14 top2 = sum @13 @10 0; "
                 "@15 top3 = sum @14 @10 0; @16 bottom1 = sum @11 @10 0; @17 bottom2 = sum @16 @10 0; "
                 "@18 bottom3 = sum @17 @10 0; @19 textTop = prod #0 2 1; @20 textBottom = sum width 0 @19;",
     .path = "m@12,@0 c@13,@3 @14,@4 @15,@0 l@18,@1 c@17,@6 @16,@5 @11,@1 x e",
     .textRect = "@8,@19 @9,@20"},
    // VerticalScroll
    {.number = 97,
     .adjust = {2700},
     .formulas = kScroll,
     .path = "m@7,0 l@3,0 qx21600,@2 @3,@0 l@1,@0 @1,@3 qy@8,21600 l@2,21600 qx0,@3 @2,@1 l@0,@1 @0,@2 "
             "qy@7,0 x e "
             "m@7,0 qx@9,@2 @7,@0 @6,@4 @7,@2 l@9,@2 m@7,@0 l@1,@0 m@2,21600 qx@0,@3 l@0,@1 "
             "m@2,@1 qx@4,@5 @2,@3 l@0,@3 nf e",
     .textRect = "@0,@0 @1,@3"},
    // HorizontalScroll
    {.number = 98,
     .adjust = {2700},
     .formulas = kScroll,
     .path = "m0,@7 l0,@3 qy@2,21600 @0,@3 l@0,@1 @3,@1 qx21600,@8 l21600,@2 qy@3,0 @1,@2 l@1,@0 @2,@0 "
             "qx0,@7 x e "
             "m0,@7 qy@2,@9 @0,@7 @4,@6 @2,@7 l@2,@9 m@0,@7 l@0,@1 m21600,@2 qy@3,@0 l@1,@0 "
             "m@1,@2 qy@5,@4 @3,@2 l@3,@0 nf e",
     .textRect = "@0,@0 @3,@1"},
    // EllipseRibbon: a ribbon that sags. #0: the left of the panel; #1: its top in the middle; #2: 21600 less
    // the sag. The two edges of the tails (`back` and `tail`) and of the panel (`panel` and `front`) are arcs
    // of four equal ellipses, twice as wide as the shape, that reach from an `Apex` to a `Far` side.
    {.number = 107,
     .adjust = {5400, 5400, 18900},
     .formulas = "@0 left = val #0; @1 right = sum width 0 #0; @2 fold = sum #0 2700 0; "
                 "@3 farFold = sum width 0 @2; @4 sag = sum width 0 #2; @5 band = sum width 0 #1; "
                 "@6 drop = sum #1 0 @4; @7 radius = prod @4 7464 1000; @8 diameter = prod @7 2 1; "
                 "@9 tailApex = sum @4 @5 0; @10 panelApex = val #1; @11 backFar = sum @4 0 @8; "
                 "@12 tailFar = sum @9 0 @8; @13 panelFar = sum #1 0 @8; @14 frontFar = sum width 0 @8; "
                 "@15 centre = sum @4 0 @7; @16 leftOffset = sum 10800 0 #0; "
                 "@17 leftDepth = ellipse @16 width @7; @18 backLeft = sum @15 @17 0; "
                 "@19 tailLeft = sum @18 @5 0; @20 panelLeft = sum @18 @6 0; @21 frontLeft = sum @20 @5 0; "
                 "@22 foldOffset = sum 10800 0 @2; @23 foldDepth = ellipse @22 width @7; "
                 "@24 backFold = sum @15 @23 0; @25 panelFold = sum @24 @6 0; "
                 "@26 notchDepth = ellipse 8100 width @7; @27 backNotch = sum @15 @26 0; "
                 "@28 halfBand = prod @5 1 2; @29 notch = sum @27 @28 0;",
     .path = "m0,0 at-10800,@11 32400,@4 0,0 @2,@24 -10800,@13 32400,@10 @2,@25 @3,@25 "
             "-10800,@11 32400,@4 @3,@24 21600,0 l18900,@29 21600,@5 wa-10800,@12 32400,@9 21600,@5 @1,@19 "
             "-10800,@14 32400,21600 @1,@21 @0,@21 -10800,@12 32400,@9 @0,@19 0,@5 l2700,@29 x e "
             "m@2,@24 l@0,@20 @0,@19 m@3,@24 l@1,@20 @1,@19 m@0,@20 at-10800,@13 32400,@10 @0,@20 @2,@25 "
             "m@3,@25 at-10800,@13 32400,@10 @3,@25 @1,@20 nf e",
     .textRect = "@0,@10 @1,@21"},
    // EllipseRibbon2: the same, arched. #0: the left of the panel; #1: its bottom in the middle; #2: the
    // rise.
    {.number = 108,
     .adjust = {5400, 16200, 2700},
     .formulas = "@0 left = val #0; @1 right = sum width 0 #0; @2 fold = sum #0 2700 0; "
                 "@3 farFold = sum width 0 @2; @4 sag = val #2; @5 band = val #1; "
                 "@6 shift = sum width 0 #1; @7 drop = sum @6 0 @4; @8 backApex = sum width 0 @4; "
                 "@9 backEnd = sum width 0 @5; @10 radius = prod @4 7464 1000; @11 diameter = prod @10 2 1; "
                 "@12 tailApex = sum @8 0 @5; @13 panelApex = val #1; @14 backFar = sum @8 @11 0; "
                 "@15 tailFar = sum @12 @11 0; @16 panelFar = sum #1 @11 0; @17 frontFar = val @11; "
                 "@18 centre = sum @8 @10 0; @19 leftOffset = sum 10800 0 #0; "
                 "@20 leftDepth = ellipse @19 width @10; @21 backLeft = sum @18 0 @20; "
                 "@22 tailLeft = sum @21 0 @5; @23 panelLeft = sum @21 0 @7; @24 frontLeft = sum @23 0 @5; "
                 "@25 foldOffset = sum 10800 0 @2; @26 foldDepth = ellipse @25 width @10; "
                 "@27 backFold = sum @18 0 @26; @28 panelFold = sum @27 0 @7; "
                 "@29 notchDepth = ellipse 8100 width @10; @30 backNotch = sum @18 0 @29; "
                 "@31 halfBand = prod @5 1 2; @32 notch = sum @30 0 @31;",
     .path = "m0,21600 wa-10800,@8 32400,@14 0,21600 @2,@27 -10800,@13 32400,@16 @2,@28 @3,@28 "
             "-10800,@8 32400,@14 @3,@27 21600,21600 l18900,@32 21600,@9 "
             "at-10800,@12 32400,@15 21600,@9 @1,@22 -10800,0 32400,@17 @1,@24 @0,@24 "
             "-10800,@12 32400,@15 @0,@22 0,@9 l2700,@32 x e "
             "m@2,@27 l@0,@23 @0,@22 m@3,@27 l@1,@23 @1,@22 m@0,@23 wa-10800,@13 32400,@16 @0,@23 @2,@28 "
             "m@3,@28 wa-10800,@13 32400,@16 @3,@28 @1,@23 nf e",
     .textRect = "@0,@24 @1,@13"},
    // DoubleWave, likewise.
    {.number = 188,
     .adjust = {1404, 10800},
     .formulas = "@0 top = val #0; @1 bottom = sum width 0 #0; @2 swing = prod #0 10 3; "
                 "@3 topHigh = sum #0 0 @2; @4 topLow = sum #0 @2 0; @5 bottomHigh = sum width 0 @4; "
                 "@6 bottomLow = sum width 0 @3; @7 shear = sum #1 #1 width; @8 slack = abs @7; "
                 "@9 length = sum width 0 @8; @10 step = prod @9 1 6; @11 bottom0 = max @7 0; "
                 "@12 top0 = sum @8 0 @11; @13 top1 = sum @12 @10 0; @14 top2 = sum @13 @10 0; "
                 "@15 top3 = sum @14 @10 0; @16 top4 = sum @15 @10 0; @17 top5 = sum @16 @10 0; "
                 "@18 top6 = sum @17 @10 0; @19 bottom1 = sum @11 @10 0; @20 bottom2 = sum @19 @10 0; "
                 "@21 bottom3 = sum @20 @10 0; @22 bottom4 = sum @21 @10 0; @23 bottom5 = sum @22 @10 0; "
                 "@24 bottom6 = sum @23 @10 0; @25 textTop = prod #0 2 1; @26 textBottom = sum width 0 @25;",
     .path = "m@12,@0 c@13,@3 @14,@4 @15,@0 @16,@3 @17,@4 @18,@0 l@24,@1 c@23,@6 @22,@5 @21,@1 "
             "@20,@6 @19,@5 @11,@1 x e",
     .textRect = "@8,@25 @9,@26"},
};

}  // namespace

// The span views a constant array that lives as long as the program, so FindShapeType may hand out
// pointers to its rows. Rows are found by number, not by place, so their order is free, but a
// number used twice would hide the later row. The paths with folds or rolls come in two parts: a
// filled outline, then the inner lines, which end in "nf" so that they are stroked without being
// filled. A change to an adjust value's meaning has to reach both.
std::span<const ShapeType> BannerTypes() { return kTypes; }

}  // namespace XlsxMultiplatform::vml
