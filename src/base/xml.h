// Lookups in a parsed part. They take the place of pugixml's own lookups by name, because some writers put
// "x:" before every spreadsheet element, and of its number conversions, which follow the host's locale. An
// empty node has no children and no attributes, so lookups can be chained.
#pragma once

#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace XlsxMultiplatform {

using XmlNode = pugi::xml_node;

/// Whether the element has that name, as it stands or after "x:". Inline, because it runs for every element
/// of a sheet and its names are mostly constants of a letter or two.
inline bool XmlIsNamed(XmlNode node, std::string_view name) {
  // Stops at the first difference instead of measuring the name first: most names differ at once.
  const auto isName = [name](const char* own) {
    for (const char c : name) {
      if (*own == '\0' || *own++ != c) return false;
    }
    return *own == '\0';
  };
  const char* own = node.name();
  return isName(own) || (own[0] == 'x' && own[1] == ':' && isName(own + 2));
}

/// The first child of that name; with several names, the path down through them.
XmlNode XmlChild(XmlNode node, std::string_view name);

template <typename... Names>
XmlNode XmlChild(XmlNode node, std::string_view name, std::string_view next, Names... rest) {
  return XmlChild(XmlChild(node, name), next, rest...);
}

XmlNode XmlNextSibling(XmlNode node, std::string_view name);

/// The children of one name, for a range-based loop. The name must outlive the loop.
class XmlChildren {
 public:
  XmlChildren(XmlNode parent, std::string_view name) : m_node(XmlChild(parent, name)), m_name(name) {}

  XmlChildren begin() const { return *this; }
  std::nullptr_t end() const { return nullptr; }
  XmlNode operator*() const { return m_node; }
  void operator++() { m_node = XmlNextSibling(m_node, m_name); }
  bool operator==(std::nullptr_t) const { return m_node.empty(); }

 private:
  XmlNode m_node;
  std::string_view m_name;
};

/// The element's text, as UTF-8 that lives as long as its document.
inline std::string_view XmlContent(XmlNode node) { return node.child_value(); }

inline bool XmlHas(XmlNode node, const char* attribute) { return !node.attribute(attribute).empty(); }

// An attribute that is absent gives `absent`; one that does not spell a number gives 0.

inline std::string_view XmlAttribute(XmlNode node, const char* attribute) {
  return node.attribute(attribute).value();
}
std::u16string XmlText(XmlNode node, const char* attribute);
/// True for a text that starts with "1", "t", "y" or "on", in either case.
bool XmlBool(XmlNode node, const char* attribute, bool absent = false);
/// XmlBool of an attribute's value.
bool ReadXmlBool(std::string_view value);
std::int32_t XmlInt(XmlNode node, const char* attribute, std::int32_t absent = 0);
/// Always finite.
double XmlDouble(XmlNode node, const char* attribute, double absent = 0);

}  // namespace XlsxMultiplatform
