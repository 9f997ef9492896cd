#include "formula/shape_cache.h"

#include "formula/scanner.h"

namespace XlsxMultiplatform::formula {

const ShapeCache::Shape* ShapeCache::Find(std::u16string_view text, CellKey cell, WorkBudget& budget) {
  // A longer text is not understood, and a shorter one of the same shape might be.
  if (text.size() > limits::kMaxFormulaLength) return nullptr;
  WriteShapeKey(text, cell, m_key);
  if (const auto found = m_shapes.find(m_key); found != m_shapes.end()) return &found->second;
  if (!budget.MakeRoomForShape(m_key.size())) return nullptr;
  return &m_shapes.try_emplace(m_key, Shape{CompiledFormula::Kept(text), cell}).first->second;
}

}  // namespace XlsxMultiplatform::formula
