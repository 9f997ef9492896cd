// Polygons, solids, symbols, brackets and connectors.
#include "vml/shape_types.h"

namespace XlsxMultiplatform::vml {
namespace {

/// For shapes that #0 cuts into from opposite sides.
constexpr std::string_view kInset =
    "@0 near = val #0; @1 far = sum width 0 #0; @2 textNear = prod #0 1 2; @3 textFar = sum width 0 @2;";

/// #0: the height of the curves; #1: the point.
constexpr std::string_view kBrace =
    "@0 top = val #0; @1 bottom = sum width 0 #0; @2 point = val #1; @3 above = sum #1 0 #0; "
    "@4 below = sum #1 #0 0;";

constexpr ShapeType kTypes[] = {
    // Rectangle
    {.number = 1, .path = "m,l,21600r21600,l21600,xe"},
    // Diamond
    {.number = 4, .path = "m10800,l,10800,10800,21600,21600,10800xe", .textRect = "5400,5400 16200,16200"},
    // IsocelesTriangle. #0: the apex.
    {.number = 5,
     .adjust = {10800},
     .formulas = "@0 apex = val #0; @1 textLeft = prod #0 1 2; @2 textRight = mid #0 width;",
     .path = "m@0,0 l21600,21600 0,21600 x e",
     .textRect = "@1,10800 @2,18000"},
    // RightTriangle
    {.number = 6, .path = "m0,0 l21600,21600 0,21600 x e", .textRect = "1800,12600 12600,19800"},
    // Parallelogram. #0: the top left corner.
    {.number = 7,
     .adjust = {5400},
     .formulas = kInset,
     .path = "m@0,0 l21600,0 @1,21600 0,21600 x e",
     .textRect = "@0,0 @1,21600"},
    // Trapezoid, wide at the top. #0: the bottom left corner.
    {.number = 8,
     .adjust = {5400},
     .formulas = kInset,
     .path = "m0,0 l21600,0 @1,21600 @0,21600 x e",
     .textRect = "@0,0 @1,21600"},
    // Hexagon. #0: the top left corner.
    {.number = 9,
     .adjust = {5400},
     .formulas = kInset,
     .path = "m@0,l,10800@0,21600@1,21600,21600,10800@1,xe",
     .textRect = "1800,1800 19800,19800"},
    // Octagon. #0: the corners that are cut off.
    {.number = 10,
     .adjust = {6326},
     .formulas = kInset,
     .path = "m@0,0 l@1,0 21600,@0 21600,@1 @1,21600 @0,21600 0,@1 0,@0 x e",
     .textRect = "@2,@2 @3,@3"},
    // Plus. #0: the length of the arms.
    {.number = 11,
     .adjust = {5400},
     .formulas = kInset,
     .path = "m@0,0 l@1,0 @1,@0 21600,@0 21600,@1 @1,@1 @1,21600 @0,21600 @0,@1 0,@1 0,@0 @0,@0 x e",
     .textRect = "@0,@0 @1,@1"},
    // Cube. #0: the depth.
    {.number = 16,
     .adjust = {5400},
     .formulas = kInset,
     .path = "m@0,0 l21600,0 21600,@1 @1,21600 0,21600 0,@0 x e "
             "m0,@0 l@1,@0 21600,0 m@1,@0 l@1,21600 nf e",
     .textRect = "0,@0 @1,21600"},
    // Arc, filled as a sector. #0 and #1: the angles of its start and its end.
    {.number = 19,
     .adjust = {-90 * 65536, 0},
     .formulas = "@0 fromDx = cos 10800 #0; @1 fromDy = sin 10800 #0; @2 toDx = cos 10800 #1; "
                 "@3 toDy = sin 10800 #1; @4 fromX = sum 10800 @0 0; @5 fromY = sum 10800 @1 0; "
                 "@6 toX = sum 10800 @2 0; @7 toY = sum 10800 @3 0;",
     .path = "wr0,0 21600,21600 @4,@5 @6,@7 l10800,10800 x ns e "
             "wr0,0 21600,21600 @4,@5 @6,@7 nf e"},
    // Plaque. #0: the radius of the hollow corners.
    {.number = 21,
     .adjust = {3600},
     .formulas = kInset,
     .path = "m@0,0 l@1,0 qy21600,@0 l21600,@1 qx@1,21600 l@0,21600 qy0,@1 l0,@0 qx@0,0 x e",
     .textRect = "@0,@0 @1,@1"},
    // Can. #0: the height of the lid.
    {.number = 22,
     .adjust = {5400},
     .formulas = "@0 lid = val #0; @1 rim = prod #0 1 2; @2 foot = sum width 0 @1;",
     .path = "m0,@1 qy10800,0 21600,@1 l21600,@2 qy10800,21600 0,@2 x e "
             "m0,@1 qy10800,@0 21600,@1 nf e",
     .textRect = "0,@0 21600,@2"},
    // Donut. #0: the thickness of the ring.
    {.number = 23,
     .adjust = {5400},
     .formulas = kInset,
     .path = "m10800,0 qx21600,10800 10800,21600 0,10800 10800,0 x "
             "m10800,@0 qx@0,10800 10800,@1 @1,10800 10800,@0 x e",
     .textRect = "3163,3163 18437,18437"},
    // StraightConnector1
    {.number = 32, .path = "m0,0 l21600,21600 nf e"},
    // BentConnector2
    {.number = 33, .path = "m0,0 l21600,0 21600,21600 nf e"},
    // BentConnector3. #0: the upright leg.
    {.number = 34,
     .adjust = {10800},
     .formulas = "@0 leg = val #0;",
     .path = "m0,0 l@0,0 @0,21600 21600,21600 nf e"},
    // BentConnector4. #0: the first upright leg; #1: the level leg after it.
    {.number = 35,
     .adjust = {10800, 10800},
     .formulas = "@0 leg = val #0; @1 level = val #1;",
     .path = "m0,0 l@0,0 @0,@1 21600,@1 21600,21600 nf e"},
    // CurvedConnector3. #0: where the curve is upright.
    {.number = 38,
     .adjust = {10800},
     .formulas = "@0 turn = val #0; @1 before = prod #0 1 2; @2 after = mid #0 width;",
     .path = "m0,0 c@1,0 @0,5400 @0,10800 @0,16200 @2,21600 21600,21600 nf e"},
    // Pentagon
    {.number = 56,
     .path = "m10800,0 l21600,8250 17470,21600 4130,21600 0,8250 x e",
     .textRect = "4130,5100 17470,21600"},
    // NoSmoking: a disc with two holes. #0: the thickness of the ring and the bar.
    {.number = 57,
     .adjust = {2700},
     .formulas = "@0 near = val #0; @1 far = sum width 0 #0; @2 radius = sum 10800 0 #0; "
                 "@3 halfBar = prod #0 1 2; @4 heldBar = min @3 @2; @5 halfChord = ellipse @4 @2 @2; "
                 "@6 along = prod @5 23170 32768; @7 aside = prod @3 23170 32768; "
                 "@8 start = sum 10800 0 @6; @9 startLong = sum @8 @7 0; @10 startShort = sum @8 0 @7; "
                 "@11 endLong = sum width 0 @10; @12 endShort = sum width 0 @9;",
     .path = "m10800,0 qx21600,10800 10800,21600 0,10800 10800,0 x wr@0,@0 @1,@1 @9,@10 @11,@12 x "
             "wr@0,@0 @1,@1 @12,@11 @10,@9 x e",
     .textRect = "3163,3163 18437,18437"},
    // FoldedCorner. #0: where the fold begins.
    {.number = 65,
     .adjust = {18900},
     .formulas = "@0 fold = val #0; @1 size = sum width 0 #0; @2 curl = prod @1 1 5; @3 flap = sum #0 @2 0;",
     .path = "m0,0 l21600,0 21600,@0 @0,21600 0,21600 x e "
             "m@0,21600 l@3,@3 21600,@0 nf e",
     .textRect = "0,0 21600,@0"},
    // LightningBolt
    {.number = 73,
     .path = "m8400,0 l13000,6000 11000,6900 16600,12000 14600,12900 21600,21600 10000,15000 12300,14000 "
             "5000,9800 7600,8500 0,3800 x e",
     .textRect = "8700,7400 13900,14300"},
    // Heart
    {.number = 74,
     .path = "m10800,4800 c11700,1800 13800,0 16400,0 19400,0 21600,2600 21600,6000 "
             "21600,12000 15000,16000 10800,21600 6600,16000 0,12000 0,6000 0,2600 2200,0 5200,0 "
             "7800,0 9900,1800 10800,4800 x e",
     .textRect = "5000,4800 16600,13600"},
    // Bevel. #0: the width of the edges.
    {.number = 84,
     .adjust = {2700},
     .formulas = kInset,
     .path = "m0,0 l21600,0 21600,21600 0,21600 x e "
             "m@0,@0 l@1,@0 @1,@1 @0,@1 x m0,0 l@0,@0 m21600,0 l@1,@0 m21600,21600 l@1,@1 "
             "m0,21600 l@0,@1 nf e",
     .textRect = "@0,@0 @1,@1"},
    // LeftBracket. #0: the height of the curves.
    {.number = 85,
     .adjust = {1800},
     .formulas = kInset,
     .path = "m21600,0 qx0,@0 l0,@1 qy21600,21600 e",
     .textRect = "6300,@2 21600,@3"},
    // RightBracket, likewise.
    {.number = 86,
     .adjust = {1800},
     .formulas = kInset,
     .path = "m0,0 qx21600,@0 l21600,@1 qy0,21600 e",
     .textRect = "0,@2 15300,@3"},
    // LeftBrace
    {.number = 87,
     .adjust = {1800, 10800},
     .formulas = kBrace,
     .path = "m21600,0 qx10800,@0 l10800,@3 qy0,@2 qx10800,@4 l10800,@1 qy21600,21600 e",
     .textRect = "14000,@0 21600,@1"},
    // RightBrace
    {.number = 88,
     .adjust = {1800, 10800},
     .formulas = kBrace,
     .path = "m0,0 qx10800,@0 l10800,@3 qy21600,@2 qx10800,@4 l10800,@1 qy0,21600 e",
     .textRect = "0,@0 7600,@1"},
    // BlockArc
    {.number = 95,
     .path = "m,999744c,447601,719163,,1606296,v887133,,1606296,447601,1606296,999744l2712720,999744"
             "v,-276072,-495363,-499872,-1106424,-499872c995235,499872,499872,723672,499872,999744"
             "l,999744xe",
     .coordSize = {3212592, 1999488}},
    // SmileyFace. #0: the middle of the mouth, from 15510 for a frown to 17520 for a smile.
    {.number = 96,
     .adjust = {17520},
     .formulas = "@0 corners = sum 33030 0 #0; @1 depth = sum #0 0 @0; @2 pull = prod @1 1 3; "
                 "@3 control = sum #0 @2 0;",
     .path = "m10800,0 qx21600,10800 10800,21600 0,10800 10800,0 x e "
             "m7300,6450 qx8400,7550 7300,8650 6200,7550 7300,6450 x "
             "m14300,6450 qx15400,7550 14300,8650 13200,7550 14300,6450 x "
             "m5000,@0 c8850,@3 12750,@3 16600,@0 nf e",
     .textRect = "3163,3163 18437,18437"},
    // Sun. #0: the edge of the disc. A ray stands on a base that is twice `half` wide.
    {.number = 183,
     .adjust = {5400},
     .formulas = "@0 near = val #0; @1 far = sum width 0 #0; @2 base = prod #0 4 5; "
                 "@3 farBase = sum width 0 @2; @4 reach = sum 10800 0 @2; @5 half = prod @4 1 4; "
                 "@6 before = sum 10800 0 @5; @7 after = sum 10800 @5 0; "
                 "@8 slantReach = prod @4 23170 32768; @9 slantHalf = prod @5 23170 32768; "
                 "@10 slantBase = sum 10800 0 @8; @11 inner = sum @10 @9 0; @12 outer = sum @10 0 @9; "
                 "@13 farInner = sum width 0 @11; @14 farOuter = sum width 0 @12; "
                 "@15 textNear = mid #0 8100; @16 textFar = sum width 0 @15;",
     .path = "m10800,@0 qx@1,10800 10800,@1 @0,10800 10800,@0 x m10800,0 l@7,@2 @6,@2 x "
             "m21600,10800 l@3,@7 @3,@6 x m10800,21600 l@6,@3 @7,@3 x m0,10800 l@2,@6 @2,@7 x "
             "m3163,3163 l@11,@12 @12,@11 x m18437,3163 l@14,@11 @13,@12 x m18437,18437 l@13,@14 @14,@13 x "
             "m3163,18437 l@12,@13 @11,@14 x e",
     .textRect = "@15,@15 @16,@16"},
    // Moon. #0: the thickness.
    {.number = 184,
     .adjust = {10800},
     .formulas = "@0 hollow = val #0; @1 depth = sum width 0 #0; @2 pull = prod @1 3 8; "
                 "@3 control = sum #0 @2 0; @4 textLeft = prod #0 1 4;",
     .path = "m21600,0 qx0,10800 21600,21600 c@3,19000 @0,15000 @0,10800 @0,6600 @3,2600 21600,0 x e",
     .textRect = "@4,5400 @0,16200"},
    // BracketPair. #0: the radius of the corners.
    {.number = 185,
     .adjust = {3600},
     .formulas = kInset,
     .path = "m@0,0 l@1,0 qx21600,@0 l21600,@1 qy@1,21600 l@0,21600 qx0,@1 l0,@0 qy@0,0 x ns e "
             "m@0,0 qx0,@0 l0,@1 qy@0,21600 m@1,0 qx21600,@0 l21600,@1 qy@1,21600 nf e",
     .textRect = "@2,@2 @3,@3"},
    // BracePair. #0: the radius of the curves.
    {.number = 186,
     .adjust = {1800},
     .formulas = "@0 near = val #0; @1 far = sum width 0 #0; @2 leftEnd = prod #0 2 1; "
                 "@3 rightEnd = sum width 0 @2; @4 above = sum 10800 0 #0; @5 below = sum 10800 #0 0;",
     .path = "m@2,0 qx@0,@0 l@0,@4 qy0,10800 qx@0,@5 l@0,@1 qy@2,21600 l@3,21600 qx@1,@1 l@1,@5 "
             "qy21600,10800 qx@1,@4 l@1,@0 qy@3,0 x ns e "
             "m@2,0 qx@0,@0 l@0,@4 qy0,10800 qx@0,@5 l@0,@1 qy@2,21600 "
             "m@3,21600 qx@1,@1 l@1,@5 qy21600,10800 qx@1,@4 l@1,@0 qy@3,0 nf e",
     .textRect = "@2,@0 @3,@1"},
};

}  // namespace

std::span<const ShapeType> BasicTypes() { return kTypes; }

}  // namespace XlsxMultiplatform::vml
