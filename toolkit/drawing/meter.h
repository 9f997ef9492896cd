// What the engine's work costs, for the callback that may stop it. The costs are counted, not timed, so that
// a drawing is stopped or not whatever the machine is doing.
#pragma once

#include <zembra/drawing.h>

#include <utility>

#include "kernel/guarded.h"

namespace zbdrw {

/// In nanoseconds, as measured on one core.
namespace cost {

inline constexpr double kCall = 60;

inline constexpr double kRow = 8;
inline constexpr double kSetPixel = 0.15;
inline constexpr double kMaskedPixel = 0.7;
inline constexpr double kBlendedPixel = 4;
inline constexpr double kSampledPixel = 4;  ///< of an image that is resampled
inline constexpr double kResampledPixel = 15;

inline constexpr double kPoint = 100;  ///< of a figure, for each pass over it
inline constexpr double kTile = 3000;
inline constexpr double kTilePixel = 0.2;
inline constexpr double kEdge = 200;
inline constexpr double kEdgePixel = 25;
inline constexpr double kCoarseEdgePixel = 10;
inline constexpr double kCrossing = 3;

inline constexpr double kNewFont = 10'000;
inline constexpr double kCharacter = 8;
inline constexpr double kNewCharacter = 2000;
inline constexpr double kShapedCharacter = 300;
inline constexpr double kShapedRun = 1500;
inline constexpr double kGlyph = 40;
inline constexpr double kNewGlyph = 15'000;
inline constexpr double kNewGlyphPixel = 5;

}  // namespace cost

class Meter {
 public:
  Meter() = default;
  Meter(WorkCallback callback, void* userData) : m_callback(callback), m_userData(userData) {}

  /// Throws zbkrn::Stopped when the callback says so. Small costs are gathered before it is asked.
  void Charge(double nanoseconds) {
    m_unreported += nanoseconds;
    if (m_unreported < kLeastReport || !m_callback) return;
    const auto steps = static_cast<std::uint64_t>(std::exchange(m_unreported, 0) / kNanosecondsPerStep);
    if (const Result answer = m_callback(steps, m_userData); answer != Z_SUCCESS) {
      throw zbkrn::Stopped{answer};
    }
  }

 private:
  static constexpr double kNanosecondsPerStep = 10;
  static constexpr double kLeastReport = 10'000;

  WorkCallback m_callback = nullptr;
  void* m_userData = nullptr;
  double m_unreported = 0;
};

}  // namespace zbdrw
