#pragma once

#include <zembra/kernel.h>

#include <cstddef>
#include <new>
#include <vector>

namespace XlsxMultiplatform {

template <typename Item>
struct ToolkitAllocator {
  using value_type = Item;

  ToolkitAllocator() = default;
  template <typename Other>
  explicit ToolkitAllocator(const ToolkitAllocator<Other>& /*other*/) {}

  Item* allocate(std::size_t count) {
    void* block = Z_LocalAllocRaw(count * sizeof(Item));
    if (!block) throw std::bad_alloc();
    return static_cast<Item*>(block);
  }

  void deallocate(Item* block, std::size_t /*count*/) { Z_LocalFree(block); }
  bool operator==(const ToolkitAllocator&) const = default;
};

/// A vector that may grow to many megabytes, which the toolkit's allocator makes cheap to fill.
template <typename Item>
using LargeVector = std::vector<Item, ToolkitAllocator<Item>>;

}  // namespace XlsxMultiplatform
