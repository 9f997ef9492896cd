// Ownership of drawing engines and of what they make.
#pragma once

#include <zembra/drawing.h>

#include <memory>

#include "base/status.h"
#include "draw/bitmap.h"

namespace XlsxMultiplatform {

using zbdrw::Engine;

struct EngineDestroyer {
  void operator()(Engine* engine) const { Z_Drw_Destroy(engine); }
};

using OwnedEngine = std::unique_ptr<Engine, EngineDestroyer>;

/// An engine without a target. Like every engine it serves one thread at a time.
OwnedEngine CreateMeasuringEngine();

/// An engine that paints into `target`, whose pixels are complete once the engine is gone.
OwnedEngine CreateBitmapEngine(Bitmap& target);

struct ObjectReleaser {
  Engine* engine = nullptr;
  void operator()(zbdrw::Disposable* object) const { engine->ReleaseObject(object); }
};

/// Something that an engine made; it must not outlive that engine.
template <typename Object>
using EngineObject = std::unique_ptr<Object, ObjectReleaser>;

/// Calls one of the engine's Create operations and owns what it made: null when the engine refuses for
/// another reason than memory.
template <typename Object, typename... Parameters, typename... Arguments>
EngineObject<Object> MakeEngineObject(Engine& engine,
                                      zbdrw::Result (Engine::*create)(Object**, Parameters...),
                                      Arguments... arguments) {
  Object* object = nullptr;
  if (!Succeeded((engine.*create)(&object, arguments...))) return nullptr;
  return EngineObject<Object>(object, {&engine});
}

}  // namespace XlsxMultiplatform
