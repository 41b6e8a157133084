#pragma once
// Window geometry of the design is given in twips; the screen has 15 twips to a pixel at 96 dots
// per inch.

namespace widgets {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int Twips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace widgets
