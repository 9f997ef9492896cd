#include "draw/engine.h"

#include "base/status.h"

namespace XlsxMultiplatform {

OwnedEngine CreateMeasuringEngine() {
  Engine* engine = nullptr;
  Check(Z_Drw_Create(&engine, Z_Drw_GetDefaultEngine()));
  return OwnedEngine(engine);
}

OwnedEngine CreateBitmapEngine(Bitmap& target) {
  Engine* engine = nullptr;
  Check(Z_Drw_FromBitmap(&engine, Z_Drw_GetDefaultEngine(), target.Handle()));
  return OwnedEngine(engine);
}

}  // namespace XlsxMultiplatform
