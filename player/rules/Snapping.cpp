#include "Snapping.h"

#include <array>

namespace player {

namespace {

using Wide = std::int64_t; // sums of two 32-bit values never overflow here

bool Near(Wide distance) { return distance >= -SnapDistance && distance <= SnapDistance; }

// Far screen edge: strictly within the band.
bool NearFar(Wide edge, Wide limit) {
  return limit - SnapDistance < edge && edge < limit + SnapDistance;
}

// The moving rectangle as the relations see it, x and y as adjusted so far.
struct Moving {
  Wide X, Y, W, H;
};

struct Other {
  Wide L, T, W, H;
  explicit Other(const Rect& r) : L(r.Left), T(r.Top), W(r.Width), H(r.Height) {}
};

bool VerticalOverlap(const Moving& m, const Other& o) { return o.T <= m.Y + m.H && o.T + o.H >= m.Y; }
bool HorizontalOverlap(const Moving& m, const Other& o) {
  return o.L <= m.X + m.W && o.L + o.W >= m.X;
}

// One edge relation: whether it holds for m against o, and the value it gives to x
// (horizontal relations) or y (vertical ones).
struct Relation {
  bool Horizontal; // moves x
  Wide (*Distance)(const Moving&, const Other&);
  Wide (*Snapped)(const Moving&, const Other&);
};

// The seven relations in their order; there is no bottom-to-bottom relation.
constexpr std::array<Relation, 7> kRelations{{
    {true, [](const Moving& m, const Other& o) { return m.X + m.W - o.L; },
     [](const Moving& m, const Other& o) { return o.L - m.W; }},
    {true, [](const Moving& m, const Other& o) { return m.X + m.W - (o.L + o.W); },
     [](const Moving& m, const Other& o) { return o.L + o.W - m.W; }},
    {false, [](const Moving& m, const Other& o) { return m.Y - o.T; },
     [](const Moving&, const Other& o) { return o.T; }},
    {false, [](const Moving& m, const Other& o) { return m.Y - (o.T + o.H); },
     [](const Moving&, const Other& o) { return o.T + o.H; }},
    {true, [](const Moving& m, const Other& o) { return m.X - (o.L + o.W); },
     [](const Moving&, const Other& o) { return o.L + o.W; }},
    {true, [](const Moving& m, const Other& o) { return m.X - o.L; },
     [](const Moving&, const Other& o) { return o.L; }},
    {false, [](const Moving& m, const Other& o) { return m.Y + m.H - o.T; },
     [](const Moving& m, const Other& o) { return o.T - m.H; }},
}};

bool Holds(const Relation& r, const Moving& m, const Other& o) {
  // Horizontal relations need the vertical overlap, vertical ones the horizontal.
  return Near(r.Distance(m, o)) && (r.Horizontal ? VerticalOverlap(m, o) : HorizontalOverlap(m, o));
}

// A coordinate as the window stores it.
Wide Stored(Wide value) { return static_cast<std::int32_t>(value); }

} // namespace

Point SnapToScreen(Point proposed, Size size, Size screen) {
  Point p = proposed;
  if (Near(p.Y)) {
    p.Y = 0;
  } else if (NearFar(Wide{p.Y} + size.Height, screen.Height)) {
    p.Y = static_cast<std::int32_t>(Wide{screen.Height} - size.Height);
  }
  if (Near(p.X)) {
    p.X = 0;
  } else if (NearFar(Wide{p.X} + size.Width, screen.Width)) {
    p.X = static_cast<std::int32_t>(Wide{screen.Width} - size.Width);
  }
  return p;
}

Point SnapToWindow(Point proposed, Size size, const Rect& other) {
  Moving m{proposed.X, proposed.Y, size.Width, size.Height};
  const Other o(other);
  for (const Relation& r : kRelations) {
    if (!Holds(r, m, o)) continue;
    (r.Horizontal ? m.X : m.Y) = Stored(r.Snapped(m, o));
  }
  return {static_cast<std::int32_t>(m.X), static_cast<std::int32_t>(m.Y)};
}

bool WindowsTouch(const Rect& a, const Rect& b) {
  const Moving m{a.Left, a.Top, a.Width, a.Height};
  const Other o(b);
  for (const Relation& r : kRelations) {
    if (Holds(r, m, o)) return true;
  }
  return false;
}

} // namespace player
