// The CMYK colour control strip drawn on the open page of Module1::pdfo.
#pragma once

namespace Module1 {

// Draws a registration mark centred at (x, y) (points, current coordinates)
// and rows of 4 mm solid and tint patches of the process inks running out from
// it to both sides, in device CMYK with line width 0.25 pt. x is also the
// strip's half-length; `margin` keeps the outer patches that far from both
// ends. Angle 0 draws horizontally; 90, 180 and 270 turn the strip about its
// centre and take the half-length from y. The caller's graphic state and colour
// space are kept. Throws std::logic_error when there is no engine.
void cmyk_strip(double x, double y, double angle, double margin);

} // namespace Module1
