// The symbols of flowcharts.
#include "vml/shape_types.h"

namespace XlsxMultiplatform::vml {
namespace {

// A symbol with inner lines has two subpaths: the closed outline, which is filled, and then lines
// that end in nf, so that they are stroked without a second fill over the first. Chained points
// after qx or qy are quarter ellipses whose starting direction alternates, which is how four
// points after one qx make a full circle. The numbers 3163 and 18437 come from that circle: 10800
// - 10800 * cos 45 degrees is about 3163, and 21600 - 3163 is 18437. They bound the largest square
// inside it, and they put the ends of the cross of 123 on the rim.
constexpr ShapeType kTypes[] = {
    // FlowChartInputOutput
    {.number = 111, .path = "m4320,0 l21600,0 17280,21600 0,21600 x e", .textRect = "4320,0 17280,21600"},
    // FlowChartPredefinedProcess
    {.number = 112,
     .path = "m0,0 l21600,0 21600,21600 0,21600 x e "
             "m2700,0 l2700,21600 m18900,0 l18900,21600 nf e",
     .textRect = "2700,0 18900,21600"},
    // FlowChartInternalStorage
    {.number = 113,
     .path = "m0,0 l21600,0 21600,21600 0,21600 x e "
             "m2700,0 l2700,21600 m0,2700 l21600,2700 nf e",
     .textRect = "2700,2700 21600,21600"},
    // FlowChartDocument
    {.number = 114,
     .path = "m0,0 l21600,0 21600,17300 c10800,17300 10800,24000 0,20200 x e",
     .textRect = "0,0 21600,17300"},
    // FlowChartMultidocument
    {.number = 115,
     .path = "m0,3600 l1500,3600 1500,1800 3000,1800 3000,0 21600,0 21600,14400 20100,14500 20100,16200 "
             "18600,16300 18600,18000 c9300,18000 9300,23500 0,20700 x e "
             "m1500,3600 l18600,3600 18600,16300 m3000,1800 l20100,1800 20100,14500 nf e",
     .textRect = "0,3600 18600,18000"},
    // FlowChartTerminator
    {.number = 116,
     .path = "m3500,0 l18100,0 qx21600,10800 18100,21600 l3500,21600 qx0,10800 3500,0 x e",
     .textRect = "1000,3163 20600,18437"},
    // FlowChartPreparation
    {.number = 117,
     .path = "m4320,0 l17280,0 21600,10800 17280,21600 4320,21600 0,10800 x e",
     .textRect = "4320,0 17280,21600"},
    // FlowChartManualInput
    {.number = 118, .path = "m0,4320 l21600,0 21600,21600 0,21600 x e", .textRect = "0,4320 21600,21600"},
    // FlowChartManualOperation
    {.number = 119, .path = "m0,0 l21600,0 17280,21600 4320,21600 x e", .textRect = "4320,0 17280,21600"},
    // FlowChartConnector
    {.number = 120,
     .path = "m10800,0 qx21600,10800 10800,21600 0,10800 10800,0 x e",
     .textRect = "3163,3163 18437,18437"},
    // FlowChartPunchedCard
    {.number = 121,
     .path = "m4320,0 l21600,0 21600,21600 0,21600 0,4320 x e",
     .textRect = "0,4320 21600,21600"},
    // FlowChartPunchedTape
    {.number = 122,
     .path = "m0,2160 qy5400,4320 10800,2160 qy16200,0 21600,2160 l21600,19440 qy16200,17280 10800,19440 "
             "qy5400,21600 0,19440 x e",
     .textRect = "0,4320 21600,17280"},
    // FlowChartSummingJunction
    {.number = 123,
     .path = "m10800,0 qx21600,10800 10800,21600 0,10800 10800,0 x e "
             "m3163,3163 l18437,18437 m18437,3163 l3163,18437 nf e",
     .textRect = "3163,3163 18437,18437"},
    // FlowChartOr
    {.number = 124,
     .path = "m10800,0 qx21600,10800 10800,21600 0,10800 10800,0 x e "
             "m10800,0 l10800,21600 m0,10800 l21600,10800 nf e",
     .textRect = "3163,3163 18437,18437"},
    // FlowChartCollate
    {.number = 125, .path = "m0,0 l21600,0 0,21600 21600,21600 x e", .textRect = "5400,5400 16200,16200"},
    // FlowChartSort
    {.number = 126,
     .path = "m10800,0 l21600,10800 10800,21600 0,10800 x e "
             "m0,10800 l21600,10800 nf e",
     .textRect = "5400,5400 16200,16200"},
    // FlowChartExtract
    {.number = 127, .path = "m10800,0 l21600,21600 0,21600 x e", .textRect = "5400,10800 16200,21600"},
    // FlowChartMerge
    {.number = 128, .path = "m0,0 l21600,0 10800,21600 x e", .textRect = "5400,0 16200,10800"},
    // FlowChartOnlineStorage
    {.number = 130,
     .path = "m3600,0 l21600,0 qx18000,10800 21600,21600 l3600,21600 qx0,10800 3600,0 x e",
     .textRect = "3600,0 18000,21600"},
    // FlowChartMagneticTape
    {.number = 131,
     .path = "m10800,21600 qx0,10800 10800,0 21600,10800 wa0,0 21600,21600 21600,10800 18437,18437 "
             "l21600,18437 21600,21600 x e",
     .textRect = "3163,3163 18437,18437"},
    // FlowChartMagneticDisk
    {.number = 132,
     .path = "m0,3600 qy10800,0 21600,3600 l21600,18000 qy10800,21600 0,18000 x e "
             "m0,3600 qy10800,7200 21600,3600 nf e",
     .textRect = "0,7200 21600,18000"},
    // FlowChartMagneticDrum
    {.number = 133,
     .path = "m3600,0 l18000,0 qx21600,10800 18000,21600 l3600,21600 qx0,10800 3600,0 x e "
             "m18000,0 qx14400,10800 18000,21600 nf e",
     .textRect = "3600,0 14400,21600"},
    // FlowChartDisplay
    {.number = 134,
     .path = "m0,10800 l3600,0 18000,0 qx21600,10800 18000,21600 l3600,21600 x e",
     .textRect = "3600,0 18000,21600"},
    // FlowChartDelay
    {.number = 135,
     .path = "m0,0 l10800,0 qx21600,10800 10800,21600 l0,21600 x e",
     .textRect = "0,3163 18437,18437"},
    // FlowChartAlternateProcess. #0: the radius of the corners.
    {.number = 176,
     .adjust = {2700},
     .formulas = "@0 near = val #0; @1 far = sum width 0 #0; @2 textNear = prod #0 3 10; "
                 "@3 textFar = sum width 0 @2;",
     .path = "m@0,0 l@1,0 qx21600,@0 l21600,@1 qy@1,21600 l@0,21600 qx0,@1 l0,@0 qy@0,0 x e",
     .textRect = "@2,@2 @3,@3"},
    // FlowChartOffpageConnector
    {.number = 177,
     .path = "m0,0 l21600,0 21600,17280 10800,21600 0,17280 x e",
     .textRect = "0,0 21600,17280"},
};

}  // namespace

// Like the callouts, this hands out a view of a constant table that lives as long as the program;
// the unnamed namespace lets both tables be called kTypes without a clash. Entry 176 is the one
// here with an adjust value and formulas. Its default radius 2700 gives far = 21600 - 2700 =
// 18900, textNear = 2700 * 3 / 10 = 810 and textFar = 20790, so the text box follows the corners
// when the radius changes. The other entries have fixed coordinates.
std::span<const ShapeType> FlowchartTypes() { return kTypes; }

}  // namespace XlsxMultiplatform::vml
