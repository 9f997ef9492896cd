// A bitmap that a test can draw on and read back as text.
#pragma once

#include <zembra/drawing.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zbdrw::testing {

// The order is alpha, red, green, blue.
constexpr Color kBlack = {255, 0, 0, 0};
constexpr Color kRed = {255, 255, 0, 0};

using Rows = std::vector<std::string>;

// Owns the pixels behind `handle`, from the constructor to the destructor. Tests may pass the
// handle to the C calls directly, even to free or replace its pixels, as long as it remains
// something that Z_FreeBitmap accepts.
class TestBitmap {
 public:
  /// White.
  TestBitmap(int width, int height, int bitsPerPixel = 24) {
    Z_AllocBitmapPixels(&handle, width, height, bitsPerPixel);
    Z_FillBitmap(&handle, 0xFFFFFFFF);
  }

  /// 32 bits a pixel, from the values 0xAARRGGBB row by row.
  TestBitmap(int width, const std::vector<std::uint32_t>& pixels)
      : TestBitmap(width, static_cast<int>(pixels.size()) / width, 32) {
    // Writes straight through the buffer, which works because rows of 4-byte pixels need no
    // padding. The lowest byte goes first: i = 5 is byte 1 of pixel 1, its green.
    for (std::size_t i = 0; i < pixels.size() * 4; ++i) {
      handle.pData[i] = static_cast<std::uint8_t>(pixels[i / 4] >> (i % 4 * 8));
    }
  }

  // A copy would share the pixels, and both destructors would free them.
  TestBitmap(const TestBitmap&) = delete;
  TestBitmap& operator=(const TestBitmap&) = delete;
  ~TestBitmap() { Z_FreeBitmap(&handle); }

  /// 0xRRGGBB or 0xAARRGGBB.
  std::uint32_t At(int x, int y) const {
    // Gives the low byte of the value to the first byte in memory, so blue ends up lowest. With 24
    // bits there is no alpha and white is 0xFFFFFF. The point must lie inside the bitmap.
    const int bytes = handle.BitsPerPixel / 8;
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
      value |= std::uint32_t{Z_GetBitmapRow(&handle, y)[x * bytes + i]} << (8 * i);
    }
    return value;
  }

  std::vector<std::uint32_t> Pixels() const {
    std::vector<std::uint32_t> pixels;
    // Counts pixels and not bytes, so row padding never shows up: at width 3, i = 4 is x = 1, y =
    // 1.
    for (int i = 0; i < handle.Width * handle.Height; ++i) {
      pixels.push_back(At(i % handle.Width, i / handle.Width));
    }
    return pixels;
  }

  _BITMAPHANDLE handle{};
};

/// A white page with an engine on it. The objects that it makes live as long as it does.
class Picture : public TestBitmap {
 public:
  // The base class has allocated and whitened the bitmap by now, so the engine gets a finished
  // page.
  Picture(int width, int height) : TestBitmap(width, height) { Z_Drw_FromBitmap(&m_engine, 2, &handle); }

  ~Picture() {
    // Objects are released through the engine and so must go before it. The bitmap goes last, in
    // the base destructor.
    for (Disposable* object : m_objects) m_engine->ReleaseObject(object);
    Z_Drw_Destroy(m_engine);
  }

  // Lets `picture->` reach the engine's calls while `picture.` reaches the helpers here.
  Engine* operator->() const { return m_engine; }

  Pen* MakePen(double width = 1, DashStyle dash = DashStyle::Solid, Color color = kBlack) {
    return Make(&Engine::CreatePen, color, width, dash);
  }
  Brush* MakeBrush(Color color = kBlack) { return Make(&Engine::CreateSolidBrush, color); }
  Brush* MakeHatch(HatchStyle hatch, Color lines, Color ground) {
    return Make(&Engine::CreateHatchBrush, hatch, lines, ground);
  }
  GraphicsPath* MakePath() { return Make(&Engine::CreatePath); }
  Font* MakeFont(std::u16string_view face = u"Calibri", double points = 11, std::uint32_t style = 0) {
    return Make(&Engine::CreateFont, face, points, style);
  }
  StringFormat* MakeFormat(Alignment horizontal = Alignment::Near, Alignment vertical = Alignment::Near) {
    return Make(&Engine::CreateStringFormat, horizontal, vertical, 0);
  }

  // Replaces the current transform instead of adding to it. A point goes to (m11 * x + m21 * y +
  // dx, m12 * x + m22 * y + dy), so (0, 1, -1, 0, 0, 0) turns (x, y) into (-y, x).
  void Transform(double m11, double m12, double m21, double m22, double dx, double dy) {
    Z_MATRIX matrix{};
    Z_Matrix_Set(&matrix, m11, m12, m21, m22, dx, dy);
    m_engine->SetTransform(matrix);
  }

  /// '.' for white, '#' for black, 'r' for red and '+' for anything else.
  Rows Show() const {
    Rows rows(handle.Height);
    for (int y = 0; y < handle.Height; ++y) {
      for (int x = 0; x < handle.Width; ++x) {
        const std::uint32_t color = At(x, y);
        rows[y] += color == 0xFFFFFF ? '.' : color == 0 ? '#' : color == 0xFF0000 ? 'r' : '+';
      }
    }
    return rows;
  }

  struct Bounds {
    int left, top, right, bottom;
  };

  /// Of what is not white; the right and the bottom are one past it.
  Bounds Ink() const {
    // Starts inside out, so the first inked pixel sets each side. On a white page it stays that
    // way, with left at the width and right at 0.
    Bounds ink = {handle.Width, handle.Height, 0, 0};
    for (int y = 0; y < handle.Height; ++y) {
      for (int x = 0; x < handle.Width; ++x) {
        if (At(x, y) == 0xFFFFFF) continue;
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
      }
    }
    return ink;
  }

 private:
  // The parameter types are deduced from the engine's method alone; type_identity_t keeps the
  // arguments out of deduction, so that they convert as in an ordinary call, like the literal 0 in
  // MakeFormat.
  template <typename Object, typename... Parameters>
  Object* Make(Result (Engine::*create)(Object**, Parameters...),
               std::type_identity_t<Parameters>... arguments) {
    Object* object = nullptr;
    (m_engine->*create)(&object, arguments...);
    // From here on the destructor releases the object; callers must not.
    m_objects.push_back(object);
    return object;
  }

  Engine* m_engine = nullptr;
  std::vector<Disposable*> m_objects;
};

}  // namespace zbdrw::testing
