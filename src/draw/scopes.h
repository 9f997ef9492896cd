// Guards that put an engine's clip, transform and meter back on every way out of a scope.
#pragma once

#include <optional>

#include "base/abort_poll.h"
#include "draw/adapter.h"

namespace XlsxMultiplatform {

/// The clip that holds around a scope: the page's margins in the paged layout, else none. An engine cannot be
/// asked for its clip, so whoever narrows it is told what to put back.
using OuterClip = std::optional<Z_RECTD>;

/// Narrows the clip. Open it before any TransformScope, so that `outer` is put back where it was.
class ClipScope {
 public:
  ClipScope(Engine& engine, const OuterClip& outer, const Z_RECTD& rect);
  ClipScope(Engine& engine, const OuterClip& outer, const DrawPath& path);
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;
  ~ClipScope();

 private:
  Engine& m_engine;
  OuterClip m_outer;
};

/// Sends what is drawn through `local` first and through the transform that was there after it.
class TransformScope {
 public:
  TransformScope(Engine& engine, const Z_MATRIX& local);
  TransformScope(const TransformScope&) = delete;
  TransformScope& operator=(const TransformScope&) = delete;
  ~TransformScope();

 private:
  Engine& m_engine;
  Z_MATRIX m_outer{};
};

/// Has the engine pay for its work through `poll`. An operation that the poll stops fails with its answer.
class MeterScope {
 public:
  MeterScope(Engine& engine, const AbortPoll& poll);
  MeterScope(const MeterScope&) = delete;
  MeterScope& operator=(const MeterScope&) = delete;
  ~MeterScope();

 private:
  Engine& m_engine;
  AbortPoll m_poll;
};

}  // namespace XlsxMultiplatform
