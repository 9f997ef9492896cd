// Boxes and balloons that point at something: with a line, a wedge, bubbles or arrows.
#include "vml/shape_types.h"

namespace XlsxMultiplatform::vml {
namespace {

/// The adjust values are the points of the line, from its far end to the box.
constexpr std::string_view kLineCallout =
    "@0 x1 = val #0; @1 y1 = val #1; @2 x2 = val #2; @3 y2 = val #3; @4 x3 = val #4; @5 y3 = val #5; "
    "@6 x4 = val #6; @7 y4 = val #7;";

/// #0 and #1: the tip. Each side has a wedge on the half that is nearer to the tip, and all lie flat but the
/// one that faces it.
constexpr std::string_view kWedge =
    "@0 dx = sum #0 0 10800; @1 dy = sum #1 0 10800; @2 acrossSize = abs @0; @3 downSize = abs @1; "
    "@4 isSteep = sum @3 0 @2; @5 x1 = if @0 12600 3600; @6 x2 = sum @5 5400 0; @7 y1 = if @1 12600 3600; "
    "@8 y2 = sum @7 5400 0; @9 pastTop = sum 0 0 #1; @10 onTop = if @4 @9 0; @11 topX = if @10 #0 @5; "
    "@12 topY = if @10 #1 0; @13 pastRight = sum #0 0 width; @14 onRight = if @4 0 @13; "
    "@15 rightX = if @14 #0 width; @16 rightY = if @14 #1 @7; @17 pastBottom = sum #1 0 width; "
    "@18 onBottom = if @4 @17 0; @19 bottomX = if @18 #0 @5; @20 bottomY = if @18 #1 width; "
    "@21 pastLeft = sum 0 0 #0; @22 onLeft = if @4 0 @21; @23 leftX = if @22 #0 0; "
    "@24 leftY = if @22 #1 @7;";

/// #0: the side of the box that an arrow leaves; #1: the barb of its head; #2: where the head meets the
/// shaft; #3: the side of the shaft.
constexpr std::string_view kArrowCallout =
    "@0 box = val #0; @1 farBox = sum width 0 #0; @2 barb = val #1; @3 farBarb = sum width 0 #1; "
    "@4 neck = val #2; @5 farNeck = sum width 0 #2; @6 near = val #3; @7 far = sum width 0 #3;";

// Coordinates lie on a grid of 21600 by 21600 with y pointing down, an omitted one is 0, and sum a
// b c means a + b - c. A line callout is drawn as separate subpaths, each ended by e. For 44 these
// are the line from 8280,24300 to -1800,4050, the accent bar at x -1800, and the box; nf leaves
// the first two unfilled, and ns takes the stroke off the box. Without the e between them, one nf
// or ns would hold for the whole drawing. The bar reuses the x of the line's last point, so it
// moves with that point.
constexpr ShapeType kTypes[] = {
    // AccentCallout1
    {.number = 44,
     .adjust = {8280, 24300, -1800, 4050},
     .formulas = kLineCallout,
     .path = "m@0@1l@2@3nfem@2,l@2,21600nfem,l21600,r,21600l,21600nsxe"},
    // AccentCallout2
    {.number = 45,
     .adjust = {-10080, 24300, -3600, 4050, -1800, 4050},
     .formulas = kLineCallout,
     .path = "m@0@1l@2@3@4@5nfem@4,l@4,21600nfem,l21600,r,21600l,21600nsxe"},
    // AccentCallout3
    {.number = 46,
     .adjust = {23400, 24400, 25200, 21600, 25200, 4050, 23400, 4050},
     .formulas = kLineCallout,
     .path = "m@0@1l@2@3@4@5@6@7nfem@6,l@6,21600nfem,l21600,r,21600l,21600nsxe"},
    // BorderCallout1
    {.number = 47,
     .adjust = {8280, 24300, -1800, 4050},
     .formulas = kLineCallout,
     .path = "m@0@1l@2@3nfem,l21600,r,21600l,21600xe"},
    // BorderCallout2
    {.number = 48,
     .adjust = {-10080, 24300, -3600, 4050, -1800, 4050},
     .formulas = kLineCallout,
     .path = "m@0@1l@2@3@4@5nfem,l21600,r,21600l,21600xe"},
    // BorderCallout3
    {.number = 49,
     .adjust = {-10080, 24300, -3600, 4050, -1800, 4050, 4050, 4050},
     .formulas = kLineCallout,
     .path = "m@0@1l@2@3@4@5@6@7nfem,l21600,r,21600l,21600xe"},
    // AccentBorderCallout1
    {.number = 50,
     .adjust = {-8280, 24300, -1800, 4050},
     .formulas = kLineCallout,
     .path = "m@0@1l@2@3nfem@2,l@2,21600nfem,l21600,r,21600l,21600xe"},
    // AccentBorderCallout2
    {.number = 51,
     .adjust = {-10080, 24300, -3600, 4050, -1800, 4050},
     .formulas = kLineCallout,
     .path = "m@0@1l@2@3@4@5nfem@4,l@4,21600nfem,l21600,r,21600l,21600xe"},
    // AccentBorderCallout3
    {.number = 52,
     .adjust = {23400, 24400, 25200, 21600, 25200, 4050, 23400, 4050},
     .formulas = kLineCallout,
     .path = "m@0@1l@2@3@4@5@6@7nfem@6,l@6,21600nfem,l21600,r,21600l,21600xe"},
    // WedgeRectCallout
    {.number = 61,
     .adjust = {1350, 25920},
     .formulas = kWedge,
     .path = "m0,0 l@5,0 @11,@12 @6,0 21600,0 21600,@7 @15,@16 21600,@8 21600,21600 @6,21600 @19,@20 "
             "@5,21600 0,21600 0,@8 @23,@24 0,@7 x e"},
    // WedgeRRectCallout
    {.number = 62,
     .adjust = {1350, 25920},
     .formulas = kWedge,
     .path = "m3600,0 l@5,0 @11,@12 @6,0 18000,0 qx21600,3600 l21600,@7 @15,@16 21600,@8 21600,18000 "
             "qy18000,21600 l@6,21600 @19,@20 @5,21600 3600,21600 qx0,18000 l0,@8 @23,@24 0,@7 0,3600 "
             "qy3600,0 x e",
     .textRect = "1050,1050 20550,20550"},
    // WedgeEllipseCallout. #0 and #1: the tip. The wedge takes 22 degrees of the rim.
    {.number = 63,
     .adjust = {1350, 25920},
     .formulas = "@0 x = val #0; @1 y = val #1; @2 dx = sum 10800 0 #0; @3 dy = sum 10800 0 #1; "
                 "@4 angle = atan2 @2 @3; @5 from = sumangle @4 11 0; @6 to = sumangle @4 0 11; "
                 "@7 rimDx = cos 10800 @4; @8 rimDy = sin 10800 @4; @9 fromDx = cos 10800 @5; "
                 "@10 fromDy = sin 10800 @5; @11 toDx = cos 10800 @6; @12 toDy = sin 10800 @6; "
                 "@13 rimX = sum 10800 0 @7; @14 rimY = sum 10800 0 @8; @15 fromX = sum 10800 0 @9; "
                 "@16 fromY = sum 10800 0 @10; @17 toX = sum 10800 0 @11; @18 toY = sum 10800 0 @12; "
                 "@19 distance = mod @2 @3 0; @20 isOutside = sum @19 0 10800; @21 tipX = if @20 #0 @13; "
                 "@22 tipY = if @20 #1 @14;",
     .path = "wr,,21600,21600@15@16@17@18l@21@22xe",
     .textRect = "3163,3163 18437,18437"},
    // LeftArrowCallout
    {.number = 77,
     .adjust = {7200, 5400, 3600, 8100},
     .formulas = kArrowCallout,
     .path = "m@0,0 l21600,0 21600,21600 @0,21600 @0,@7 @4,@7 @4,@3 0,10800 @4,@2 @4,@6 @0,@6 x e",
     .textRect = "@0,0 21600,21600"},
    // RightArrowCallout
    {.number = 78,
     .adjust = {14400, 5400, 18000, 8100},
     .formulas = kArrowCallout,
     .path = "m@0,0 l0,0 0,21600 @0,21600 @0,@7 @4,@7 @4,@3 21600,10800 @4,@2 @4,@6 @0,@6 x e",
     .textRect = "0,0 @0,21600"},
    // UpArrowCallout
    {.number = 79,
     .adjust = {7200, 5400, 3600, 8100},
     .formulas = kArrowCallout,
     .path = "m0,@0 l0,21600 21600,21600 21600,@0 @7,@0 @7,@4 @3,@4 10800,0 @2,@4 @6,@4 @6,@0 x e",
     .textRect = "0,@0 21600,21600"},
    // DownArrowCallout
    {.number = 80,
     .adjust = {14400, 5400, 18000, 8100},
     .formulas = kArrowCallout,
     .path = "m0,@0 l0,0 21600,0 21600,@0 @7,@0 @7,@4 @3,@4 10800,21600 @2,@4 @6,@4 @6,@0 x e",
     .textRect = "0,0 21600,@0"},
    // LeftRightArrowCallout
    {.number = 81,
     .adjust = {5400, 5400, 2700, 8100},
     .formulas = kArrowCallout,
     .path = "m@0,0 l@1,0 @1,@6 @5,@6 @5,@2 21600,10800 @5,@3 @5,@7 @1,@7 @1,21600 @0,21600 @0,@7 @4,@7 "
             "@4,@3 0,10800 @4,@2 @4,@6 @0,@6 x e",
     .textRect = "@0,0 @1,21600"},
    // UpDownArrowCallout
    {.number = 82,
     .adjust = {5400, 5400, 2700, 8100},
     .formulas = kArrowCallout,
     .path = "m0,@0 l0,@1 @6,@1 @6,@5 @2,@5 10800,21600 @3,@5 @7,@5 @7,@1 21600,@1 21600,@0 @7,@0 @7,@4 "
             "@3,@4 10800,0 @2,@4 @6,@4 @6,@0 x e",
     .textRect = "0,@0 21600,@1"},
    // QuadArrowCallout
    {.number = 83,
     .adjust = {5400, 8100, 2700, 9450},
     .formulas = kArrowCallout,
     .path = "m@0,@0 l@6,@0 @6,@4 @2,@4 10800,0 @3,@4 @7,@4 @7,@0 @1,@0 @1,@6 @5,@6 @5,@2 21600,10800 @5,@3 "
             "@5,@7 @1,@7 @1,@1 @7,@1 @7,@5 @3,@5 10800,21600 @2,@5 @6,@5 @6,@1 @0,@1 @0,@7 @4,@7 @4,@3 "
             "0,10800 @4,@2 @4,@6 @0,@6 x e",
     .textRect = "@0,@0 @1,@1"},
    // CloudCallout. #0 and #1: the smallest of three bubbles that lead to the cloud.
    {.number = 106,
     .adjust = {1350, 25920},
     .formulas = "@0 dx = sum #0 0 10800; @1 dy = sum #1 0 10800; @2 rimDx = cosatan2 10800 @0 @1; "
                 "@3 rimDy = sinatan2 10800 @0 @1; @4 gapX = sum @0 0 @2; @5 gapY = sum @1 0 @3; "
                 "@6 largeBackX = prod @4 3 4; @7 largeBackY = prod @5 3 4; @8 largeX = sum #0 0 @6; "
                 "@9 largeY = sum #1 0 @7; @10 largeLeft = sum @8 0 1500; @11 largeTop = sum @9 0 1500; "
                 "@12 largeRight = sum @8 1500 0; @13 largeBottom = sum @9 1500 0; "
                 "@14 middleBackX = prod @4 1 3; @15 middleBackY = prod @5 1 3; @16 middleX = sum #0 0 @14; "
                 "@17 middleY = sum #1 0 @15; @18 middleLeft = sum @16 0 1000; "
                 "@19 middleTop = sum @17 0 1000; @20 middleRight = sum @16 1000 0; "
                 "@21 middleBottom = sum @17 1000 0; @22 smallX = val #0; @23 smallY = val #1; "
                 "@24 smallLeft = sum @22 0 600; @25 smallTop = sum @23 0 600; "
                 "@26 smallRight = sum @22 600 0; @27 smallBottom = sum @23 600 0;",
     .path = "m9600,2200 c9750,-1300 15750,-300 14750,3050 16650,650 20400,4050 18200,6200 "
             "21600,4800 23100,11250 19450,11550 22600,12450 20600,17650 17650,16150 "
             "19750,18550 15400,21700 13800,19000 14400,22600 7800,22750 8250,19100 "
             "6800,21850 2500,19100 4350,16600 1450,18350 -1000,13100 2200,12000 "
             "-800,11800 -200,7000 2750,7550 150,5850 3250,1800 5550,3850 4350,1250 8600,-550 9600,2200 x e "
             "m@8,@11 qx@12,@9 @8,@13 @10,@9 @8,@11 x e "
             "m@16,@19 qx@20,@17 @16,@21 @18,@17 @16,@19 x e "
             "m@22,@25 qx@26,@23 @22,@27 @24,@23 @22,@25 x e",
     .textRect = "4500,4500 17100,17100"},
    // BorderCallout90
    {.number = 180,
     .adjust = {-1800, 24300, -1800, 4050},
     .formulas = kLineCallout,
     .path = "m@0@1l@2@3nfem,l21600,r,21600l,21600xe"},
    // ActionButtonBlank, which is drawn as a callout without a border.
    {.number = 189,
     .adjust = {-1800, 24300, -1800, 4050},
     .formulas = kLineCallout,
     .path = "m@0@1l@2@3nfem,l21600,r,21600l,21600nsxe"},
};

}  // namespace

// The span points into kTypes, which has static storage, so it stays valid for the whole run and
// nothing is copied. A path can use just the @n results that its entry's formulas define, so the
// two strings must change together. For a wedge, the default tip 1350,25920 gives dx -9450 and dy
// 15120; isSteep is 5670, and the tip is 4320 below the box. As if takes its second value when the
// first is above 0, the bottom edge runs from 9000,21600 to the tip and back to 3600,21600, while
// the other three sides stay flat.
std::span<const ShapeType> CalloutTypes() { return kTypes; }

}  // namespace XlsxMultiplatform::vml
