#include "shapes/presets.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "base/name_table.h"
#include "package/package.h"

namespace XlsxMultiplatform::shapes {
namespace {

using namespace std::string_view_literals;

/// The markup of each preset; scripts/embed_presets.py writes the rows.
constexpr Named<std::string_view> kPresets[] = {
#include "preset_rows.inc"
};

/// Written once and constant from then on.
struct LoadedPreset {
  std::once_flag once;
  std::optional<Geometry> geometry;
};

}  // namespace

const Geometry* LoadPresetShape(std::string_view name) {
  static LoadedPreset loaded[std::size(kPresets)];
  const auto* row = std::ranges::find(kPresets, name, &Named<std::string_view>::name);
  if (row == std::end(kPresets)) return nullptr;
  LoadedPreset& preset = loaded[row - kPresets];
  std::call_once(preset.once, [&] { preset.geometry.emplace(XmlDocument(std::string(row->value)).Top()); });
  return &*preset.geometry;
}

}  // namespace XlsxMultiplatform::shapes
