/*
 * Steps through siblings until one bears the wanted name, and reads attributes as text, flags or
 * numbers, where the caller's default serves only for an absent attribute.
 */
#include "base/xml.h"

#include "base/numbers.h"
#include "base/text.h"

namespace XlsxMultiplatform {
namespace {

// The node given is itself tested, so a search for the next match must start at the sibling after
// it.
XmlNode FirstNamedFrom(XmlNode node, std::string_view name) {
  while (node && !XmlIsNamed(node, name)) node = node.next_sibling();
  return node;
}

}  // namespace

XmlNode XmlChild(XmlNode node, std::string_view name) { return FirstNamedFrom(node.first_child(), name); }

XmlNode XmlNextSibling(XmlNode node, std::string_view name) {
  return FirstNamedFrom(node.next_sibling(), name);
}

std::u16string XmlText(XmlNode node, const char* attribute) { return ToUtf16(XmlAttribute(node, attribute)); }

bool XmlBool(XmlNode node, const char* attribute, bool absent) {
  const pugi::xml_attribute found = node.attribute(attribute);
  return found ? ReadXmlBool(found.value()) : absent;
}

bool ReadXmlBool(std::string_view value) {
  // The match must be at place 0: "fact" has its "t" at 3 and is false, as is an empty value.
  return value.find_first_of("1tTyY") == 0 || EqualsNoCase(value.substr(0, 2), "on");
}

std::int32_t XmlInt(XmlNode node, const char* attribute, std::int32_t absent) {
  const pugi::xml_attribute found = node.attribute(attribute);
  return found ? ReadInteger(found.value()).value_or(0) : absent;
}

double XmlDouble(XmlNode node, const char* attribute, double absent) {
  const pugi::xml_attribute found = node.attribute(attribute);
  return found ? ReadDouble(found.value()).value_or(0) : absent;
}

}  // namespace XlsxMultiplatform
