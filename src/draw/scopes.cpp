/*
 * Each guard changes one piece of engine state when it is built and puts it back when it goes, so
 * nested guards must close in reverse order. Constructors throw when the engine refuses;
 * destructors drop its answer, since they must not throw.
 */
#include "draw/scopes.h"

#include "base/status.h"

namespace XlsxMultiplatform {

using zbdrw::CombineMode;

ClipScope::ClipScope(Engine& engine, const OuterClip& outer, const Z_RECTD& rect)
    : m_engine(engine), m_outer(outer) {
  // Replace drops the clip now set, so the outer one is intersected by hand.
  Check(engine.SetClipRect(outer ? Intersection(*outer, rect) : rect, CombineMode::Replace));
}

ClipScope::ClipScope(Engine& engine, const OuterClip& outer, const DrawPath& path)
    : m_engine(engine), m_outer(outer) {
  Check(engine.SetClipPath(*path, CombineMode::Intersect));
}

ClipScope::~ClipScope() {
  if (m_outer) {
    m_engine.SetClipRect(*m_outer, CombineMode::Replace);
  } else {
    m_engine.ResetClip();
  }
}

TransformScope::TransformScope(Engine& engine, const Z_MATRIX& local) : m_engine(engine) {
  Check(engine.GetTransform(&m_outer));
  Z_MATRIX combined = m_outer;
  Z_Matrix_Prepend(&combined, &local);
  Check(engine.SetTransform(combined));
}

TransformScope::~TransformScope() { m_engine.SetTransform(m_outer); }

MeterScope::MeterScope(Engine& engine, const AbortPoll& poll) : m_engine(engine), m_poll(poll) {
  const auto pay = [](std::uint64_t steps, void* payer) {
    return static_cast<zbdrw::Result>(static_cast<const AbortPoll*>(payer)->Pay(steps));
  };
  // The engine is given the address of the guard's own m_poll, which stays valid until the
  // destructor clears the callback.
  engine.SetWorkCallback(pay, &m_poll);
}

MeterScope::~MeterScope() { m_engine.SetWorkCallback(nullptr, nullptr); }

}  // namespace XlsxMultiplatform
