/*
 * Walks the objects of the sheet's drawing anchors in two ways: DrawingWalk draws them, and
 * InkWalk adds up the boxes they can mark. Both take an object's place from GetAnchoredBox, pass
 * over hidden objects and those without extent, and place group children through the group's
 * transform down to the same depth. They have to stay in step, or drawn objects could leave the
 * box that FindAnchorInk reports. DrawingWalk works in sheet pixels, InkWalk in grid pixels.
 */
#include "render/drawing_walk.h"

#include "base/limits.h"
#include "render/chart_frame.h"
#include "render/slicer.h"
#include "shapes/picture.h"
#include "shapes/shape.h"
#include "vml/drawing.h"

namespace XlsxMultiplatform {
namespace {

using shapes::Frame;

/// Pictures and charts take the size of a one-cell anchor; other objects have their own.
bool HasOwnSize(XmlNode object) {
  // The slicer test comes first, because a slicer inside a graphicFrame would otherwise be sized
  // like a chart.
  return FindSlicer(object) || !(XmlIsNamed(object, "xdr:pic") || XmlIsNamed(object, "xdr:graphicFrame"));
}

shapes::DrawingContext MakeDrawingContext(const PageContext& page, PartImages& images) {
  // A copy, so that scaling the height leaves the workbook's own font as it is.
  _DOC_LOGFONT normalFont = page.workbook.styles.GetFont(0).lf;
  normalFont.dHeight *= page.sheet.dPrintScale;
  return {.engine = page.engine,
          .utilEngine = page.utilEngine,
          .theme = page.workbook.theme,
          .dpi = page.Resolution(),
          .normalFont = normalFont,
          .sheetColor = page.sheet.clBackColor,
          .outerClip = page.marginsRect,
          .loadPicture = images.LoaderFor(page.sheet.drawing.relationships),
          .poll = page.poll};
}

/// The anchor says where an object lies, in grid pixels. The position that the object gives itself is on its
/// author's grid; only its size counts, where it has one.
Z_RECTD GetAnchoredBox(const DrawingAnchor& anchor, XmlNode object, const Frame& own, Z_POINTD dpi) {
  // An anchor with a second corner fixes the size itself, so the object's own is used only without
  // one.
  if (anchor.to || !HasOwnSize(object) || !own.HasExtent()) return anchor.box;
  const Z_RECTD upright = own.UprightBox();
  // There are 914400 EMU in an inch, so at 96 dpi an object of 1828800 EMU becomes 192 pixels
  // wide.
  const Z_POINTD size = EmuToPixels({upright.width, upright.height}, dpi);
  return Rounded({anchor.box.x, anchor.box.y, size.x, size.y});
}

// Differs from MakeDrawingContext in two ways: the resolution is taken at scale 1 with the print
// scale beside it, and pictures are looked up in the relationships of the VML part.
vml::DrawingContext MakeLegacyContext(const PageContext& page, PartImages& images) {
  return {.engine = page.engine,
          .resolution = page.workbook.Options.Resolution(1),
          .printScale = page.sheet.dPrintScale,
          .outerClip = page.marginsRect,
          .loadPicture = images.LoaderFor(page.sheet.vmlDrawing.relationships),
          .poll = page.poll};
}

class DrawingWalk {
 public:
  DrawingWalk(const PageContext& page, PartImages& images)
      : m_page(page),
        m_context(MakeDrawingContext(page, images)),
        m_legacyContext(MakeLegacyContext(page, images)) {}

  // Alternate content draws nothing, but it is polled for like the rest.
  void DrawAnchor(const DrawingAnchor& anchor) {
    if (anchor.legacyObject) {
      vml::DrawVmlDrawing(m_legacyContext, anchor.legacyObject, m_page.ToSheet(anchor.box));
    } else if (!anchor.isAlternateContent) {
      const XmlNode object = FindAnchoredObject(anchor.element);
      DrawObject(object, GetAnchoredFrame(anchor, object), 0);
    }
    m_page.poll.CheckTimeout();
  }

 private:
  // The anchored box is found in grid pixels and moved by the margins before the object's frame is
  // fitted to it.
  Frame GetAnchoredFrame(const DrawingAnchor& anchor, XmlNode object) const {
    const Frame own = shapes::ReadFrame(object);
    return own.FittedTo(m_page.ToSheet(GetAnchoredBox(anchor, object, own, m_context.dpi)));
  }

  /// `depth` counts the groups around the object.
  void DrawObject(XmlNode object, const Frame& frame, std::size_t depth) {
    // This returns before any recursion, so a hidden group hides its children as well.
    if (!frame.HasExtent() || IsHiddenObject(object)) return;
    if (XmlIsNamed(object, "xdr:sp") || XmlIsNamed(object, "xdr:cxnSp")) {
      // Shapes go on without a page test, since their ink can reach beyond the frame. Each has its
      // own PassOverFailure, so one that fails inside a group does not take its siblings along.
      PassOverFailure([&] { shapes::DrawSPContainerODraw(m_context, object, frame); });
    } else if (XmlIsNamed(object, "xdr:grpSp")) {
      DrawSPGRContainerODraw(object, frame, depth + 1);
    } else if (m_page.IsObjectInsidePage(frame.UprightBox())) {
      DrawUprightObject(object, frame);
    }
  }

  /// An object that is never turned, and belongs to the pages that its box touches.
  void DrawUprightObject(XmlNode object, const Frame& frame) {
    if (XmlIsNamed(object, "xdr:pic")) {
      PassOverFailure([&] { shapes::DrawXlsxImage(m_context, object, frame); });
    } else if (const XmlNode chart = FindChart(object)) {
      PassOverFailure([&] { DrawXlsxChart(m_page, chart, frame.UprightBox()); });
    } else if (const XmlNode slicer = FindSlicer(object)) {
      // The source is made for the first slicer met and kept for the later ones, so a page without
      // slicers does not pay for it.
      if (!m_slicers) m_slicers.emplace(m_page);
      DrawSlicerObject(m_page, *m_slicers, slicer, frame.UprightBox());
    }
  }

  void DrawSPGRContainerODraw(XmlNode group, const Frame& frame, std::size_t depth) {
    if (depth > limits::kMaxGroupDepth) return;
    const shapes::GroupTransform transform(group, frame);
    for (const XmlNode child : group.children()) {
      const XmlNode object = Unwrapped(child);
      // The placed frame becomes the base of the next transform when the child is itself a group,
      // so nested groups combine. Children come back through DrawObject, which applies the same
      // tests to them.
      DrawObject(object, transform.Place(shapes::ReadFrame(object)), depth);
      m_page.poll.CheckTimeoutAt(++m_childCount);
    }
  }

  const PageContext& m_page;
  shapes::DrawingContext m_context;
  vml::DrawingContext m_legacyContext;
  std::optional<SlicerSource> m_slicers;
  std::size_t m_childCount = 0;  ///< of all groups so far
};

/// Goes over the objects of an anchor as DrawingWalk does, and adds up where they leave ink instead of
/// drawing them. Pictures, charts and slicers keep to their boxes.
class InkWalk {
 public:
  InkWalk(const Theme& theme, Z_POINTD dpi, const AbortPoll& poll)
      : m_theme(theme), m_dpi(dpi), m_poll(poll) {}

  std::optional<Z_RECTD> Find(const DrawingAnchor& anchor) {
    if (anchor.legacyObject) return std::nullopt;
    if (!anchor.isAlternateContent) {
      const XmlNode object = FindAnchoredObject(anchor.element);
      const Frame own = shapes::ReadFrame(object);
      Add(object, own.FittedTo(GetAnchoredBox(anchor, object, own, m_dpi)), 0);
    }
    // Without ink the result is an empty box at the anchor's corner, which callers can tell from
    // the nullopt of a legacy object.
    return m_ink.Box().value_or(Z_RECTD{anchor.box.x, anchor.box.y, 0, 0});
  }

 private:
  void Add(XmlNode object, const Frame& frame, std::size_t depth) {
    if (!frame.HasExtent() || IsHiddenObject(object)) return;
    if (XmlIsNamed(object, "xdr:sp") || XmlIsNamed(object, "xdr:cxnSp")) {
      // Measured rather than taken from the frame, which the ink of a shape may leave.
      m_ink.Add(shapes::FindSPContainerInk(object, frame, m_theme, m_dpi));
    } else if (XmlIsNamed(object, "xdr:grpSp")) {
      // The same cut as in DrawingWalk, which adds one before it compares. Were the limit 3, a
      // third nested group would arrive here with depth 2 and be walked, and a fourth with 3 and
      // be dropped.
      if (depth >= limits::kMaxGroupDepth) return;
      const shapes::GroupTransform transform(object, frame);
      for (const XmlNode child : object.children()) {
        const XmlNode inner = Unwrapped(child);
        Add(inner, transform.Place(shapes::ReadFrame(inner)), depth + 1);
        m_poll.CheckTimeoutAt(++m_childCount);
      }
    } else if (XmlIsNamed(object, "xdr:pic") || IsDrawnFrame(object)) {
      m_ink.Add(frame.UprightBox());
    }
  }

  const Theme& m_theme;
  Z_POINTD m_dpi;
  const AbortPoll& m_poll;
  Bounds m_ink;
  std::size_t m_childCount = 0;
};

}  // namespace

std::optional<Z_RECTD> FindAnchorInk(const DrawingAnchor& anchor, const Theme& theme, Z_POINTD dpi,
                                     const AbortPoll& poll) {
  return InkWalk(theme, dpi, poll).Find(anchor);
}

void DrawSheetODraw(const PageContext& page, PartImages& images) {
  DrawingWalk walk(page, images);
  // The page's rectangle is turned into grid pixels first, the unit of the anchors' boxes.
  for (const std::size_t place : page.sheet.anchorIndex.FindTouching(page.ToGrid(page.pageRect), page.poll)) {
    walk.DrawAnchor(page.sheet.anchors[place]);
  }
}

}  // namespace XlsxMultiplatform
