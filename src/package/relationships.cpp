/*
 * Turns the .rels part that belongs to a package part into a list of relationships whose targets
 * are already resolved to part names. ReadRelationships builds the name of the .rels part, passes
 * each target through TargetPath and ResolvePartName, and hands the list to Relationships, which
 * indexes it by id. OpenPartById then leads from an id to the parsed part.
 */
#include "package/relationships.h"

#include <algorithm>

#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

/// Up to and including the last "/".
std::string_view FolderOf(std::string_view path) { return path.substr(0, path.rfind('/') + 1); }

std::string_view LastSegment(std::string_view path) { return path.substr(FolderOf(path).size()); }

std::string TargetPath(const XlsxPackage& package, std::string_view source, XmlNode element) {
  if (XmlAttribute(element, "TargetMode") == "External") return {};
  const std::string_view target = XmlAttribute(element, "Target");
  std::string path = ResolvePartName(source, target);
  // Some writers give a name from the package's root without the "/" in front.
  return !package.PackagePartExists(path) && package.PackagePartExists(target) ? std::string(target) : path;
}

}  // namespace

Relationships::Relationships(std::vector<Relationship> list) : m_list(std::move(list)) {
  // emplace leaves an existing key alone, so of two ids that differ only in case the earlier one
  // wins.
  for (std::size_t i = 0; i < m_list.size(); ++i) m_indexById.emplace(ToLowerCopy(m_list[i].Id), i);
}

const Relationship* Relationships::FindRelationshipById(std::string_view id) const {
  // An element without an Id is indexed under the empty key, so an empty id is turned away here
  // instead of finding it.
  const auto found = id.empty() ? m_indexById.end() : m_indexById.find(ToLowerCopy(id));
  return found == m_indexById.end() ? nullptr : &m_list[found->second];
}

const Relationship* Relationships::FindRelationshipByType(std::string_view type) const {
  const auto found =
      std::ranges::find_if(m_list, [&](const auto& one) { return EqualsNoCase(one.Type, type); });
  return found == m_list.end() ? nullptr : &*found;
}

std::string ResolvePartName(std::string_view source, std::string_view target) {
  std::string path(target.starts_with('/') ? "" : FolderOf(source));
  // For the source "xl/worksheets/sheet1.xml" and the target "../media/image1.png", path starts as
  // "xl/worksheets/", "../" cuts it to "xl/", "media/" is added, and the loop leaves "image1.png"
  // for the return. A lone "/" or "./" adds nothing.
  for (std::size_t slash = 0; (slash = target.find('/')) != std::string_view::npos;) {
    const std::string_view segment = target.substr(0, slash + 1);
    if (segment == "../") {
      // The 1 taken off skips the closing "/" of path. On an empty path the size wraps to npos and
      // FolderOf gives an empty view, so a surplus "../" stays at the root.
      path.resize(FolderOf(std::string_view(path).substr(0, path.size() - 1)).size());
    } else if (segment != "./" && segment != "/") {
      path += segment;
    }
    target.remove_prefix(segment.size());
  }
  return path += target;
}

Relationships ReadRelationships(XlsxPackage& package, std::string_view partName) {
  // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and the empty name of the package gives
  // "_rels/.rels".
  const std::string name =
      std::string(FolderOf(partName)) + "_rels/" + std::string(LastSegment(partName)) + ".rels";
  if (!package.PackagePartExists(name)) return {};

  const XmlDocument document = package.LoadPackageXmlPart(name);
  std::vector<Relationship> list;
  for (const XmlNode element : XmlChild(document.Top(), "Relationships").children()) {
    // The texts are copied because the list outlives the document, which goes when this function
    // returns.
    list.push_back({std::string(XmlAttribute(element, "Id")),
                    std::string(LastSegment(XmlAttribute(element, "Type"))),
                    TargetPath(package, partName, element)});
    package.Keep(sizeof(Relationship) + list.back().path.size());
  }
  return Relationships(std::move(list));
}

// Only an unknown id gives the empty document. A known id whose part is missing throws from
// LoadPackageXmlPart.
XmlDocument OpenPartById(XlsxPackage& package, const Relationships& relationships, std::string_view id) {
  const Relationship* relationship = relationships.FindRelationshipById(id);
  return relationship ? package.LoadPackageXmlPart(relationship->path) : XmlDocument();
}

}  // namespace XlsxMultiplatform
