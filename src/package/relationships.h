// How the parts of a package name each other.
#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "package/package.h"

namespace XlsxMultiplatform {

struct Relationship {
  std::string Id;
  std::string Type;  ///< the text after the last "/": "worksheet", "image"
  /// The target's part name; empty for a target outside the package, which is never opened.
  std::string path;

  /// Whether the target holds binary records instead of XML.
  bool IsBinary() const { return path.find(".bin") != std::string::npos; }
};

/// The relationships of one part. Ids and types are compared without regard to case; the first match counts.
class Relationships {
 public:
  Relationships() = default;
  explicit Relationships(std::vector<Relationship> list);

  std::span<const Relationship> All() const { return m_list; }
  const Relationship* FindRelationshipById(std::string_view id) const;
  const Relationship* FindRelationshipByType(std::string_view type) const;

 private:
  std::vector<Relationship> m_list;
  std::map<std::string, std::size_t> m_indexById;
};

/// The part name that `target` stands for in the relationships of the part `source`.
std::string ResolvePartName(std::string_view source, std::string_view target);

/// The relationships of a part, or of the package itself for an empty name; none when it has no such part.
Relationships ReadRelationships(XlsxPackage& package, std::string_view partName);

/// The XML part that a relationship id names; an empty document when there is no such id.
XmlDocument OpenPartById(XlsxPackage& package, const Relationships& relationships, std::string_view id);

/// An XML part that is kept, with the relationships that its elements refer to.
struct XmlPart {
  XmlDocument document;
  Relationships relationships;
};

}  // namespace XlsxMultiplatform
