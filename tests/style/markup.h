/*
 * Gives the style tests their input: parsed scraps of XML, named colours and a small theme. Markup
 * adds a root element so that several siblings can be parsed at once. Root hands parsers the
 * parent of those siblings, and FirstChild the first of them.
 */
#pragma once

#include <string>
#include <string_view>

#include "package/package.h"
#include "style/theme.h"

namespace XlsxMultiplatform::testing {

/// An element with that markup inside it.
class Markup {
 public:
  explicit Markup(std::string_view inside) : m_document("<root>" + std::string(inside) + "</root>") {}

  XmlNode Root() const { return m_document.Top().first_child(); }
  XmlNode FirstChild() const { return Root().first_child(); }

 private:
  XmlDocument m_document;
};

inline constexpr Color kRed = FromRgb(0xFF0000);
inline constexpr Color kBlue = FromRgb(0x0000FF);
// Must equal accent1 of SampleTheme, as tests compare colours resolved from the theme with it.
inline constexpr Color kAccent = FromRgb(0x4F81BD);

// The colours differ from one another so that a test can tell which entry was picked. The
// temporary Markup lives until ParseTheme has returned.
inline Theme SampleTheme() {
  return ParseTheme(Markup(R"(
    <a:clrScheme name="Sample">
      <a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1>
      <a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1>
      <a:dk2><a:srgbClr val="222222"/></a:dk2>
      <a:lt2><a:srgbClr val="EEEEEE"/></a:lt2>
      <a:accent1><a:srgbClr val="4F81BD"/></a:accent1>
      <a:accent2><a:prstClr val="red"/></a:accent2>
      <a:accent3><a:srgbClr val="4472C4"/></a:accent3>
    </a:clrScheme>
    <a:fontScheme>
      <a:majorFont><a:latin typeface="Major"/></a:majorFont>
      <a:minorFont><a:latin typeface="Minor"/></a:minorFont>
    </a:fontScheme>)")
                        .Root());
}

}  // namespace XlsxMultiplatform::testing
